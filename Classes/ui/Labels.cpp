/*
 * Packs font, size and width into the style each label is created with. `shadowed` is `paragraph`
 * with a width of 0, so a change to `paragraph` reaches both.
 */
#include "Classes/ui/Labels.h"

using namespace engine;

namespace labels {

Label* plain(std::string_view text, float size, std::string_view font) {
    return Label::create(text, {.font = std::string(font), .size = size});
}

CCLabelTTFShadowed* shadowed(std::string_view text, float size, std::string_view font) {
    return paragraph(text, size, 0, font);
}

CCLabelTTFShadowed* paragraph(std::string_view text, float size, float width, std::string_view font) {
    return CCLabelTTFShadowed::create(text, {.font = std::string(font), .size = size, .box = {width, 0}});
}

} // namespace labels
