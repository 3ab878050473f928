#pragma once

#include "engine/text/GlyphAtlas.h"

#include <map>
#include <string>

namespace engine {

class BitmapFont;

/// The fonts that labels have asked for. A game has few, so each is read once and kept.
class Fonts {
public:
    /// A file of the pack, or a family name that stands for "fonts/NAME.ttf". Never null.
    std::shared_ptr<Font> getFont(std::string_view name);
    /// Never null.
    std::shared_ptr<const BitmapFont> getBitmapFont(std::string_view file);
    GlyphAtlas& getAtlas() { return _atlas; }

private:
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    std::map<std::string, std::shared_ptr<const BitmapFont>> _bitmapFonts;
    GlyphAtlas _atlas;
};

Fonts& fonts();

} // namespace engine
