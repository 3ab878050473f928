/*
 * Packs rasterised letters into rows on a square page and remembers where each one went. `get`
 * answers from the entries, or has the font draw the letter and passes the picture to `add`, which
 * puts it on a shelf of its height and starts a new page when none has room.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"

#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;

} // namespace

GlyphAtlas::Entry GlyphAtlas::get(const Font& font, char32_t letter, float pixelSize) {
    const std::tuple key{&font, letter, pixelSize};
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

    auto glyph = font.rasterise(letter, pixelSize);
    const Entry entry = glyph ? add(std::move(glyph->image), glyph->corner) : Entry{};
    // Stored only after `add`, which may start a page and clear the entries. A letter without ink
    // is stored too, so it is not rasterised again.
    _entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::add(Image image, Vec2 corner) {
    // A larger picture would not fit even an empty page, and the shelf looked up below would be
    // null.
    if (image.width > kPageSide || image.height > kPageSide) return {};
    if (!_page || !findShelf(image.width, image.height)) startPage();
    Shelf& shelf = *findShelf(image.width, image.height);

    // The picture ends half-way into its clear border, so that smoothing never reaches a neighbour.
    const Rect source{shelf.filled + 0.5f, shelf.top + 0.5f, image.width - 1.0f, image.height - 1.0f};
    const int left = std::exchange(shelf.filled, shelf.filled + image.width);
    _page->write(left, shelf.top, std::move(image));
    const SpriteFrame frame{
        .texture = _page, .source = source, .size = source.size(), .trimmed = Rect::of(source.size())};
    return {std::make_shared<SpriteFrame>(frame), corner + Vec2{0.5f, 0.5f}};
}

GlyphAtlas::Shelf* GlyphAtlas::findShelf(int width, int height) {
    // Heights round up to a multiple of 8, so 17 to 24 share shelves of 24. The page side is such
    // a multiple too, so rounding never pushes an accepted picture off a fresh page.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.filled + width <= kPageSide) return &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    return top + height <= kPageSide ? &_shelves.emplace_back(Shelf{top, height}) : nullptr;
}

void GlyphAtlas::startPage() {
    _page = std::make_shared<Texture>(ImageHeader{kPageSide, kPageSide}, Texture::Use::Picture);
    _shelves.clear();
    // The entries point into the old page. Forgetting them makes letters that are asked for again
    // land on the new one.
    _entries.clear();
}

} // namespace engine
