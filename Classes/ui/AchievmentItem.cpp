/*
 * Lays out a row for one objective: a slot, an icon with its description, and two marks that lie
 * ready from the start. The tick is a progress bar that stands at 0 or 100, and the cross is a
 * transparent sprite, so success and fail only have to animate what is already there. Fades run on
 * the row itself and reach its children through cascading opacity.
 */
#include "Classes/ui/AchievmentItem.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/ProgressBar.h"

using namespace engine;

namespace {

enum class Z { Text = 2, Mark = 3 };

constexpr Size kRowSize{212, 44};
constexpr Rect kSlotInsets{15, 15, 5, 5};
// In a row 44 high the icon is scaled to 44 * 10 / 12, or about 36.7.
constexpr float kIconShareOfHeight = 10.0f / 12;

} // namespace

AchievmentItem::AchievmentItem(bool decorated, const AchievmentData& objective)
    : _sheets(pictures().loadSheets({"recetas.plist", "items.plist"})), _objective(objective) {
    setContentSize(kRowSize);
    setCascadeOpacity(true);
    auto* slot = addChild(NineSlice::create("hueco_logro.png", kSlotInsets));
    slot->setContentSize(kRowSize);
    slot->setPosition(getCentre());
    if (decorated) addOrnaments();
    addIconAndText();
    addMarks();
}

void AchievmentItem::addOrnaments() {
    const Action pulse = forever(sequence(scaleTo(0.2f, 1.05f), scaleTo(0.1f, 0.95f)));
    // Both sides use the left ornament's picture, mirrored for the right.
    for (const bool onRight : {true, false}) {
        auto* ornament = addChild(Sprite::create("adorno_logro_izquierda.png", {onRight ? getWidth() : 0, 0}));
        ornament->setFlippedX(onRight);
        ornament->run(pulse);
    }
}

void AchievmentItem::addIconAndText() {
    Sprite* icon = getIconSprite(_objective.getAchievmentType());
    // An unknown type leaves the row without icon and without text.
    if (!icon) return;
    // Read before the icon is scaled, and the text is laid out from it: a width of 40 leaves 212 -
    // 40 - 20 = 152 for the text, which begins at 53.
    const float iconWidth = icon->getWidth();
    addChild(icon)->setPosition({iconWidth / 2 + 5, getHeight() / 2});
    icon->setScale(getHeight() * kIconShareOfHeight / icon->getHeight());

    const Size room{getWidth() - iconWidth - 20, getHeight() - 5};
    auto* text = labels::paragraph(_objective.getDescription(), 15, room.width, StaticUtils::achievmentsFontName());
    addChild(text, Z::Text)->setHorizontalAlignment(TextAlign::Left);
    text->shrinkToFit(room);
    text->place(anchor::kLeft, {iconWidth + 13, getHeight() / 2});
}

void AchievmentItem::addMarks() {
    const Vec2 corner{getWidth(), getHeight()};
    _okMark = addChild(ProgressBar::create("icono_ok.png"), Z::Mark);
    _okMark->place(anchor::kTop, corner);
    _okMark->setPercentage(_objective.getCompleted() == AchievmentStatus::MetBefore ? 100 : 0);

    _failMark = addChild(Sprite::create("icono_fail_animado_0.png"), Z::Mark);
    _failMark->place(anchor::kTop, corner);
    _failMark->setOpacity(kTransparent);
}

void AchievmentItem::success(float wait) {
    // The bar fills from where it stands, so a row ticked from the start shows no change.
    _okMark->run(sequence(delay(wait), progressTo(0.25f, 100)));
}

void AchievmentItem::fail(float wait) {
    const Action cross = animate(pictures().getAnimation("icono_fail_animado_%d.png", 0.04f));
    _failMark->run(sequence(delay(wait), fadeIn(0.1f), cross));
}

void AchievmentItem::appearAnimation() {
    // The duration is 0 until one of the forms that take seconds has set it.
    run(fadeIn(_fadeSeconds));
}

void AchievmentItem::dissappearAnimation() {
    run(fadeOut(_fadeSeconds));
}

Sprite* AchievmentItem::getIconSprite(AchievmentType type) {
    const std::string picture = AchievmentData::getIconName(type);
    if (picture.empty()) return nullptr;
    auto* icon = Sprite::create(picture);
    // Lets the crossing-out sign fade together with the icon it is added to.
    icon->setCascadeOpacity(true);
    if (AchievmentData::forbidsAnItem(type)) icon->addChild(Sprite::create("mute.png", icon->getCentre()));
    return icon;
}
