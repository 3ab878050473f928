#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class BitmapFont;

/// UTF-8 text in a bitmap font, anchored at its centre. Its letters are its child sprites, each tagged with its
/// place in the text; they fade and are tinted with it.
class BitmapLabel : public Node {
public:
    /// Text wraps at `width`, unless that is 0.
    static BitmapLabel* create(std::string_view text, std::string_view font, TextAlign align = TextAlign::Left,
                               float width = 0) {
        return make<BitmapLabel>(text, font, align, width);
    }
    BitmapLabel(std::string_view text, std::string_view font, TextAlign align, float width);

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);
    /// Scales the label down, never up, until it is no wider than this.
    void shrinkToWidth(float width);

private:
    void layOut();

    std::string _text;
    std::shared_ptr<const BitmapFont> _font;
    TextAlign _align;
    float _wrapWidth;
    std::vector<Ref<Node>> _letters;
};

} // namespace engine
