/*
 * Builds a modal window in the overlay and turns touches or the back key into one choice. The
 * constructor's order matters: buttons come before the message, which is fitted into the room they
 * leave, and the cover is added last so that it lies on top. A press marks a button in _pressed,
 * and a release over the same button picks it. Touches, the back key and cancelAll all end in
 * choose, which closes the dialog before it runs the action.
 */
#include "platform/desktop/PlatformDialog.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 150;
constexpr Color kTitleColor{255, 210, 62};
constexpr int kBeforeEverythingElse = std::numeric_limits<int>::min();
constexpr float kPressedScale = 0.94f;

// Within the panel
constexpr float kTitleY = 164;
constexpr Size kMessageRoom{250, 76};
constexpr float kMessageMargin = 4;
constexpr float kLowestRowY = 28;
constexpr Vec2 kButtonPitch{124, 36};

} // namespace

PlatformDialog* PlatformDialog::show(const std::string& title, const std::string& message,
                                     std::vector<Choice> choices) {
    return director().getOverlay()->addChild(make<PlatformDialog>(title, message, std::move(choices)));
}

// The dialogs are collected first because choose takes them out of the very child list being
// walked, and their actions may add new ones. A dialog opened by such an action is not in the list
// and stays open.
void PlatformDialog::cancelAll() {
    std::vector<PlatformDialog*> open;
    for (Node* child : director().getOverlay()->getChildren()) {
        if (auto* dialog = dynamic_cast<PlatformDialog*>(child)) open.push_back(dialog);
    }
    for (PlatformDialog* dialog : open) dialog->choose(0);
}

TextStyle PlatformDialog::textStyle(float size) {
    return {.font = "fonts/Marker Felt.ttf", .size = size, .shadow = TextShadow{}};
}

PlatformDialog::PlatformDialog(const std::string& title, const std::string& message, std::vector<Choice> choices)
    : ColorLayer(kBlack, kDimOpacity), _sheet(pictures().loadSheet(kSheet)), _choices(std::move(choices)) {
    _panel = addChild(Sprite::create("platform_panel.png", getCentre()));
    auto* heading = _panel->addChild(Label::create(title, textStyle(20)));
    heading->setColor(kTitleColor);
    heading->setPosition({_panel->getCentre().x, kTitleY});

    auto* text = _panel->addChild(Label::create(message, textStyle(17)));
    text->setDimensions({kMessageRoom.width, 0});
    _message = text;

    addButtons();
    placeMessage(*heading, *text);
    _cover = addChild(Node::create());
    listen();
}

void PlatformDialog::addButtons() {
    for (std::size_t index = 0; index < _choices.size(); ++index) {
        // A last choice with no partner is centred in its row. With three choices, the first two
        // stand 62 left and right of the centre at y 28, and the third in the centre at y 28 + 36
        // = 64.
        const bool isAlone = index % 2 == 0 && index + 1 == _choices.size();
        const float column = isAlone ? 0 : index % 2 - 0.5f;
        const float row = index / 2;
        const Vec2 position{_panel->getCentre().x + column * kButtonPitch.x, kLowestRowY + row * kButtonPitch.y};
        auto* button = _panel->addChild(Sprite::create("platform_button.png", position));
        auto* label = button->addChild(Label::create(_choices[index].label, textStyle(16)));
        label->setPosition(button->getCentre() + Vec2{0, 1});
        // Keeps _buttons in step with _choices, since release uses a button's position here as the
        // index of its choice.
        _buttons.push_back(button);
    }
}

// The message keeps to the middle of the room that the title and the highest row of buttons leave it.
void PlatformDialog::placeMessage(const Node& heading, Label& message) {
    const float ceiling = heading.getPosition().y - heading.getContentSize().height / 2;
    // Rows grow upwards, so the last button stands in the highest row. Without buttons the floor
    // is the panel's lower edge.
    const Node* highest = _buttons.empty() ? nullptr : _buttons.back();
    const float floor = highest ? highest->getPosition().y + highest->getContentSize().height / 2 : 0;
    // If the title's lower edge is at 152 and the buttons' upper edge at 79, the message gets 152
    // - 79 - 8 = 65 in height; with more space it stops at 76.
    message.shrinkToFit({kMessageRoom.width, std::min(kMessageRoom.height, ceiling - floor - 2 * kMessageMargin)});
    message.setPosition({_panel->getCentre().x, (ceiling + floor) / 2});
}

void PlatformDialog::listen() {
    _touches = _cover->listenAsCover({
        .began =
            [this](const Touch& touch) {
                // The touch is claimed even when it misses every button, so nothing beneath the
                // dialog gets it.
                press(touch.location);
                return true;
            },
        .ended = [this](const Touch& touch) { release(touch.location); },
        .cancelled = [this](const Touch&) { letGo(); },
        .priority = kBeforeEverythingElse,
    });
    _backKey = _cover->listenToKeys({.released = [this](KeyEvent& event) {
        if (event.key != Key::Back) return;
        event.stop();
        choose(0);
    }});
    // These sit on the dialog and not on the cover, so that the cover's key listeners hear a key
    // before it is stopped here.
    _otherKeys = listenToKeys({.pressed = &KeyEvent::stop, .released = &KeyEvent::stop});
}

void PlatformDialog::press(Vec2 location) {
    // Restores a button still held from an earlier touch, so at most one is shrunk.
    letGo();
    const auto hit = std::ranges::find_if(_buttons, [&](const Node* button) { return button->contains(location); });
    if (hit == _buttons.end()) return;
    _pressed = *hit;
    _pressed->setScale(kPressedScale);
}

void PlatformDialog::release(Vec2 location) {
    // Remembered before letGo clears it. letGo also restores the scale, so the test below measures
    // the button at full size.
    const Node* button = _pressed;
    letGo();
    if (button && button->contains(location)) choose(std::ranges::find(_buttons, button) - _buttons.begin());
}

void PlatformDialog::letGo() {
    if (_pressed) std::exchange(_pressed, nullptr)->setScale(1);
}

// The index must be that of an existing choice; cancelAll and the back key pass 0, so a dialog
// needs at least one.
void PlatformDialog::choose(std::size_t index) {
    // A dialog that has already left the overlay ignores further choices, so only one action can
    // run.
    if (!getParent()) return;
    removeFromParent();
    if (_choices[index].action) _choices[index].action();
}
