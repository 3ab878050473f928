/*
 * Makes square sprite frames out of picture bytes, fetches such bytes over the network, and turns
 * free text into pieces of file names. Input that does not fit ends in a null frame, an empty
 * handle or no callback.
 */
#include "Classes/online/AccountPicture.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/net/Network.h"

#include <algorithm>

using namespace engine;

namespace accountPicture {
namespace {

constexpr HttpLimits kLimits{.maxBytes = 512 * 1024};
constexpr int kMostPixelsAcross = 1024;
constexpr std::size_t kLongestNamePiece = 100;

bool isSafeInName(unsigned char byte) {
    return byte >= ' ' && std::string_view("/\\%@#").find(static_cast<char>(byte)) == std::string_view::npos;
}

} // namespace

Frame decode(std::string_view bytes, std::string_view key) {
    const auto header = ImageHeader::read(bytes);
    // The header alone gives the dimensions, so a small file with huge ones is refused before its
    // pixels take up memory.
    if (!header || std::max(header->width, header->height) > kMostPixelsAcross) return nullptr;
    auto image = Image::decode(bytes);
    if (!image) return nullptr;

    SpriteFrame square = *pictures().addImage(key, std::move(*image));
    const Rect whole = square.source;
    const float side = std::min(whole.width, whole.height);
    // Cuts equal strips off the longer side: 80 by 50 pixels keep 50 by 50, starting at x 15.
    square.source = {(whole.width - side) / 2, (whole.height - side) / 2, side, side};
    square.size = {kSide, kSide};
    square.trimmed = Rect::of(square.size);
    return std::make_shared<const SpriteFrame>(std::move(square));
}

Handle download(const std::string& url, std::function<void(const std::string&)> callback) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return {};
    const auto answered = [callback = std::move(callback)](const HttpResponse& response) {
        if (response.isSuccess()) callback(response.body);
    };
    return network().get(url, answered, kLimits);
}

std::string toNamePiece(std::string_view text) {
    std::string piece;
    for (const char& byte : text) piece += isSafeInName(byte) ? std::string(1, byte) : percentEncode({&byte, 1});
    // '%' and '#' are themselves escaped above, so a short piece cannot pass for a hashed one.
    return piece.size() <= kLongestNamePiece ? piece : "#" + std::to_string(std::hash<std::string>{}(piece));
}

} // namespace accountPicture
