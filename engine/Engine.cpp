#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Fonts.h"

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

/// Each service may use those above it, while it is built and while it goes.
struct Engine::Services {
    Services(const EngineOptions& options, std::unique_ptr<Settings> store)
        : settings(std::move(store)),
          files(options.resourceFolder, options.saveFolder,
                options.recordsBrokenResources ? Files::OnBroken::Record : Files::OnBroken::Stop),
          audio(options.simulation) {}

    std::unique_ptr<Settings> settings;
    Files files;
    Notifications notifications;
    Network network;
    Audio audio;
    Renderer renderer;
    Pictures pictures;
    Fonts fonts;
    Director director;
    Input input;
};

namespace {

/// Blocks this large go back to the system as soon as they are freed.
constexpr int kBigBlockBytes = 1024 * 1024;

Engine* currentEngine = nullptr;
Engine::Services* services = nullptr;

/// Work that other threads have handed to the frame loop.
class Mailbox {
public:
    using Letters = std::vector<std::function<void()>>;

    void post(std::function<void()> work) {
        const std::lock_guard lock(_mutex);
        if (_open) _letters.push_back(std::move(work));
    }
    Letters collect() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_letters, {});
    }
    void setOpen(bool open) {
        const std::lock_guard lock(_mutex);
        _open = open;
        _letters.clear();
    }

private:
    std::mutex _mutex;
    Letters _letters;
    bool _open = false;
} mailbox;

// Pictures are decoded on threads of their own. Left to itself, the allocator raises the size above which it hands
// memory back each time a picture is freed, and then keeps every picture's pixels in the pools of those threads, so
// that each screen that is entered again costs memory anew.
void handBigBlocksBack() {
#ifdef __GLIBC__
    [[maybe_unused]] static const int fixed = mallopt(M_MMAP_THRESHOLD, kBigBlockBytes);
#endif
}

} // namespace

Engine::Engine(EngineOptions options, std::unique_ptr<Settings> settings) : _options(std::move(options)) {
    assert(!currentEngine && "one engine at a time");
    handBigBlocksBack();
    currentEngine = this;
    _services = std::make_unique<Services>(_options, std::move(settings));
    services = _services.get();
    mailbox.setOpen(true);
}

Engine::~Engine() {
    mailbox.setOpen(false);
    closeScenes();
    _services.reset();
    Object::endFrame();
    services = nullptr;
    currentEngine = nullptr;
}

Engine& Engine::current() {
    return *currentEngine;
}

void Engine::step(const std::function<void()>& draw) {
    for (const auto& work : mailbox.collect()) work();
    _services->network.poll();
    _services->audio.advance(kStepSeconds);
    _services->director.advance(kStepSeconds);
    if (draw) draw();
    Object::endFrame();
}

void Engine::closeScenes() {
    _services->director.closeScenes();
    Object::endFrame();
}

void Engine::post(std::function<void()> work) {
    mailbox.post(std::move(work));
}

// clang-format off
Size screenSize()              { return currentEngine->getOptions().screenSize; }
Settings& settings()           { return *services->settings; }
Files& files()                 { return services->files; }
Notifications& notifications() { return services->notifications; }
Network& network()             { return services->network; }
Audio& audio()                 { return services->audio; }
Renderer& renderer()           { return services->renderer; }
Pictures& pictures()           { return services->pictures; }
Fonts& fonts()                 { return services->fonts; }
Director& director()           { return services->director; }
Input& input()                 { return services->input; }
// clang-format on

} // namespace engine
