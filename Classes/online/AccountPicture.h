#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/SpriteFrame.h"

#include <functional>
#include <string>
#include <string_view>

/// The pictures of social accounts. They come from strangers, and so do their addresses.
namespace accountPicture {

/// Every picture is shown as a square of this many points, whatever its pixels.
constexpr float kSide = 50;

/// The middle square of a picture file, registered under `key`. Null for anything but a picture of a modest size.
engine::Frame decode(std::string_view bytes, std::string_view key);

/// Calls back only with the body of a successful answer from an http or https address, and only a small one.
engine::Handle download(const std::string& url, std::function<void(const std::string& bytes)> callback);

/// Any text as a piece of a file's name: short, unlike that of other texts, and without '/' or '@'.
std::string toNamePiece(std::string_view text);

} // namespace accountPicture
