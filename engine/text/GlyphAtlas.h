#pragma once

#include "engine/graphics/SpriteFrame.h"

#include <map>
#include <tuple>

namespace engine {

class Font;
struct Image;

/// The letters rasterised so far, of all fonts and sizes, on one texture so that labels draw together. When that is
/// full it starts another; labels keep the old one for as long as they draw from it.
class GlyphAtlas {
public:
    /// No letter is rasterised larger than this; larger text is stretched.
    static constexpr float kLargestPixelSize = 200;

    /// Measured in pixels, not points.
    struct Entry {
        Frame frame; ///< Null for a letter without ink.
        Vec2 corner; ///< From the pen on the baseline.
    };

    Entry get(const Font& font, char32_t letter, float pixelSize);

private:
    /// A row of letters of about one height.
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };

    Entry add(Image image, Vec2 corner);
    Shelf* findShelf(int width, int height);
    void startPage();

    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    std::map<std::tuple<const Font*, char32_t, float>, Entry> _entries;
};

} // namespace engine
