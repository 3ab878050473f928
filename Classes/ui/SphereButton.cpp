/*
 * Draws an icon under a flash that is transparent at rest, and turns a touch into a delayed
 * report. A press starts the flash and its sound at once; the listener hears at the end of that
 * animation, so whatever stops the flash's actions also stops the report. The command picks the
 * picture and whether a cross lies over it.
 */
#include "Classes/ui/SphereButton.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { Icon, Flash, Cross };
constexpr int kCrossTag = 4;
constexpr const char* kRestingFlash = "esfera_0.png";

struct Icon {
    const char* picture;
    bool crossedOut = false;
};

/// By command.
constexpr Icon kIcons[] = {
    {"icono_pausa.png"},   {"icono_sonido.png", true}, {"icono_sonido.png"}, {"icono_musica.png", true},
    {"icono_musica.png"},  {"icono_volver.png"},       {"ok.png"},           {"cancel.png"},
    {"icono_ajustes.png"}, {"compartir_android.png"},
};

} // namespace

SphereButton::SphereButton(SphereCommand command, Id commandId, SphereButtonListener* listener)
    : _command(command),
      _commandId(commandId),
      _listener(listener),
      _icon(addChild(Sprite::create(), Z::Icon)),
      _flash(addChild(Sprite::create(kRestingFlash), Z::Flash)) {
    _flash->setOpacity(kTransparent);
    setAnchor(anchor::kBottomLeft);
    setContentSize(_flash->getContentSize());
    setCommand(command);
}

void SphereButton::setCommand(SphereCommand command) {
    _command = command;
    // The command's number is its row in kIcons, so the table and the enum must keep one order:
    // SoundOff, 1, gets the sound picture crossed out.
    const Icon& icon = kIcons[static_cast<int>(command)];
    _icon->setFrame(icon.picture);
    // The old cross goes first, so repeated commands do not pile crosses up.
    removeChildByTag(kCrossTag);
    if (icon.crossedOut) addChild(Sprite::create("mute.png"), Z::Cross, kCrossTag);
}

void SphereButton::setScale(float scale) {
    Layer::setScale(scale);
    setContentSize(getContentSize() * scale);
}

bool SphereButton::isBeenTouched(const Touch& touch) const {
    const Vec2 offset = touch.location - getPosition();
    return std::abs(offset.x) < getWidth() / 2 && std::abs(offset.y) < getHeight() / 2;
}

void SphereButton::onEnter() {
    _touches = listenToTouches({.began = [this](const Touch& touch) { return press(touch); }});
}

bool SphereButton::press(const Touch& touch) {
    // Distance from the local origin, where both sprites are centred, so the touch area is a
    // circle: a flash 80 wide takes a touch 39 away and not one at 40.
    if (!isVisible() || toLocal(touch.location).length() >= _flash->getWidth() / 2) return false;

    Animation glow = StaticUtils::createAnimation("esfera_%d.png", 0.05f);
    glow.frames.push_back(pictures().getFrame(kRestingFlash));
    // A second tap starts the flash again, so the owner hears only the last.
    _flash->stopAllActions();
    _flash->run(sequence(fadeIn(0.001f), animate(std::move(glow)), fadeOut(0.001f), call([this] {
                             if (_listener) _listener->sphereCallBack(this);
                         })));
    SoundUtils::playEffect(SoundEffect::SphereButton);
    return true;
}
