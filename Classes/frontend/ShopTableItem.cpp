/*
 * Builds and updates one shelf of the shop's table. stock throws away the old children and creates
 * the picture, price, count and button again, which renews the pointers that the other methods
 * use. It must therefore run before setHeld, isButtonUnder, showGain or showSaving is called.
 */
#include "Classes/frontend/ShopTableItem.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

using UseFilter = ItemData::UseFilter;

constexpr const char* kTagPicture = "background_cantidad_item.png";
constexpr const char* kFont = StaticUtils::restTextFontNameForLabel();
constexpr Vec2 kIconCorner{10, 68};
constexpr float kMargin = 8;
constexpr Color kHeldColor{61, 61, 61};
/// The button hears after the table, so that a drag may start on it, and after the shop, which keeps back the touches
/// that fall outside the table.
constexpr int kButtonPriority = 20;

const char* modeBadgeOf(ItemData::Items type) {
    // Both is asked before Adventure, and whatever passes neither filter gets the versus badge.
    if (ItemData::passFilter(UseFilter::Both, type)) return "item_tipo_mixto.png";
    return ItemData::passFilter(UseFilter::Adventure, type) ? "item_tipo_aventura.png" : "item_tipo_versus.png";
}

} // namespace

void ShopTableItem::stock(ItemData::Items type, int price, int held, SpriteButtonListener* listener) {
    // From here until the add methods have run, the member pointers still refer to the removed
    // children.
    removeAllChildren();
    addChild(Sprite::create("Tabla.png", kSize.centre()));
    addItem(type);
    addPrice(price);
    addHeldBadge();
    setHeld(held);

    // The type becomes the button's command, from which ShopLayer::doAction learns what is being
    // bought.
    _button = buttons::blue(type, translate("USE GOLD"), listener);
    _button->setTouchPriority(kButtonPriority);
    addChild(_button)->setPosition({kSize.width / 2, _button->getHeight() / 2 + 6});
}

void ShopTableItem::addItem(ItemData::Items type) {
    _icon = addChild(Sprite::create(ItemData::getItemSpriteName(type)));
    _icon->place(anchor::kTopLeft, kIconCorner);
    // As a child at depth -1 the badge lies behind the icon, and sticks out 10 to its right. The
    // name starts at 13, just clear of it.
    _icon->addChild(Sprite::create(modeBadgeOf(type)), -1)
        ->place(anchor::kTopRight, {_icon->getWidth() + 10, _icon->getHeight()});

    auto* name = addChild(labels::shadowed(ItemData::getItemName(type), 14, kFont));
    name->place(anchor::kTopLeft, kIconCorner + Vec2{_icon->getWidth() + 13, -2});
    // The room runs from the name's left edge to the margin. With an icon 50 wide the name starts
    // at 73, which leaves 243 - 73 - 8 = 162.
    name->shrinkToFit({kSize.width - name->getX() - kMargin, 0});
}

void ShopTableItem::addPrice(int price) {
    auto* box = addChild(NineSlice::create(kTagPicture));
    auto* coin = addChild(Sprite::create("moneda_precio.png"));
    _price = addChild(labels::shadowed(format("%d", price), 12, kFont));

    // Coin and price are centred in the box as a pair with a gap of 4. A coin of 16 and a price of
    // 20 give a half width of 20 and a box of 54, which leaves 7 free at each end.
    const Vec2 halfPair{(coin->getWidth() + _price->getWidth() + 4) / 2, 0};
    box->setContentSize({coin->getWidth() + _price->getWidth() + 18, coin->getHeight() + 5});
    box->setPosition(Vec2{kIconCorner.x + 2, kMargin} + box->getCentre());
    coin->place(anchor::kLeft, box->getPosition() - halfPair);
    _price->place(anchor::kRight, box->getPosition() + halfPair);
}

void ShopTableItem::addHeldBadge() {
    auto* badge = addChild(Sprite::create(kTagPicture));
    badge->place(anchor::kRight, {kSize.width - kMargin, kSize.height / 2});
    _held = badge->addChild(labels::plain("", 12));
    _held->setColor(kHeldColor);
    _held->setPosition(badge->getCentre());
}

void ShopTableItem::setHeld(int held) {
    _held->setString(format("%d", held));
    // The label's parent is the badge, so an item the player does not hold shows no badge at all,
    // rather than a zero.
    _held->getParent()->setVisible(held > 0);
}

bool ShopTableItem::isButtonUnder(const Touch& touch) const {
    return _button->accepts(touch);
}

// Feedback

void ShopTableItem::showGain(int held) {
    setHeld(held);
    StaticUtils::makeAddAnimation(1, _held, 1);

    // A copy rises and fades, so the icon itself stays in place. It removes itself after half a
    // second.
    auto* copy = addChild(Sprite::create(_icon->getFrame()));
    copy->place(anchor::kTopLeft, kIconCorner);
    copy->run(sequence(together(moveBy(0.5f, {0, 25}), fadeOut(0.5f)), removeSelf()));
}

void ShopTableItem::showSaving(int gold) {
    // Only the floating number is negative here. The price label keeps its text until the shelf is
    // stocked again.
    StaticUtils::makeAddAnimation(1, _price, -gold);
}
