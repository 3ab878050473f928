/*
 * Turns a fixed table of lines into labels and sends them up a picture one after another. roll
 * makes all the labels at once and staggers them by longer and longer delays, while createLabel
 * picks font, translation and colour from the style of the entry. Each label removes itself at the
 * end of its rise.
 */
#include "Classes/map/Credits.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace credits {
namespace {

enum class Style { Heading, Title, Words, Name, Closing };

struct Entry {
    Style style;
    const char* text;
};

constexpr Entry kMaker{Style::Name, "Harbolin"};
// A blank is a line like any other: it takes its second of the roll and so leaves a gap.
constexpr Entry kBlank{Style::Name, " "};

// The table holds the untranslated texts; createLabel translates them when the roll is built. Name
// lines are shown as written, so they are not marked translatable.
constexpr Entry kEntries[] = {
    {Style::Heading, translatable("CREDITS")},
    {Style::Title, translatable("ORIGINAL IDEA")},
    kMaker,
    kBlank,
    {Style::Title, translatable("GRAPHICS")},
    kMaker,
    {Style::Words, translatable("Props from Noto Emoji\n(Google, Apache License 2.0)")},
    kBlank,
    {Style::Title, translatable("DEVELOPED BY")},
    kMaker,
    kBlank,
    {Style::Title, translatable("MAIN BETA TESTER")},
    kMaker,
    kBlank,
    {Style::Title, translatable("CREATIVE COMMONS CCA RESOURCES")},
    {Style::Words, translatable("SONGS")},
    {Style::Words, translatable("Harbolin, played on the Fluid R3 sound font (MIT License)")},
    kBlank,
    {Style::Words, translatable("SOUND EFFECTS")},
    kMaker,
    kBlank,
    {Style::Title, translatable("FONTS")},
    {Style::Name, "Carter One, Chewy,\nLakki Reddy, Risque"},
    kBlank,
    {Style::Title, translatable("LIBRARIES")},
    {Style::Name, "Box2D, SDL, SDL_image"},
    {Style::Name, "FreeType, FFmpeg, SQLite"},
    {Style::Name, "RapidJSON, pugixml, fmt, CLI11"},
    {Style::Name, "curl, libwebsockets, OpenSSL"},
    kBlank,
    kBlank,
    {Style::Closing, translatable("For more detailed credits see")},
};

constexpr int kEntryZ = 2;
constexpr float kSecondsApart = 1;
constexpr float kRiseSeconds = 6;
constexpr float kFadeSeconds = 0.2f;

float lineWidth() {
    return screenWidth() * 4 / 5;
}

Node* createCreditTitle(std::string_view text) {
    return BitmapLabel::create(text, "ventanas.fnt", TextAlign::Centre, lineWidth());
}

Node* createCreditText(std::string_view text) {
    return labels::paragraph(text, 18, lineWidth(), StaticUtils::popupHeaderFontName());
}

Node* createLabel(const Entry& entry) {
    if (entry.style == Style::Name) return createCreditText(entry.text);
    const std::string text = translate(entry.text);
    if (entry.style == Style::Words) return createCreditText(text);
    if (entry.style == Style::Closing) return createCreditText(text + " " + translate("the game's licenses folder"));

    Node* title = createCreditTitle(text);
    if (entry.style == Style::Heading) {
        title->setColor(kGreen);
        title->setScale(1.1f);
    }
    return title;
}

} // namespace

float roll(Node& picture) {
    const Vec2 top = picture.getCentre() + Vec2{0, 30};
    // The fade is the tail of the rise: it starts at 5.8 seconds, and both end at 6.
    const Action rise =
        together(moveTo(kRiseSeconds, top), sequence(delay(kRiseSeconds - kFadeSeconds), fadeOut(kFadeSeconds)));
    float wait = 0;
    for (const Entry& entry : kEntries) {
        Node* label = picture.addChild(createLabel(entry), kEntryZ);
        label->setPosition({top.x, 0});
        label->run(sequence(delay(wait), rise, removeSelf()));
        wait += kSecondsApart;
    }
    // By now wait is one step beyond the last start. With 32 entries the last label starts at 31
    // and is gone at 37, and the answer is 32 + 6 = 38.
    return wait + kRiseSeconds;
}

} // namespace credits
