/*
 * Reads a font when it is first asked for and hands out the same one from then on.
 */
#include "engine/text/Fonts.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {

std::shared_ptr<Font> Fonts::getFont(std::string_view name) {
    // A name without a dot is a family: "title" becomes "fonts/title.ttf", and both names share
    // one font.
    const bool isFamily = name.find('.') == name.npos;
    const std::string file = isFamily ? "fonts/" + std::string(name) + ".ttf" : std::string(name);
    auto& font = _fonts[file];
    if (!font) font = std::make_shared<Font>(file);
    return font;
}

std::shared_ptr<const BitmapFont> Fonts::getBitmapFont(std::string_view file) {
    auto& font = _bitmapFonts[std::string(file)];
    if (!font) font = std::make_shared<BitmapFont>(file);
    return font;
}

} // namespace engine
