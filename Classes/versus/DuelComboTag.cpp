/*
 * Pops up a count, bumps it as the run grows, and at the end shows a rank and a burst that leave
 * together with it. The count pointer tells the two phases apart: it is set while a run goes on
 * and null from the moment the run ends.
 */
#include "Classes/versus/DuelComboTag.h"

#include "Classes/core/Text.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

/// The boxes behind have to show through.
constexpr int kOpacity = 140;
constexpr float kSideMargin = 20;
constexpr int kBurstZ = -1;

Action popTo(float scale) {
    return sequence(scaleTo(0.2f, scale), scaleTo(0.1f, 1));
}

} // namespace

// The limits belong to the lower rank: 4 is still ROOKIE, 5 to 8 MASTER, 9 to 12 SUPER, and 13
// starts ULTRA.
const char* DuelComboTag::rankOf(int length) {
    if (length <= 4) return "ROOKIE COMBO";
    if (length <= 8) return "MASTER COMBO";
    return length <= 12 ? "SUPER COMBO" : "ULTRA COMBO";
}

void DuelComboTag::startComboAnimation(int length) {
    const std::string text = format(translate("COMBO %d"), length);
    if (!_count) return addCount(text);
    _count->setString(text);
    _count->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void DuelComboTag::addCount(const std::string& text) {
    // Takes away an earlier run that is still leaving, along with its pending call to clear, which
    // would otherwise remove the new count.
    clear();
    _count = addChild(BitmapLabel::create(text, "combo_simple.fnt"));
    const float inset = kSideMargin + _count->getWidth() / 2;
    _count->setPosition({_onLeft ? inset : screenWidth() - inset, _height + 3 + _count->getHeight() / 2});
    _count->setOpacity(kTransparent);
    _count->setScale(0);
    _count->run(together(scaleTo(0.3f, 1), fadeTo(0.15f, kOpacity)));
}

void DuelComboTag::stopComboTag(int length) {
    // Forgotten at once, so a second stop does nothing and a new run builds a fresh label.
    Node* count = std::exchange(_count, nullptr);
    if (!count) return;
    const Action leave = together(popTo(1.2f), fadeOut(0.2f));
    // All three start to leave at 1.55 s: the rank after 0.3 + 1.25, the burst after 0.3 + 0.25 +
    // 1. Keep these sums equal, since the clear at 1.85 s removes them all.
    count->run(sequence(delay(1.55f), leave, call([this] { clear(); })));

    auto* rank = addChild(BitmapLabel::create(rankOf(length), "combo_type.fnt"));
    const Vec2 aboveCount = count->getPosition() + Vec2{0, count->getHeight() / 2 + 2};
    rank->setPosition(aboveCount + Vec2{0, rank->getHeight() / 2});
    rank->setOpacity(kTransparent);
    rank->setScale(0);
    rank->run(sequence(together(popTo(1.3f), fadeTo(0.15f, kOpacity)), delay(1.25f), leave));

    auto* burst = addChild(Sprite::create("master_combo.png", aboveCount), kBurstZ);
    burst->setOpacity(kOpacity);
    burst->setScale(0);
    burst->run(sequence(delay(0.3f), scaleTo(0.25f, 1), delay(1), leave));
}

void DuelComboTag::clear() {
    // The children own the label's place on screen, so the pointer is dropped before they go.
    _count = nullptr;
    removeAllChildren();
}
