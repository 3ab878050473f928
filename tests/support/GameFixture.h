#pragma once

#include "Classes/frontend/RestScene.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "tools/drive/Script.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

/// The real game on fresh saves, with the scripted player at the controls. A missing or damaged resource ends the
/// tests' program with status 1, in a line that names it, as it ends the game.
class GameFixture : public testing::Test {
protected:
    /// A game that cannot start fails the test here, before any set-up of a derived fixture plays on it.
    explicit GameFixture(LaunchOptions options = {}, std::uint64_t seed = 1) : player(std::move(options), seed) {
        if (!player.isReady()) throw std::runtime_error("the game cannot start: " + player.getError());
    }

    /// For the player's operations: `ASSERT_TRUE(did(player.tapText("GO")))` says why it failed.
    testing::AssertionResult did(bool succeeded) const {
        return succeeded ? testing::AssertionSuccess() : testing::AssertionFailure() << player.getError();
    }
    testing::AssertionResult run(const std::string& script) {
        std::istringstream lines(script);
        return did(runScript(player, lines, printed));
    }

    /// Puts a node on an otherwise empty screen.
    template <class T>
    T* stage(T* node) {
        engine::director().replaceScene(engine::Scene::with(node));
        player.step();
        return node;
    }
    /// An empty screen to add things to. It launches the game, so call it before making them.
    engine::Layer* emptyStage() {
        player.launch();
        return stage(engine::Layer::create());
    }

    /// Goes on by touch through whatever the end of a fight or a level is followed by (results, rewards, stories and
    /// the camp) until the screen shows.
    template <class Screen>
    testing::AssertionResult tapThroughTo() {
        for (int tries = 0; tries < 60 && !sights::node<Screen>(); ++tries) {
            if (sights::node<RestScene>()) {
                player.tapFrame("icono_volver.png");
            } else if (showsFrame("icono_go.png")) {
                player.tapFrame("icono_go.png");
            } else if (showsFrame("skip.png")) {
                player.tapFrame("skip.png");
            } else {
                player.tap({160, 440});
            }
            player.wait(2);
        }
        if (sights::node<Screen>()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "still not there after tapping through";
    }

    /// The pictures that the running screen's sprites show, without holding on to them.
    static std::vector<std::weak_ptr<engine::Texture>> picturesShown() {
        std::vector<std::weak_ptr<engine::Texture>> shown;
        for (const engine::Sprite* sprite : sights::nodes<engine::Sprite>()) {
            if (sprite->getFrame()) shown.push_back(sprite->getFrame()->texture);
        }
        return shown;
    }
    static bool allLoaded(const std::vector<std::weak_ptr<engine::Texture>>& pictures) {
        return std::ranges::none_of(pictures, [](const auto& picture) { return picture.expired(); });
    }

    static bool shows(std::string_view text) { return sights::findText(text).has_value(); }
    static bool showsFrame(std::string_view frame) { return sights::findFrame(frame).has_value(); }

    ScriptedPlayer player;
    std::ostringstream printed;
};
