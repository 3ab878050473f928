/*
 * Plays one timed show out of three animations, for the band, the caption and the dancing
 * ingredient, all started together by the constructor. Nothing ties them to each other but their
 * lengths, so a change to one delay has to be matched in the others. The dancer's sequence also
 * drives the rest: it calls the cues and ends by removing the whole node, band and caption
 * included.
 */
#include "Classes/adventure/CompletionShow.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Rect kBandInsets{1, 50, 2, 20};
constexpr float kCaptionMargin = 16;

std::string captionFor(int containersLeft) {
    if (containersLeft == 0) return translate("Level Completed");
    if (containersLeft == 1) return translate("Only one more left");
    return format(translate("Only %d more left"), containersLeft);
}

Action cue(const std::function<void()>& callback) {
    return callback ? call(callback) : Action();
}

} // namespace

CompletionShow::CompletionShow(int ingredient, int containersLeft, Cues cues, Caption caption)
    : _sheet(pictures().loadSheet("game_hud.plist")),
      _band(addChild(NineSlice::create("textura_completado.png", kBandInsets))) {
    sweepBand();
    addCaption(containersLeft, caption);
    addDancer(ingredient, cues);
}

void CompletionShow::sweepBand() {
    const Vec2 offstage{screenWidth() * 3 / 2, 0};
    _band->setContentSize({screenWidth(), _band->getHeight()});
    _band->setPosition(offstage);
    // In by 0.2 s, at rest until 2.3 s and out by 2.5 s. The caption starts to grow when the band
    // has arrived.
    _band->run(sequence(moveTo(0.2f, {screenWidth() / 2, 0}), delay(2.1f), moveTo(0.2f, offstage)));
}

void CompletionShow::addCaption(int containersLeft, Caption caption) {
    auto* label = addChild(labels::shadowed(captionFor(containersLeft), 35, caption.font));
    label->setShadowPos({2, -2});
    label->shrinkToFit({screenWidth() - kCaptionMargin, 0});
    label->setPosition({screenWidth() / 2, caption.rise});
    label->setScale(0);
    label->run(sequence(delay(0.2f), scaleTo(0.3f, 1), delay(1.8f), scaleTo(0.3f, 0)));
}

void CompletionShow::addDancer(int ingredient, const Cues& cues) {
    // The "%d" passed for %s survives this first format. For ingredient 2 the result is
    // contenido_2_completado_%d.png, a pattern for the frame numbers.
    const std::string frames = format("contenido_%d_completado_%s.png", ingredient, "%d");
    auto* dancer = addChild(Sprite::create(format(frames, 0)));
    const Vec2 offstage{-dancer->getWidth(), 0};
    dancer->setPosition(offstage);
    // The ended cue comes before the removal, so the show still exists while that callback runs.
    dancer->run(sequence(cue(cues.enters), delay(0.1f), elasticOut(moveTo(1, {screenWidth() / 2, 0}), 1),
                         animate(pictures().getAnimation(frames, 0.1f)), delay(1), cue(cues.leaves),
                         moveTo(0.4f, offstage), cue(cues.ended), call([this] { removeFromParent(); })));
}
