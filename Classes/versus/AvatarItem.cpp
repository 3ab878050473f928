/*
 * Shows one character by the side in view and by what the session profile holds. The card keeps no
 * copy of the sheet: refresh looks it up again and sets the level, its plate and the arrow.
 * showSide changes the picture and then refreshes, while turn only animates, so the caller has to
 * time the two together.
 */
#include "Classes/versus/AvatarItem.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kLockedPicture = "interrogante.png";
constexpr int kFrameOpacity = 183;
constexpr float kLevelInset = 6;
constexpr Size kPlateMargins{7, 0};
constexpr float kIconInset = 2;
constexpr float kTurnTilt = 30;

} // namespace

AvatarItem::AvatarItem(Ficha::AvatarType type)
    : _type(type), _picture(addChild(Sprite::create(kLockedPicture))), _level(addChild(labels::shadowed("", 12), 1)) {
    setContentSize(_picture->getContentSize());
    setAnchor(anchor::kCentre);
    _picture->setPosition(getCentre());
    addChild(Sprite::create("marco_selector_versus.png", getCentre()))->setOpacity(kFrameOpacity);
    _level->place(anchor::kTopLeft, {kLevelInset, getHeight() - kLevelInset / 2});
    // A child of the label at a lower order, so the plate lies behind the text and fades with it
    // in a turn.
    _levelPlate = _level->addChild(NineSlice::create("placa_nivel.png"), -1);
    _level->setCascadeOpacity(true);
    _levelUpIcon = addLevelUpIcon(*this, 0);
    _levelUpIcon->setX(getWidth() - kIconInset - _levelUpIcon->getWidth());
    // Last, since it refreshes the plate and the arrow made above.
    showSide(false);
}

Sprite* AvatarItem::addLevelUpIcon(Node& parent, float x) {
    Sprite* icon = parent.addChild(Sprite::create("Lup_icon.png"), 1);
    icon->place(anchor::kTopLeft, {x, parent.getHeight() - kIconInset});
    const Vec2 hop{0, icon->getHeight() / 3};
    icon->run(forever(sequence(moveBy(0.3f, hop), moveBy(0.2f, -hop), delay(0.1f))));
    return icon;
}

std::shared_ptr<Ficha> AvatarItem::getSheet() const {
    return CCSharedProfile::getSessionProfile()->getAvatar(_type);
}

bool AvatarItem::isAvailable() const {
    const bool isDarkHero = _dark && _type == Ficha::AvatarType::Reradu;
    return getSheet() && (!isDarkHero || CCSharedProfile::getSessionProfile()->isZiroruAvailable());
}

void AvatarItem::turn() {
    constexpr float kHalf = kTurnSeconds / 2;
    const float quarter = _dark ? -90.0f : 90.0f;
    // From 0 to 90 degrees, then from -90 back to 0: the jump comes when the card is edge on, and
    // the card ends facing front. From the dark side the signs are reversed.
    run(sequence(orbit(kHalf, 0, quarter, kTurnTilt), orbit(kHalf, -quarter, quarter, kTurnTilt)));
    _level->run(sequence(fadeOut(kHalf), fadeIn(kHalf)));
}

/// The dark side is the back of the card, so its portrait faces the other way.
void AvatarItem::showSide(bool dark) {
    // Comes first, because isAvailable reads it.
    _dark = dark;
    _picture->setFrame(isAvailable() ? Ficha::avatarNameSpriteFile(_type, dark) : kLockedPicture);
    _picture->setFlippedX(dark && isAvailable());
    refresh();
}

void AvatarItem::refresh() {
    // The hero's sheet may exist while his dark side is locked, so the sheet alone does not
    // decide.
    const auto sheet = isAvailable() ? getSheet() : nullptr;
    _level->setVisible(sheet != nullptr);
    _levelUpIcon->setVisible(sheet && sheet->getPendingLevelUp());
    if (!sheet) return;
    _level->setString(format("%s %d", translate("Lvl"), sheet->getLevel()));
    _levelPlate->setContentSize(_level->getContentSize() + kPlateMargins);
    _levelPlate->setPosition(_level->getCentre());
}
