#pragma once

#include "Classes/ui/SpriteButton.h"

/// The game's usual buttons, each as wide as its caption needs. Captions come translated.
namespace buttons {

constexpr float kCaptionSize = 12;

SpriteButton* blue(engine::Id command, std::string_view caption, SpriteButtonListener* listener,
                   float size = kCaptionSize);
SpriteButton* brown(engine::Id command, std::string_view caption, SpriteButtonListener* listener,
                    float size = kCaptionSize);

/// Gives a button a new caption in the usual style.
void setCaption(SpriteButton* button, std::string_view caption, float size = kCaptionSize);

} // namespace buttons
