#pragma once

#include "Classes/versus/DuelSetup.h"
#include "engine/base/Handle.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class BitmapFont;
}

/// The dark veil over a duel that has yet to start, on which the fighters are presented and READY and GO are called.
class DuelOpening final : public engine::ColorLayer {
public:
    /// Everything that the presentation of this duel shows is fetched here, when the scene is made, so that the
    /// presentation's first frame only has to place it.
    static DuelOpening* create(const DuelSetup& setup) { return engine::make<DuelOpening>(setup); }
    explicit DuelOpening(const DuelSetup& setup);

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
    /// Held from the start, so that their files are decoded on other threads long before they show.
    std::vector<engine::Frame> _pictures;
    std::shared_ptr<const engine::BitmapFont> _nameFont;
    const engine::Size _banner;
    bool _started = false;
};
