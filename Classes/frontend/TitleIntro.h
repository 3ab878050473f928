#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// The title's scenery and the film that opens it: a bird flies into the dark cloud, the view sinks from the sky to
/// the land, and the game's name springs out. After two launches the bird's part is left out.
class TitleIntro final : public engine::Layer {
public:
    /// `onFinished` is called when the menu may come.
    static TitleIntro* create(std::function<void()> onFinished) {
        return engine::make<TitleIntro>(std::move(onFinished));
    }
    explicit TitleIntro(std::function<void()> onFinished);

    /// Whether the bird's part, which the player may skip, is playing.
    bool isBirdIntroRunning() const { return !_scrolled; }
    bool isTitleShown() const { return _letters != nullptr; }
    /// Sinks to the land. It happens once, whoever asks first.
    void scrollStart();

    // Spare endings
    /// The bird turns dark in a puff and hurries off.
    void pajaroCambiaStep2();
    /// Lightning, the wizard and a flash take the place of the name's entrance.
    void brillo_effect_step1();

private:
    void startBird();
    void pajaroCambia(engine::Sprite* cloud);
    engine::Action darkFlight(float secondsPerFrame, float wait, float seconds);
    float closeDarkClouds();
    void addLandscape(float top);
    void revealTitle();
    void shine();
    void brillo_effect_step2();

    engine::Handle _sheet;
    std::function<void()> _onFinished;
    Node* _scenery;
    Node* _whiteClouds;
    engine::Sprite* _bird = nullptr;
    Node* _letters = nullptr;
    Node* _silhouette = nullptr;
    bool _scrolled = false;
};
