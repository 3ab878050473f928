/*
 * Builds a modal panel over a dark layer, lays out its header, content and buttons, and sorts
 * touches between itself and the controls on it. Every change of size goes through setContentSize,
 * which places the header first and then whatever is measured from it. Button presses arrive in
 * doAction, and closing goes through dismiss, which acts once and removes the window a moment
 * later.
 */
#include "Classes/ui/PopupWindow.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShade = 180;
constexpr float kScreenMargin = 60;
constexpr float kHeaderMargin = 18;
constexpr float kHeaderHeight = 30;
constexpr float kHeaderInset = 8;
/// The buttons straddle the panel's lower edge.
constexpr float kButtonY = 6;

// The defaults stand for a button the model does not have; the None command is what keeps a second
// one from being made.
struct ButtonKind {
    const char* text = "";
    PopupCommand command = PopupCommand::None;
};

/// By model: the first button and the second.
constexpr ButtonKind kButtons[][2] = {
    {{translatable("CLOSE"), PopupCommand::Close}, {}},
    {{translatable("CANCEL"), PopupCommand::Cancel}, {translatable("OK"), PopupCommand::Ok}},
    {{translatable("NO"), PopupCommand::No}, {translatable("YES"), PopupCommand::Yes}},
    {{}, {}},
};

} // namespace

PopupWindow::PopupWindow(std::string_view panel, Rect insets, std::string_view title, PopupWindowMoldel model)
    : ColorLayer(kBlack, kShade),
      _model(model),
      _panel(addChild(NineSlice::create(panel, insets))),
      _header(_panel->addChild(NineSlice::create("cabezera_receta.png", kPanelInsets))),
      _title(_header->addChild(
          BitmapLabel::create(StaticUtils::truncate(StaticUtils::toUpperCase(title)), "ventanas.fnt"))),
      _touches(listenAsCover({.began = [this](const Touch& touch) { return onTouchBegan(touch); }})),
      _keys(listenToBackKey([this] {
          // The window lives on briefly after dismiss, and the back key must not act again in that
          // time.
          if (!_dismissed) myKeyBackClicked();
      })) {
    // Made for every model and merely hidden where there are no buttons, so the other methods can
    // use it without a null check.
    _firstButton = addButton(false);
    _firstButton->setVisible(model != PopupWindowMoldel::NoButtons);
    if (getButtonCommand(true, model) != PopupCommand::None) {
        _secondButton = addButton(true);
        // Only the second button is widened to match; a first button narrower than the second
        // stays so.
        _secondButton->setWidth(std::max(_secondButton->getWidth(), _firstButton->getWidth()));
    }

    _panel->setPosition(screenCentre());
    // The fixed parts add up to 62, so a button 40 high gives an empty panel of 82.
    const float height = kHeaderHeight + kGap + _firstButton->getHeight() / 2 + kButtonY + 2 * kHeaderInset;
    // Has to follow the making of the buttons, because the layout uses them. A subclass's override
    // does not run here.
    PopupWindow::setContentSize({screenWidth() - kScreenMargin, height});
}

std::string PopupWindow::getButtonText(bool second, PopupWindowMoldel model) {
    // The model's value picks the row and the flag the column, so the table must keep the order of
    // the enum: NoYes is 2, and its second entry is YES.
    return translate(kButtons[static_cast<int>(model)][second].text);
}

PopupCommand PopupWindow::getButtonCommand(bool second, PopupWindowMoldel model) {
    return kButtons[static_cast<int>(model)][second].command;
}

SpriteButton* PopupWindow::addButton(bool second) {
    auto* button =
        _panel->addChild(buttons::blue(getButtonCommand(second, _model), getButtonText(second, _model), this));
    button->widen(10);
    return button;
}

// Content

void PopupWindow::setContentSize(Size size) {
    _panel->setContentSize(size);
    recalcControlsPositions();
}

void PopupWindow::recalcControlsPositions() {
    // The title and the buttons take their room from the header, so it is sized and placed before
    // them.
    _header->setContentSize({_panel->getWidth() - kHeaderMargin, kHeaderHeight});
    _header->setPosition({_panel->getWidth() / 2 - 0.5f, _panel->getHeight() - kHeaderHeight / 2 - kHeaderInset});
    _title->shrinkToWidth(_header->getWidth() - kHeaderMargin);
    _title->setPosition(_header->getCentre() + Vec2{0, _title->getHeight() / 8});
    placeButtons();
}

void PopupWindow::placeButtons() {
    if (!_secondButton) return _firstButton->setPosition({_panel->getWidth() / 2, kButtonY});

    // The free width is split in three. With a header of 300 and two buttons of 90 the spacing is
    // 40: the middles lie 65 to either side of the header's, leaving 40 between the buttons and 40
    // at each end.
    const float spacing = (_header->getWidth() - _firstButton->getWidth() - _secondButton->getWidth()) / 3;
    _firstButton->setPosition({_header->getX() - (spacing + _firstButton->getWidth()) / 2, kButtonY});
    _secondButton->setPosition({_header->getX() + (spacing + _secondButton->getWidth()) / 2, kButtonY});
}

float PopupWindow::getContentTop() const {
    return _header->getY() - kHeaderHeight / 2 - kGap / 2;
}

void PopupWindow::addNode(Node* node, bool touchable) {
    const float height = node->getHeight() * node->getScaleY();
    // Must come before the position is worked out. The panel's coordinates start at its lower
    // edge, so earlier nodes keep their y while the header rises. A node 40 high raises the
    // content top by 50 and rests its lower edge on the old one, with a gap of 10 above.
    growPanel(height + kGap);
    node->setPosition({_panel->getWidth() / 2, getContentTop() - height / 2 - kGap});
    _panel->addChild(node);
    if (touchable) setNodeAsTouchable(node);
}

// Behaviour

void PopupWindow::setTouchPriority(int priority) {
    _firstButton->setTouchPriority(priority);
    if (_secondButton) _secondButton->setTouchPriority(priority);
}

void PopupWindow::doAction(SpriteButton* button) {
    const Id command = button->getCommandId();
    // Goes through the virtual method, so a subclass that overrides the back key also changes what
    // CLOSE and CANCEL do. The button can still be given to the owner afterwards, as removal is
    // delayed.
    if (command == PopupCommand::Close || command == PopupCommand::Cancel) myKeyBackClicked();
    if (_owner) _owner->doAction(button);
}

void PopupWindow::dismiss() {
    // The flag lets only the first call schedule the removal. The short delay keeps the window and
    // its buttons alive until the handler that called this has returned.
    if (!std::exchange(_dismissed, true)) run(sequence(delay(0.01f), removeSelf()));
}

bool PopupWindow::onTouchBegan(const Touch& touch) {
    if (leavesToOthers(touch)) return false;
    const bool outside = !StaticUtils::isBeenTouched(_panel, touch);
    // A hidden first button, as in a waiting window, turns an outside touch into one that is taken
    // without effect.
    if (outside && _closeOnOutsideTouch && _firstButton->isVisible() && !_dismissed) doAction(_firstButton);
    return true;
}

bool PopupWindow::leavesToOthers(const Touch& touch) const {
    // A button with a fixed priority hears after the window does.
    if (_firstButton->accepts(touch) || (_secondButton && _secondButton->accepts(touch))) return true;
    return std::ranges::any_of(_touchableNodes, [&](const Node* node) {
        // A button decides for itself whether it accepts a touch; another node is judged by its
        // bounds alone.
        const auto* button = dynamic_cast<const SpriteButton*>(node);
        return button ? button->accepts(touch) : StaticUtils::isBeenTouched(node, touch);
    });
}
