/*
 * Gives platform tests a running engine, the bridge, an empty scene and a session profile, all on
 * a temporary save folder. A test installs a platform, calls the game's code, taps or presses
 * keys, and steps the engine so that answers are delivered; what it hears gathers in one list.
 * Starting and stopping are separate from construction so that a test can restart the game midway
 * and see what was saved.
 */
#pragma once

#include <gmock/gmock.h>

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/StaticCrossPlatform.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "tests/support/TemporaryFolder.h"

/// The engine and the game's end of the bridge over an empty scene, on a save folder that outlasts a restart.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() { start(); }
    ~PlatformFixture() override { stop(); }

    template <class Part, class... Arguments>
    Part& install(Arguments... arguments) {
        // The old platform must be uninstalled before it is destroyed by the assignment below. The
        // returned reference holds until the next install or restart.
        _installation.reset();
        _platform = std::make_unique<Part>(arguments...);
        _installation = Platform::install(*_platform);
        return static_cast<Part&>(*_platform);
    }

    /// As after a kill: only what was flushed is still there, and answers on their way are lost.
    void restart() {
        const TemporaryFolder flushed;
        std::filesystem::copy(_saves.path(), flushed.path());
        // Stopping also drops the observers and the installed platform, so a test that still needs
        // them must set them up again after the restart.
        stop();
        std::filesystem::copy(flushed.path(), _saves.path(), std::filesystem::copy_options::overwrite_existing);
        start();
    }

    void step(int count = 1) {
        while (count-- > 0) _engine->step();
    }

    /// Notes these notifications in `_heard` from now on, with their text when they carry one.
    void overhear(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // The name is captured by value because the list it comes from is gone when the
            // notification arrives.
            _observers.push_back(engine::notifications().observe(this, name, [this, name](const std::any& payload) {
                // The cast gives null for a payload of another type, and then the name stands
                // alone. A login with a token reads as fbLogin sandbox:Ana.
                const auto* text = std::any_cast<std::string>(&payload);
                _heard.push_back(text ? name + ' ' + *text : name);
            }));
        }
    }

    // Saves a profile with no coins under this name without making it the session's, so a test can
    // later load it by name and see what reached it.
    static std::shared_ptr<CCProfile> storeProfile(const std::string& name, const std::string& userId) {
        const auto profile = CCProfile::create(name);
        profile->setServerSessionId(userId);
        profile->setCoins(0);
        profile->saveProfile();
        return profile;
    }

    // Searches depth first and returns the first label with exactly this text, or null. By default
    // it looks in the overlay, where the platform's windows are, and not in the scene.
    static engine::Label* findLabel(std::string_view text, engine::Node* root = engine::director().getOverlay()) {
        if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == text) return label;
        for (engine::Node* child : root->getChildren()) {
            if (auto* label = findLabel(text, child)) return label;
        }
        return nullptr;
    }

    static void tap(engine::Vec2 location) {
        engine::input().touchBegan(0, location);
        engine::input().touchEnded(0, location);
    }

    static void tap(std::string_view text) {
        const engine::Label* label = findLabel(text);
        // A missing label fails the test but leaves just this function, so the test runs on
        // without the tap.
        ASSERT_TRUE(label) << text;
        tap(label->toWorld(label->getCentre()));
    }

    static void press(engine::Key key) {
        engine::input().keyPressed(key);
        engine::input().keyReleased(key);
    }

    // Holds what was heard in order of arrival. A restart does not clear it.
    std::vector<std::string> _heard;

private:
    void start() {
        std::string error;
        _engine.emplace(
            engine::EngineOptions{.resourceFolder = QUILLMOOR_PACK, .saveFolder = _saves.path(), .simulation = true},
            engine::Settings::open(_saves.path(), error));
        engine::files().setSearchOrder({"2048_1536"});
        _bridge.emplace();
        engine::director().pushScene(engine::Scene::create());
        step();
        // The profile is loaded last, once the engine and the settings of the save folder are in
        // place.
        CCSharedProfile::setSessionProfile(CCSharedProfile::loadDefaultProfile());
    }

    void stop() {
        // Everything goes in the reverse order of its making: handles before the platform and the
        // engine they belong to, the engine last. The session profile is shared by the whole
        // program and would otherwise pass into the next start.
        _observers.clear();
        _installation.reset();
        _platform.reset();
        _bridge.reset();
        CCSharedProfile::reset();
        _engine.reset();
    }

    TemporaryFolder _saves;
    std::optional<engine::Engine> _engine;
    std::optional<StaticCrossPlatform> _bridge;
    std::unique_ptr<Platform> _platform;
    engine::Handle _installation;
    std::vector<engine::Handle> _observers;
};
