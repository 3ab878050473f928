#pragma once

#include <span>
#include <string_view>

/// Short cuts straight to a screen, for `--scene` and the scripted player.
namespace screens {

/// Replaces all scenes with the named one, over those that would normally lie beneath it. Without a session
/// profile it makes one that is past the tutorial, except for the test scene, which brings its own.
/// False for an unknown name or arguments that do not suit it.
bool open(std::string_view name, std::span<const int> arguments);

} // namespace screens
