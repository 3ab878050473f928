/*
 * Builds a captioned card around a label and sizes the card to fit it. Both create functions make
 * the content and hand it to the constructor, which adopts it as a child and lays it out. A number
 * is also kept in _value, which showGain counts up.
 */
#include "Classes/frontend/ValueBox.h"

#include "Classes/frontend/EditorLook.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kContentSize = 12;
constexpr float kTextMargin = 7;
/// The coloured band of the picture, on which the caption lies.
constexpr float kBandHeight = 13;
constexpr float kContentLift = 4;
/// A gain floats across the caption, where the number's own black would be lost.
constexpr Color kGainColor{255, 150, 0};

} // namespace

ValueBox* ValueBox::create(std::string_view caption, int value, std::string_view pattern) {
    auto* number = IncrementableScore::create(value, pattern, StaticUtils::agenteTextFontName(), kContentSize);
    auto* box = make<ValueBox>(caption, number, kWidth);
    // Stays null in a box made by createForText, which is why showGain must not be called on one.
    box->_value = number;
    return box;
}

ValueBox* ValueBox::createForText(std::string_view caption, std::string_view text, float width) {
    auto* lines = labels::paragraph(text, kContentSize, width - 2 * kTextMargin, StaticUtils::agenteTextFontName());
    return make<ValueBox>(caption, lines, width);
}

ValueBox::ValueBox(std::string_view caption, CCLabelTTFShadowed* content, float width)
    : NineSlice("background_indicators.png", {}) {
    Label* title = addChild(labels::shadowed(caption, 14));
    const float usualHeight = (title->getHeight() + content->getHeight() + 10) * 3 / 4;
    // With a title of 20 and a number of 14 the usual height is 44 * 3 / 4 = 33, above the minimum
    // of 32. Text 60 high gives 67.5 against 78, so the minimum wins and keeps the lines below the
    // band.
    setContentSize({width, std::max(usualHeight, kBandHeight + content->getHeight() + kContentLift + 1)});
    title->setPosition({width / 2, getHeight() - title->getHeight() / 3});
    // Shrunk after the height is settled, so a long caption does not make its card lower.
    title->shrinkToFit({width - 4, 0});

    content->setColor(kBlack);
    content->removeShadow();
    addChild(content)->setPosition({width / 2, content->getHeight() / 2 + kContentLift});
}

void ValueBox::showGain(int value, int gain) {
    editorLook::countTo(*_value, value);
    StaticUtils::makeAddAnimation(0.8f, _value, kGainColor, labels::kUsualFont, 22, gain);
}
