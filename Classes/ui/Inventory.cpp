/*
 * Builds the item panel from the session profile and finds the item under a touch. The profile's
 * stacks are filtered by mode and made into icons, whose number and size then decide the size of
 * the panel; with no icons, a text takes their place. The shop button is made first, since its
 * size enters that sum, but it and the badge are placed last, when the panel's size is known. The
 * type stored as each icon's tag is the only link that itemAt has back to the item.
 */
#include "Classes/ui/Inventory.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rect kPanelInsets{20, 20, 10, 10};
constexpr float kGap = 10;
constexpr float kEmptyTextWidth = 120;
constexpr Color kEmptyTextColor{61, 61, 61};
constexpr int kBadgeZ = 3;

Sprite* makeIcon(const ItemData& stack) {
    auto* icon = Sprite::create(ItemData::getItemSpriteName(stack.getType()));
    icon->setTag(stack.getType());
    if (stack.getQuantity() > 1) {
        const std::string text = format("x%d", stack.getQuantity());
        auto* count = icon->addChild(labels::shadowed(text, 12, StaticUtils::agenteTextFontNameForLabel()));
        count->place(anchor::kBottomRight, {icon->getWidth() + 2, 2});
    }
    return icon;
}

std::vector<Sprite*> makeIcons(ItemData::UseFilter filter) {
    std::vector<Sprite*> icons;
    const auto profile = CCSharedProfile::getSessionProfile();
    // Without a profile the list is empty, so the panel shows its text for no items.
    if (!profile) return icons;
    for (const ItemData& stack : profile->getItems()) {
        if (stack.passFilter(filter)) icons.push_back(makeIcon(stack));
    }
    return icons;
}

SpriteButton* makeShopButton(Id command, SpriteButtonListener* listener) {
    auto* button = SpriteButton::create(command, "Boton_azul_normal.png", "Boton_azul_pulsado.png", listener);
    button->widen(18);
    button->setTextLabel(labels::plain(translate("GO TO SHOP"), 15));
    button->setTag(command);
    return button;
}

// Takes width and height separately: icons of 30 x 20 and 20 x 40 give 30 x 40, a cell that holds
// either.
Size largestOf(const std::vector<Sprite*>& icons) {
    Size largest;
    for (const Sprite* icon : icons) {
        largest = {std::max(largest.width, icon->getWidth()), std::max(largest.height, icon->getHeight())};
    }
    return largest;
}

/// `button` is the room that the shop button needs at the bottom, if there is one.
void fillWithIcons(Node& panel, const std::vector<Sprite*>& icons, Size button) {
    const int count = static_cast<int>(icons.size());
    // One or two icons make one row, three to seven make two, and more make three. Columns are
    // rounded up: 7 icons in 2 rows need 4, and 8 in 3 rows need 3.
    const int rows = count > 7 ? 3 : count > 2 ? 2 : 1;
    const int columns = (count + rows - 1) / rows;
    const Size cell = largestOf(icons) + Size{kGap, kGap};
    const float height = button.height + 2 * kGap + cell.height * rows;
    panel.setContentSize({std::max(cell.width * columns + kGap, button.width + 2 * kGap), height});

    // With a button, its height and 12 points more are left free at the bottom, and the rows share
    // the rest.
    const float rowHeight = (button.height > 0 ? height - 12 - button.height : height) / rows;
    float x = 0;
    for (int index = 0; index < count; ++index) {
        if (index % columns == 0) x = kGap / 2;
        // The half aims at the middle of the row. In a panel 120 high with two rows and no button,
        // the second row lies 60 * 1.5 = 90 below the top, at 30.
        const float y = height - std::trunc(rowHeight * (index / columns + 0.5f));
        panel.addChild(icons[index])->place(anchor::kLeft, {x, y});
        // Icons follow one another by their own widths, so columns line up only when the widths
        // are equal.
        x += icons[index]->getWidth() + kGap;
    }
}

void fillWithText(Node& panel, const std::string& text, Size button) {
    auto* label = panel.addChild(labels::plain(text, 16));
    // Set before the panel is measured, because wrapping decides the label's height.
    label->setDimensions({kEmptyTextWidth, 0});
    label->setColor(kEmptyTextColor);
    panel.setContentSize(
        {std::max(label->getWidth(), button.width) + 2 * kGap, label->getHeight() + button.height + 3 * kGap});
    // Raised by half the button's height, to the middle of the room above it.
    label->setPosition(panel.getCentre() + Vec2{0, button.height / 2});
}

} // namespace

NineSlice* Inventory::createInventoryLayer(Id shopCommand, SpriteButtonListener* listener, bool versus,
                                           bool noShopButton) {
    const Handle sheet = pictures().loadSheet("items.plist");
    auto* panel = NineSlice::create("pop_up_window_clara.png", kPanelInsets);
    auto* button = noShopButton ? nullptr : panel->addChild(makeShopButton(shopCommand, listener));
    const Size buttonSize = button ? button->getContentSize() : Size{};

    const auto icons = makeIcons(versus ? ItemData::UseFilter::Versus : ItemData::UseFilter::Adventure);
    if (icons.empty()) {
        fillWithText(*panel, versus ? translate("NO ITEMS FOR VERSUS MODE") : translate("NO ITEMS FOR ADVENTURE MODE"),
                     buttonSize);
    } else {
        fillWithIcons(*panel, icons, buttonSize);
    }
    if (button) button->setPosition({panel->getWidth() / 2, buttonSize.height / 2 + kGap});

    auto* badge = panel->addChild(Sprite::create(versus ? "item_tipo_versus.png" : "item_tipo_aventura.png"), kBadgeZ);
    badge->place(anchor::kTopLeft, {0, panel->getHeight() - 1});
    return panel;
}

ItemData::Items Inventory::itemAt(const Node& panel, const Touch& touch, float margin) {
    for (int type = 1; type <= ItemData::kTypeCount; ++type) {
        // A type without an icon gives null and is passed over. Where margins overlap, the lowest
        // type wins.
        const auto* icon = panel.getChildByTag<Sprite>(type);
        if (icon && StaticUtils::isBeenTouched(icon, touch, margin)) return static_cast<ItemData::Items>(type);
    }
    return ItemData::Items::None;
}
