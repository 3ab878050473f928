#pragma once

#include "Classes/ui/SpriteButton.h"

class SphereButton;
class SphereButtonListener;

/// The game's usual buttons, each as wide as its caption needs. Captions come translated.
namespace buttons {

constexpr float kCaptionSize = 12;

SpriteButton* blue(engine::Id command, std::string_view caption, SpriteButtonListener* listener,
                   float size = kCaptionSize);
SpriteButton* brown(engine::Id command, std::string_view caption, SpriteButtonListener* listener,
                    float size = kCaptionSize);
/// The button that skips a story, already in its place at the top right.
SpriteButton* skip(engine::Id command, SpriteButtonListener* listener);

/// The round back button, already in the lower right corner of the screen.
SphereButton* backInCorner(SphereButtonListener* listener);

/// Gives a button a new caption in the usual style.
void setCaption(SpriteButton* button, std::string_view caption, float size = kCaptionSize);

} // namespace buttons
