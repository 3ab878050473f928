/*
 * Creates the usual buttons with their pictures and, for the two that belong in a corner, their
 * places. Captions pass through setCaption, which gives them all the same shadowed lettering.
 */
#include "Classes/ui/Buttons.h"

#include "Classes/ui/Labels.h"
#include "Classes/ui/SphereButton.h"
#include "engine/Engine.h"

using namespace engine;

namespace buttons {

SpriteButton* blue(Id command, std::string_view caption, SpriteButtonListener* listener, float size) {
    auto* button = SpriteButton::create(command, "Boton_azul_normal.png", "Boton_azul_pulsado.png", listener);
    setCaption(button, caption, size);
    return button;
}

SpriteButton* brown(Id command, std::string_view caption, SpriteButtonListener* listener, float size) {
    auto* button = SpriteButton::create(command, "Boton_marron_normal.png", "Boton_marron_pulsado.png", listener);
    setCaption(button, caption, size);
    return button;
}

SphereButton* backInCorner(SphereButtonListener* listener) {
    constexpr float kMargin = 5;
    auto* button = SphereButton::create(SphereButton::SphereCommand::Back, listener);
    // The position is the button's centre: on a screen 480 wide, a button 40 across stands at 480
    // - 5 - 20 = 455.
    button->setPosition({screenWidth() - kMargin - button->getWidth() / 2, kMargin + button->getHeight() / 2});
    return button;
}

SpriteButton* skip(Id command, SpriteButtonListener* listener) {
    auto* button = SpriteButton::create(command, "skip.png", listener);
    const Vec2 corner{screenWidth() - 6, static_cast<float>(StaticUtils::getTopEdge() - 10)};
    // Taking off half the button's size turns the corner into a centre, so a button 60 wide whose
    // right side is at 474 is placed at 444.
    button->setPosition(corner - button->getCentre());
    return button;
}

void setCaption(SpriteButton* button, std::string_view caption, float size) {
    button->setTextLabel(labels::shadowed(caption, size));
}

} // namespace buttons
