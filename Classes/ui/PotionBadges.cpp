/*
 * Keeps one badge per kind of potion, using the kind as the child's tag, and a count per kind in a
 * map. The number of kinds in the map also sets where the next new badge goes.
 */
#include "Classes/ui/PotionBadges.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr float kBadgeGap = 6;

} // namespace

void PotionBadges::addBadge(std::string_view picture, Id kind) {
    Node* badge = getChildByTag(kind);
    if (!badge) {
        badge = addChild(Sprite::create(picture));
        badge->setTag(kind);
        badge->setCascadeOpacity(true);
        // Read before this kind is entered, so the first badge starts at 0 and the second one
        // width and 6 points on. This relies on pictures of equal width.
        badge->place(anchor::kTopLeft, {(badge->getWidth() + kBadgeGap) * static_cast<float>(_drunk.size()), 0});
        _drunk[kind.value()] = 1;
        return;
    }
    // Drops the old count label; the second potion then shows x2.
    badge->removeAllChildren();
    auto* count = badge->addChild(labels::shadowed(format("x%d", ++_drunk[kind.value()]), badge->getHeight() - 4));
    count->setPosition({badge->getWidth(), 2});
}

void PotionBadges::reset() {
    removeBadges();
    // Forgetting the kinds frees their places, so the next badge starts at the left again.
    _drunk.clear();
}
