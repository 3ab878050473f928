/*
 * Keeps the installed platform parts and listeners as stacks, so dropping the newest handle brings
 * back the one before.
 */
#include "platform/Platform.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

// The newest of each is the one in use.
std::vector<Platform*> platforms;
std::vector<PlatformListener*> listeners;

template <class T>
Handle enlist(std::vector<T*>& list, T* member) {
    list.push_back(member);
    // Erases by address wherever the member stands, so handles may be dropped in any order.
    return Handle([&list, member] { std::erase(list, member); });
}

} // namespace

Platform& Platform::current() {
    static Platform unreachable;
    return isInstalled() ? *platforms.back() : unreachable;
}

bool Platform::isInstalled() {
    return !platforms.empty();
}

Handle Platform::install(Platform& platform) {
    return enlist(platforms, &platform);
}

Handle Platform::listen(PlatformListener& listener) {
    return enlist(listeners, &listener);
}

void Platform::enqueue(std::function<void(PlatformListener&)> answer) {
    Engine::post([answer = std::move(answer)] {
        // The listener is chosen when the post runs, not when it is queued; with none, the answer
        // is dropped.
        if (!listeners.empty()) answer(*listeners.back());
    });
}
