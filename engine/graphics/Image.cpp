/*
 * Turns PNG and JPEG bytes into RGBA pixels in memory, and writes such pixels out as PNG. The
 * header is parsed by hand and checked first, so a claimed size is refused before memory is set
 * aside for it. A PNG then goes through libpng straight into the image's buffer, while a JPEG is
 * decoded by SDL_image and blitted there. Blitting and saving both work through an SDL surface
 * laid over the image's own pixels.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/Sdl.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kLongestSide = 8192;
constexpr std::size_t kMostPixels = 4096 * 4096;
// Print resolution counts 72 points to an inch of 0.0254 m, so about 2835 pixels per metre is a
// density of 1.
constexpr float kPointsPerPrintedMetre = 72 / 0.0254f;
constexpr float kDensitySteps = 8;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

/// A big-endian number; bytes past the end count as missing digits.
std::size_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::size_t number = 0;
    // The offset is clamped because `substr` throws beyond the end. Bytes are taken as unsigned so
    // that 0xff adds 255 and not -1: 01 02 gives 1 * 256 + 2 = 258.
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) number = number << 8 | byte;
    return number;
}

std::optional<ImageHeader> checkedHeader(std::size_t width, std::size_t height, float pixelsPerPoint = 1) {
    // The sides are tested before they are multiplied, which keeps the product from overflowing.
    // 8192 by 2048 just passes, 8192 by 2049 does not.
    if (std::max(width, height) > kLongestSide || width * height == 0 || width * height > kMostPixels) return {};
    return ImageHeader{static_cast<int>(width), static_cast<int>(height), pixelsPerPoint};
}

float pngDensity(std::string_view bytes) {
    // Each chunk is its length, its name, its data and a checksum.
    for (std::size_t chunk = kPngSignature.size(); chunk + 8 <= bytes.size(); chunk += 12 + numberAt(bytes, chunk, 4)) {
        // The data starts 8 bytes into the chunk with two four-byte densities, across and down,
        // and the unit byte follows them. Only the density across is used.
        const bool inMetres = numberAt(bytes, chunk + 16, 1) == 1;
        if (bytes.substr(chunk + 4, 4) != "pHYs" || !inMetres) continue;
        const float density = numberAt(bytes, chunk + 8, 4) / kPointsPerPrintedMetre;
        // PNG stores whole pixels per metre, so 144 per inch arrives as 5669, or 1.9999; rounding
        // to eighths makes it 2 again. The floor of one eighth keeps the density above zero.
        return std::max(1.0f, std::round(density * kDensitySteps)) / kDensitySteps;
    }
    return 1;
}

std::optional<ImageHeader> pngHeader(std::string_view bytes) {
    // The signature takes 8 bytes and the chunk's length 4, so the name is at 12, the width at 16
    // and the height at 20.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
    return checkedHeader(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4), pngDensity(bytes));
}

std::optional<ImageHeader> jpegHeader(std::string_view bytes) {
    // Each segment is 0xff, its kind and its length. The one that starts the picture holds the size.
    for (std::size_t segment = 2; numberAt(bytes, segment, 1) == 0xff; segment += 2 + numberAt(bytes, segment + 2, 2)) {
        // A segment's length counts its own two bytes but not the two before it, hence the extra 2
        // in each step. Past the end `numberAt` gives 0, which ends the walk.
        const std::size_t kind = numberAt(bytes, segment + 1, 1);
        // 0xc4 and 0xcc lie in the same range but hold coding tables, not a picture size.
        const bool startsPicture = kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xcc;
        // The height comes before the width, after the marker, the length and one byte of sample
        // precision.
        if (startsPicture) return checkedHeader(numberAt(bytes, segment + 7, 2), numberAt(bytes, segment + 5, 2));
    }
    return {};
}

/// Straight into the image's own pixels, with no copy on the way: sheets are large, and nearly all of them PNG.
std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Set after the header is read, since that fills in the file's own format, and before the
    // pixels are, so that libpng converts them to four bytes each.
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::blank(png.width, png.height);
    const bool decoded = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    png_image_free(&png);
    return decoded ? std::optional(std::move(image)) : std::nullopt;
}

} // namespace

// The surface borrows the pixels, so the image must outlive it and must not resize them meanwhile.
// Writing to the surface writes to the image.
SdlPointer<SDL_Surface> surfaceOf(const Image& image) {
    return SdlPointer<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
}

std::optional<ImageHeader> ImageHeader::read(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return pngHeader(bytes);
    if (bytes.starts_with(kJpegSignature)) return jpegHeader(bytes);
    return {};
}

Image Image::blank(int width, int height) {
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!ImageHeader::read(bytes)) return {};
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes);

    // Sheets are decoded on several threads, and the decoders must be readied by just one.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG);
    // `SDL_TRUE` has the loader close the stream even when it fails, which leaves only the surface
    // to own.
    const SdlPointer<SDL_Surface> decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
    if (!decoded) return {};

    Image image = blank(decoded->w, decoded->h);
    // Without blending, the blit replaces the blank pixels instead of mixing with them.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOf(image).get(), nullptr) != 0) return {};
    return image;
}

bool Image::savePng(const std::filesystem::path& path) const {
    const auto surface = surfaceOf(*this);
    return surface && !pixels.empty() && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
