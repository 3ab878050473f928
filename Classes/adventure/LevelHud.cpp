#include "Classes/adventure/LevelHud.h"

#include "Classes/adventure/LevelDepth.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/ui/CCGameTimer.h"
#include "Classes/ui/IncrementableScore.h"
#include "engine/Engine.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr float kSideMargin = 15;
constexpr float kIconGap = 4;
/// The strip's rounded corners lie off the screen.
constexpr Size kOverhang{20, 5};

Node* addStrip(Node& stage) {
    auto* strip = stage.addChild(NineSlice::create("background_profile_list.png"), LevelDepth::HudStrip);
    strip->setContentSize(Size{screenWidth(), strip->getHeight()} + kOverhang);
    strip->place(anchor::kTop, {screenWidth() / 2, screenHeight() + kOverhang.height});
    return strip;
}

/// `x` is where the given point of the icon and the number together lies, from 0 at their left to 1 at their right.
IncrementableScore* addCounter(Node& stage, std::string_view picture, float anchorX, float x) {
    auto* counter = IncrementableScore::create(0, "%05ld", StaticUtils::restTextFontName(), 16);
    auto* icon = Sprite::create(picture);
    const float lead = icon->getWidth() + kIconGap;
    const Vec2 start{x - anchorX * (lead + counter->getWidth()), screenHeight() - counter->getHeight() / 2 - 5};
    stage.addChild(icon, LevelDepth::Counters)->place(anchor::kLeft, start);
    stage.addChild(counter, LevelDepth::Counters)->place(anchor::kLeft, start + Vec2{lead, 0});
    return counter;
}

} // namespace

// A counter starts each count from the number it shows, so it is sent to the total rather than by the amount.
void LevelHud::Tally::add(int amount) {
    _total += amount;
    _counter->addScoreVariation(_total - _counter->getValue());
}

void LevelHud::Tally::reset() {
    _total = 0;
    _counter->setScore(0);
}

LevelHud::LevelHud(Node& stage, float seconds, CCGameTimerListener* listener)
    : _sheet(pictures().loadSheet("game_hud.plist")),
      _strip(addStrip(stage)),
      _timer(stage.addChild(CCGameTimer::create(seconds, listener), LevelDepth::Counters)),
      _score(addCounter(stage, "icono_puntos_hud.png", 0.5f, screenWidth() / 2)),
      _gold(addCounter(stage, "icono_oro_hud.png", 1, screenWidth() - kSideMargin)) {
    _timer->setPosition({kSideMargin, _gold.getCounter()->getY()});
}
