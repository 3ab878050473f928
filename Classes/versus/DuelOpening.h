#pragma once

#include "Classes/versus/DuelSetup.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

/// The dark veil over a duel that has yet to start, on which the fighters are presented and READY and GO are called.
class DuelOpening final : public engine::ColorLayer {
public:
    static DuelOpening* create() { return engine::make<DuelOpening>(); }
    DuelOpening();

    /// Plays the presentation that suits the duel, removes itself and calls back.
    void play(const DuelSetup& setup, std::function<void()> whenOver);
    bool hasStarted() const { return _started; }

    // Where the two banners of a free duel rest, for a scene that has more to put beside them
    engine::Rect getBlueBanner() const;
    engine::Rect getRedBanner() const;

private:
    /// When each piece of the enemy's banner moves, in seconds.
    struct Cues {
        float start;
        float bannerStay;
        float nameEntry;
    };

    float presentationAnimationAdventureMode(const DuelSetup& setup);
    float presentationAnimation(const DuelSetup& setup);
    void presentStartledHero();
    void presentPlayer(const Ficha& player, float y);
    void presentEnemy(const Ficha& enemy, const std::string& name, float y, const Cues& cues);
    void showVersusSign(engine::Vec2 anchor, engine::Vec2 position, float wait);
    float countDown(float wait);

    Node* addBanner(std::string_view picture);
    Node* addName(const std::string& name, engine::Color color);
    Node* addPortrait(const Ficha& sheet, bool mirrored);

    engine::Handle _sheets;
    const engine::Size _banner;
    bool _started = false;
};
