/*
 * Fills a popup with a lock's picture, the stars it asks for and a button that opens it for gold.
 * The constructor builds and lays out the content, and presses come back through doAction, which
 * hands the paid offer to buy. There the coins leave the counter, the map point opens, the profile
 * is saved and the window closes, in that order. Star counts and price depend on a world index
 * that starts at zero and is shown to the player plus one.
 */
#include "Classes/map/LockInformation.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/Text.h"
#include "Classes/map/MapPoint.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kOpenCommand = 6;
constexpr int kFirstPrice = 1000;
constexpr int kPricePerWorld = 500;
constexpr float kCoinGap = 6;

/// The text and a coin after it, together centred on the node's origin.
Node* createPriceTag(std::string_view text) {
    Node* tag = Node::create();
    Node* label = tag->addChild(labels::shadowed(text, buttons::kCaptionSize));
    Node* coin = tag->addChild(Sprite::create("moneda_precio.png"));
    tag->setContentSize(label->getContentSize() + Size{kCoinGap + coin->getWidth(), 0});
    label->place(anchor::kLeft, {-tag->getWidth() / 2, 0});
    coin->place(anchor::kRight, {tag->getWidth() / 2, 0});
    return tag;
}

} // namespace

LockInformation::LockInformation(int world, MapPoint* lock, CCCoinControl* coinControl)
    : PopupWindow(format(translate("Lock World %d"), world + 1), PopupWindowMoldel::Close),
      _lockWorld(world),
      _lockPoint(lock),
      _coinControl(coinControl) {
    Node* panel = getPanel();
    Node* picture = panel->addChild(Sprite::create("candado_ventana.png"));
    auto* text =
        panel->addChild(labels::paragraph(describeShortfall(), 15, panel->getWidth() - picture->getWidth() - 6 * kGap));
    text->setHorizontalAlignment(TextAlign::Left);
    SpriteButton* open = panel->addChild(createOpenButton());
    setNodeAsTouchable(open);

    const float rowHeight = std::max(picture->getHeight(), text->getHeight());
    // The panel needs its new height before getContentTop is read, since the row and the button
    // below it are placed from there.
    growPanel(rowHeight + open->getHeight() + 3 * kGap);
    const float rowY = getContentTop() - kGap - rowHeight / 2;
    // Centres the picture and the text as a pair. A paragraph that fills its allowed width leaves
    // 6 - 1.5 = 4.5 gaps, so 2.25 on either side.
    const float margin = (panel->getWidth() - picture->getWidth() - 1.5f * kGap - text->getWidth()) / 2;
    picture->place(anchor::kLeft, {margin, rowY});
    text->place(anchor::kRight, {panel->getWidth() - margin, rowY});
    open->setPosition({panel->getWidth() / 2, rowY - rowHeight / 2 - kGap - open->getHeight() / 2});
}

// Grows with the zero-based index: 1000 for index 0, 2000 for index 2.
int LockInformation::getLockPrice() const {
    return kFirstPrice + kPricePerWorld * _lockWorld;
}

std::string LockInformation::describeShortfall() const {
    const int needed = LevelDefinition::getLockStars(_lockWorld);
    const int owned = CCSharedProfile::getSessionProfile()->getWorldStars(_lockWorld);
    if (owned == 0) {
        return format(translate("You need %d stars to open this lock and you don't have any stars on world %d."),
                      needed, _lockWorld + 1);
    }
    return format(translate("You need %d stars on world %d to open this lock and you only have %d."), needed,
                  _lockWorld + 1, owned);
}

SpriteButton* LockInformation::createOpenButton() {
    SpriteButton* button = buttons::brown(kOpenCommand, "", this);
    button->setTextLabel(createPriceTag(format(translate("OPEN %d"), getLockPrice())));
    button->widen(16);
    return button;
}

void LockInformation::doAction(SpriteButton* button) {
    // The base class answers first and may dismiss the window, in which case the press must not
    // buy anything.
    PopupWindow::doAction(button);
    if (button->getCommandId() == kOpenCommand && !isDismissed()) buy();
}

// The gold goes and the lock opens in one save, so that neither can happen without the other.
void LockInformation::buy() {
    if (_coinControl->getCoins() < getLockPrice()) return _coinControl->makeNotEnoughAnimation();
    _coinControl->useCoins(getLockPrice());
    // For a world's own closed lock this stores the open state at once and leaves the animation
    // for later, so the save below already includes it.
    _lockPoint->openLock();
    CCSharedProfile::getSessionProfile()->saveProfile();
    dismiss();
}
