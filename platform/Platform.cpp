#include "platform/Platform.h"

#include <utility>

#include "engine/Engine.h"

using namespace engine;

namespace {

Platform* currentPlatform = nullptr;
PlatformListener* currentListener = nullptr;

template <class T>
Handle occupy(T*& slot, T& occupant) {
    return Handle([&slot, previous = std::exchange(slot, &occupant)] { slot = previous; });
}

} // namespace

Platform& Platform::current() {
    static Platform unreachable;
    return currentPlatform ? *currentPlatform : unreachable;
}

Handle Platform::install(Platform& platform) {
    return occupy(currentPlatform, platform);
}

Handle Platform::listen(PlatformListener& listener) {
    return occupy(currentListener, listener);
}

void Platform::enqueue(std::function<void(PlatformListener&)> answer) {
    Engine::post([answer = std::move(answer)] {
        if (currentListener) answer(*currentListener);
    });
}
