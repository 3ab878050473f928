#include "Classes/frontend/ValueBox.h"

#include "Classes/frontend/EditorLook.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"

#include <algorithm>

using namespace engine;

namespace {

enum class Z { Content = 1, Caption = 4 };

constexpr float kContentSize = 12;
constexpr float kTextMargin = 7;
/// The coloured band of the picture, on which the caption lies.
constexpr float kBandHeight = 13;
constexpr float kContentLift = 4;

} // namespace

ValueBox* ValueBox::create(std::string_view caption, int value, std::string_view pattern) {
    auto* number = IncrementableScore::create(value, pattern, StaticUtils::agenteTextFontName(), kContentSize);
    auto* box = make<ValueBox>(caption, number, kWidth);
    box->_value = number;
    return box;
}

ValueBox* ValueBox::createForText(std::string_view caption, std::string_view text, float width) {
    auto* lines = labels::paragraph(text, kContentSize, width - 2 * kTextMargin, StaticUtils::agenteTextFontName());
    return make<ValueBox>(caption, lines, width);
}

ValueBox::ValueBox(std::string_view caption, CCLabelTTFShadowed* content, float width)
    : NineSlice("background_indicators.png", {}) {
    Label* title = addChild(labels::shadowed(caption, 14), Z::Caption);
    const float usualHeight = (title->getHeight() + content->getHeight() + 10) * 3 / 4;
    setContentSize({width, std::max(usualHeight, kBandHeight + content->getHeight() + kContentLift + 1)});
    title->setPosition({width / 2, getHeight() - title->getHeight() / 3});
    title->shrinkToFit({width - 4, 0});

    content->setColor(kBlack);
    content->removeShadow();
    addChild(content, Z::Content)->setPosition({width / 2, content->getHeight() / 2 + kContentLift});
}

void ValueBox::showGain(int value, int gain) {
    editorLook::countTo(*_value, value);
    StaticUtils::makeAddAnimation(0.8f, _value, gain);
}
