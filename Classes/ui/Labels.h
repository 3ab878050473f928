#pragma once

#include "Classes/core/StaticUtils.h"
#include "Classes/ui/CCLabelTTFShadowed.h"

/// The game's usual labels. All are white, centred, and in the marker font unless given another.
namespace labels {

constexpr const char* kUsualFont = StaticUtils::restTextFontName();

engine::Label* plain(std::string_view text, float size, std::string_view font = kUsualFont);
/// With a black shadow one point to the lower right.
CCLabelTTFShadowed* shadowed(std::string_view text, float size, std::string_view font = kUsualFont);
/// Shadowed, and wrapped at `width`.
CCLabelTTFShadowed* paragraph(std::string_view text, float size, float width, std::string_view font = kUsualFont);

} // namespace labels
