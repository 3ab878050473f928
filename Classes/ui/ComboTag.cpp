/*
 * Keeps one count label up while a combo runs, and adds a grade and a burst when it stops.
 * `startComboAnimation` creates the label once and then only changes its text. `_count` is null
 * when no combo is running, even while old labels are still fading.
 */
#include "Classes/ui/ComboTag.h"

#include "Classes/core/Text.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

/// They read the same in every language.
constexpr const char* kGrades[] = {"ROOKIE COMBO", "MASTER COMBO", "SUPER COMBO", "ULTRA COMBO"};
constexpr int kPairsPerGrade = 4;

constexpr int kBurstZ = -1;
constexpr int kOpacity = 140;
constexpr float kSideMargin = 20;

Action pop(float scale) {
    return sequence(scaleTo(0.2f, scale), scaleTo(0.1f, 1));
}

// Removes the node it runs on, so no pointer to that node may be kept.
Action vanish() {
    return sequence(together(pop(1.2f), fadeOut(0.2f)), removeSelf());
}

} // namespace

// Rounds up in steps of four: 4 gives 1, 5 gives (5 + 3) / 4 = 2, and 13 or more gives 4. The
// clamp keeps the index into `kGrades` in range.
int ComboTag::getGrade(int length) {
    return std::clamp<int>((length + kPairsPerGrade - 1) / kPairsPerGrade, 1, std::ssize(kGrades));
}

void ComboTag::startComboAnimation(int length) {
    const std::string text = format(translate("COMBO %d"), length);
    if (!_count) return addCount(text);
    _count->setString(text);
    _count->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void ComboTag::addCount(std::string_view text) {
    // The last combo's grade and burst may still be showing.
    endComboSeq();
    _count = addChild(BitmapLabel::create(text, "combo_simple.fnt"));
    const float inset = kSideMargin + _count->getWidth() / 2;
    _count->setPosition({_side == Side::Left ? inset : screenWidth() - inset, _headTop + 3 + _count->getHeight() / 2});
    _count->setOpacity(kTransparent);
    _count->setScale(0);
    _count->run(together(scaleTo(0.3f, 1), fadeTo(0.15f, kOpacity)));
}

void ComboTag::stopComboTag(int length) {
    if (!_count) return;
    // Must come before `_count` is cleared, as the grade takes its position from it.
    addGrade(length);
    // All three vanish together after 1.55 seconds: the grade after 0.3 + 1.25, the burst after
    // 0.3 + 0.25 + 1.
    std::exchange(_count, nullptr)->run(sequence(delay(1.55f), vanish()));
}

void ComboTag::addGrade(int length) {
    auto* grade = addChild(BitmapLabel::create(kGrades[getGrade(length) - 1], "combo_type.fnt"));
    const float foot = _count->getY() + _count->getHeight() / 2 + 2;
    grade->setPosition({_count->getX(), foot + grade->getHeight() / 2});
    grade->setOpacity(kTransparent);
    grade->setScale(0);
    grade->run(sequence(together(pop(1.3f), fadeTo(0.15f, kOpacity)), delay(1.25f), vanish()));

    auto* burst = addChild(Sprite::create("master_combo.png", {grade->getX(), foot}), kBurstZ);
    burst->setOpacity(kOpacity);
    burst->setScale(0);
    burst->run(sequence(delay(0.3f), scaleTo(0.25f, 1), delay(1), vanish()));
}

void ComboTag::endComboSeq() {
    _count = nullptr;
    removeAllChildren();
}
