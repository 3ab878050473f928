/*
 * Holds a picture or canvas in two stages: the size is known at once from the file's header or the
 * caller, while the SDL texture is made at the first upload to a device. Pixels from a decoded
 * file or from write wait as premultiplied patches until upload copies them over. When the device
 * has gone, the next upload starts afresh and decodes the file again.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/graphics/Device.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <fstream>

namespace engine {
namespace {

/// Room for the colour profiles and notes that editors put ahead of a picture's size and density.
constexpr std::size_t kHeaderBytes = 64 * 1024;

std::optional<ImageHeader> readHeader(const std::filesystem::path& path) {
    std::string bytes(kHeaderBytes, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), bytes.size());
    // A file shorter than the buffer leaves the stream failed, but gcount still tells how much was
    // read.
    bytes.resize(file.gcount());
    return ImageHeader::read(bytes);
}

Image premultiplied(Image image) {
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != kOpaque) pixel = premultiply({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

std::optional<Image> decodeFile(const std::filesystem::path& path) {
    auto image = Image::decode(readWholeFile(path).value_or(""));
    if (!image) return {};
    return premultiplied(std::move(*image));
}

} // namespace

std::shared_ptr<Texture> Texture::load(std::string_view name) {
    const auto path = files().find(name);
    const auto header = path ? readHeader(*path) : std::nullopt;
    if (!header) {
        files().reportBroken(name);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(*header, Use::Picture);
    texture->_name = name;
    texture->_file = *path;
    return texture;
}

std::shared_ptr<Texture> Texture::of(Image image) {
    auto texture = std::make_shared<Texture>(ImageHeader{image.width, image.height}, Use::Picture);
    texture->write(0, 0, std::move(image));
    return texture;
}

Texture::~Texture() {
    // Destroying an SDL renderer frees its textures, so with the device gone the pointer is
    // already dead.
    if (_uploaded && !_device.expired()) SDL_DestroyTexture(_uploaded);
}

void Texture::write(int x, int y, Image image) {
    _patches.push_back({x, y, premultiplied(std::move(image))});
}

void Texture::decodeAhead() {
    if (_file.empty() || _decoding.valid() || !_device.expired()) return;
    _decoding = std::async(std::launch::async, decodeFile, _file);
}

SDL_Texture* Texture::upload(Device& device) {
    if (_device.expired()) createOn(device);
    if (!_uploaded) return nullptr;

    for (const auto& [x, y, image] : _patches) {
        const SDL_Rect area{x, y, image.width, image.height};
        SDL_UpdateTexture(_uploaded, &area, image.pixels.data(), image.width * sizeof(Rgba));
    }
    _patches.clear();
    return _uploaded;
}

void Texture::createOn(Device& device) {
    // Noted before anything can fail, so that upload does not retry and report a broken picture on
    // every draw.
    _device = device.weak_from_this();
    _uploaded = nullptr;
    if (!_file.empty() && !takeDecodedFile()) return files().reportBroken(_name);

    const int access = _use == Use::Canvas ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    _uploaded = SDL_CreateTexture(device.getRenderer(), SDL_PIXELFORMAT_RGBA32, access, getWidth(), getHeight());
    if (!_uploaded)
        return log(fmt::format("Cannot make a {} x {} texture: {}", getWidth(), getHeight(), SDL_GetError()));
    SDL_SetTextureScaleMode(_uploaded, SDL_ScaleModeLinear);
}

bool Texture::takeDecodedFile() {
    // Taking the result empties the future, so a later device decodes the file anew. If decoding
    // still runs, this waits for it.
    auto image = _decoding.valid() ? _decoding.get() : decodeFile(_file);
    // The size given out so far came from the header, so a picture that decodes to another size is
    // refused.
    if (!image || image->width != getWidth() || image->height != getHeight()) return false;
    _patches.push_back({0, 0, std::move(*image)});
    return true;
}

} // namespace engine
