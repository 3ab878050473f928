#pragma once

#include "engine/graphics/Image.h"

#include <future>
#include <memory>
#include <string>

struct SDL_Texture;

namespace engine {

class Device;

/// Pixels to draw from, with their colours multiplied by their alpha. Its size is known from the start, but nothing
/// is decoded or sent to the device until it is needed, and no copy is kept after that.
class Texture {
public:
    enum class Use { Picture, Canvas };

    /// A picture file of the pack. Null, and reported, when it is missing or no picture.
    static std::shared_ptr<Texture> load(std::string_view name);
    /// One point to the pixel.
    static std::shared_ptr<Texture> of(Image image);

    /// An empty one: a picture to be written to, or a canvas to be drawn into.
    Texture(ImageHeader header, Use use) : _header(header), _use(use) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int getWidth() const { return _header.width; }
    int getHeight() const { return _header.height; }
    float getPixelsPerPoint() const { return _header.pixelsPerPoint; }

    /// Puts an image's upper-left corner at this pixel.
    void write(int x, int y, Image image);
    /// Starts decoding the file on another thread, so that the first frame that shows it need not.
    void decodeAhead();
    /// The device's copy, brought up to date. Null when the file turns out to be damaged.
    SDL_Texture* upload(Device& device);

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    void createOn(Device& device);
    bool takeDecodedFile();

    ImageHeader _header;
    Use _use;
    std::string _name;
    std::filesystem::path _file;
    std::future<std::optional<Image>> _decoding;
    std::vector<Patch> _patches;
    std::weak_ptr<Device> _device;
    SDL_Texture* _uploaded = nullptr;
};

} // namespace engine
