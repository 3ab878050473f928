/*
 * Builds a push button from a stretched background and an optional label, and follows a touch from
 * press to release. setContentSize keeps background and label centred whenever the box changes.
 * The look follows the finger through showPressed, while the command is reported only in release,
 * when the button is still pressed and opaque and the finger is on it. Listening begins in onEnter
 * and ends in onExit.
 */
#include "Classes/ui/SpriteButton.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kLabelTag = 12;
constexpr Size kLabelPadding{16, 4};
constexpr float kPressedScale = 0.85f;

constexpr std::string_view kAdBackground = "anuncio_fondo.png";
constexpr Rect kAdInsets{46, 0, 10, 0};
constexpr Color kAdShadow{0, 102, 204};

} // namespace

SpriteButton* SpriteButton::create(Id command, std::string_view normal, SpriteButtonListener* listener, int priority) {
    return create(command, normal, "", listener, priority);
}

SpriteButton* SpriteButton::create(Id command, std::string_view normal, std::string_view pressed,
                                   SpriteButtonListener* listener, int priority) {
    // The advertisement background brings its own dressing, so this path leaves the pressed
    // picture unused and the text empty.
    auto* button = normal == kAdBackground ? createAdButton(command, "", listener)
                                           : make<SpriteButton>(command, normal, pressed, listener);
    button->setTouchPriority(priority);
    return button;
}

SpriteButton* SpriteButton::createAdButton(Id command, std::string_view text, SpriteButtonListener* listener) {
    auto* button = make<SpriteButton>(command, kAdBackground, "", listener);
    button->dressAsAdvertisement(text);
    return button;
}

SpriteButton::SpriteButton(Id command, std::string_view normal, std::string_view pressed,
                           SpriteButtonListener* listener)
    : _command(command),
      _listener(listener),
      _background(addChild(NineSlice::create(normal, normal == kAdBackground ? kAdInsets : Rect{}))),
      _normalFrame(_background->getFrame()),
      _pressedFrame(pressed.empty() ? nullptr : pictures().getFrame(pressed)) {
    setCascadeOpacity(true);
    _background->setCascadeOpacity(true);
    setContentSize(_background->getContentSize());
}

void SpriteButton::dressAsAdvertisement(std::string_view text) {
    auto* label = labels::shadowed(text, 16);
    label->setShadowColor(kAdShadow);
    _label = addChild(label, 1, kLabelTag);

    // The picture stands out above and below the button's own box.
    const Size picture = _background->getContentSize() + Size{label->getWidth() + 10, 0};
    // The box gets 5/8 of the picture's height, 40 for a picture of 64. The override stretches the
    // background to that box as well, so the full picture size is set again after it.
    setContentSize({picture.width, picture.height * 5 / 8});
    _background->setContentSize(picture);

    auto* icon = _background->addChild(Sprite::create("ad_icon.png"), 1);
    icon->setPosition({icon->getWidth() / 2 + 14, picture.height / 2});
    icon->run(forever(sequence(backOut(rotateBy(1, 360)), delay(0.8f))));
    // Centres the label between the icon and the right edge, in place of the middle that
    // setContentSize gave it: an icon ending at 47 in a width of 150 puts it at 100.
    label->setX((icon->getBoundingBox().right() + 3 + picture.width) / 2);
}

// Look

void SpriteButton::setTextLabel(Node* label) {
    removeChildByTag(kLabelTag);
    _label = addChild(label, 0, kLabelTag);
    // A label of 100 by 20 needs 116 by 24, so a button of 90 by 40 becomes 116 by 40. The call
    // below also centres the new label, even when the size stays.
    const Size needed = label->getContentSize() + kLabelPadding;
    setContentSize({std::max(needed.width, getWidth()), std::max(needed.height, getHeight())});
}

void SpriteButton::setSprite(Frame frame) {
    _normalFrame = std::move(frame);
    _background->setFrame(_normalFrame);
}

void SpriteButton::setContentSize(Size size) {
    Layer::setContentSize(size);
    _background->setContentSize(size);
    _background->setPosition(size.centre());
    if (_label) _label->setPosition(size.centre());
}

void SpriteButton::showPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) == pressed) return;
    const float scale = pressed ? kPressedScale : 1;
    if (_pressedFrame) {
        _background->setFrame(pressed ? _pressedFrame : _normalFrame);
    } else {
        _background->setScale(scale);
    }
    if (_label) _label->setScale(scale);
}

void SpriteButton::appearAnimation(float wait, float seconds) {
    run(sequence(delay(wait), fadeIn(seconds)));
}

void SpriteButton::disappearAnimation(float seconds) {
    run(fadeOut(seconds));
}

// Touches

void SpriteButton::onEnter() {
    // Sliding off lets the button up and sliding back presses it again. A move needs only some
    // opacity, so a button that starts to fade may stay pressed, but its release will not count.
    _touches = listenToTouches({
        .began =
            [this](const Touch& touch) {
                if (!accepts(touch)) return false;
                showPressed(true);
                return true;
            },
        .moved = [this](const Touch& touch) { showPressed(getOpacity() > kTransparent && isUnder(touch)); },
        .ended = [this](const Touch& touch) { release(touch); },
        .cancelled = [this](const Touch&) { cancelTouch(); },
        .priority = _priority,
    });
}

void SpriteButton::onExit() {
    _touches.reset();
    // Leaves the button unpressed, so it does not come back shrunken when it next enters.
    cancelTouch();
}

bool SpriteButton::accepts(const Touch& touch) const {
    return getOpacity() == kOpaque && isUnder(touch);
}

bool SpriteButton::isUnder(const Touch& touch) const {
    // Measured on the unpressed picture, or a press near the edge would shrink away from under the finger.
    const Vec2 offset = toLocal(touch.location) - getCentre();
    // Half the unscaled size: at 100 wide the reach stays 50, while the shrunken picture covers
    // only 42.5 to each side.
    const Vec2 reach = _background->getCentre();
    return isVisible() && std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

void SpriteButton::release(const Touch& touch) {
    // Judged before showPressed clears _pressed, which the test reads.
    const bool counts = _listener && _pressed && accepts(touch);
    showPressed(false);
    if (!counts) return;
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    _listener->doAction(this);
}
