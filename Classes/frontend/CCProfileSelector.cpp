/*
 * Lists the stored names, read once when the window is built, and reports the player's choice to
 * the listener. The table gets its rows from this class, which refills CCProfileItem cells as they
 * are reused. A touched row or the new-profile button closes the window, takes the listener out of
 * _listener and calls it, so one window reports at most once.
 */
#include "Classes/frontend/CCProfileSelector.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kNewProfileCommand = 22;
constexpr Size kRowSize{200, 35};
constexpr int kRowsInView = 4;
constexpr float kNameSize = 20;
constexpr float kNameMargin = 8;
constexpr float kPencilTouchMargin = 4;

} // namespace

/// One profile's row.
class CCProfileSelector::CCProfileItem final : public TableCell {
public:
    CCProfileItem() {
        auto* background = addChild(NineSlice::create("background_profile_list.png", {10, 10, 10, 10}));
        background->setContentSize(kRowSize);
        background->setAnchor(anchor::kBottomLeft);

        _name = addChild(labels::shadowed("", kNameSize, StaticUtils::agenteTextFontNameForLabel()));
        _name->place(anchor::kLeft, {kNameMargin, kRowSize.height / 2});
        _pencil = addChild(Sprite::create("lapiz_perfil.png"));
        _pencil->place(anchor::kBottomRight, {kRowSize.width - 5, 7});
    }

    void setName(const std::string& name) {
        // A reused row may still have the size that shrinkToFit gave a longer name, so each name
        // starts from the full size.
        _name->setFontSize(kNameSize);
        _name->setString(name);
        // One margin stands before the name and one before the pencil. With the pencil's left edge
        // at 170 the name may be 154 wide, from 8 to 162.
        _name->shrinkToFit({_pencil->getBoundingBox().x - 2 * kNameMargin, 0});
    }
    bool isOnPencil(Vec2 point) const {
        return StaticUtils::isBeenTouched(_pencil, {.location = point}, kPencilTouchMargin);
    }

private:
    Label* _name;
    Node* _pencil;
};

CCProfileSelector::CCProfileSelector(CCProfileSelectorListener* listener)
    : PopupWindow(translate("PROFILES"), PopupWindowMoldel::Close),
      _names(CCSharedProfile::loadProfileList()),
      _listener(listener) {
    auto* button = buttons::brown(kNewProfileCommand, translate("NEW PROFILE"), this);
    button->setWidth(getPanel()->getWidth() * 2 / 3);
    addNode(button);
    if (!_names.empty()) addTable();
}

void CCProfileSelector::addTable() {
    // Two profiles make a table 70 high; from four on it stays at 140 and the other rows are
    // outside the view.
    const Size size{kRowSize.width, kRowSize.height * std::min(numberOfRows(), kRowsInView)};
    auto* table = TableView::create(*this, size);
    table->setAnchor(anchor::kCentre);
    addNode(table, false);
}

void CCProfileSelector::doAction(SpriteButton* button) {
    if (button->getCommandId() != kNewProfileCommand) return PopupWindow::doAction(button);
    dismiss();
    if (const auto listener = std::exchange(_listener, nullptr)) listener->createNewProfile();
}

Size CCProfileSelector::rowSize() const {
    return kRowSize;
}

TableCell* CCProfileSelector::cellForRow(int row, TableCell* recycled) {
    // The cast holds because the cells of this table are made here and nowhere else.
    auto* item = recycled ? static_cast<CCProfileItem*>(recycled) : make<CCProfileItem>();
    item->setName(_names[row]);
    return item;
}

void CCProfileSelector::cellTouched(TableCell& cell, const Touch& touch) {
    dismiss();
    const auto listener = std::exchange(_listener, nullptr);
    if (!listener) return;
    const std::string& name = _names[cell.getRow()];
    // Goes by where the finger came down, so a touch that slips off the pencil still edits.
    static_cast<CCProfileItem&>(cell).isOnPencil(touch.start) ? listener->editProfile(name)
                                                              : listener->setDefaultProfile(name);
}
