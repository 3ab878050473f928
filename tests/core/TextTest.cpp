/*
 * Covers formatted text, measuring by characters, and translation. A small scanner walks the
 * game's sources and collects the literals given to the translation calls, then each is looked up
 * in the Spanish table and its placeholders are compared. The scanner is itself tested on a
 * sample, and the fallback to English is tested with a table written for the purpose.
 */
#include "Classes/core/StaticOptions.h"
#include "Classes/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kSpanishTable = "language/string_es.plist";

/// Finds the string literals that a source file hands straight to `translate` or `translatable`.
class TextFinder {
public:
    // The view doesn't own the source, which must outlive the search. The texts found are copies
    // and may be kept longer.
    explicit TextFinder(std::string_view source) : _rest(source) {}

    std::vector<std::string> findAll() {
        while (!_rest.empty()) readToken();
        return _texts;
    }

private:
    // Takes one token off the front. Comments and raw strings are dropped whole, and ordinary
    // literals are read whole, so a parenthesis or double slash inside them has no effect. The
    // rest must have balanced parentheses, because the stack's first entry stands for code outside
    // any of them.
    void readToken() {
        if (skip("//")) return skipPast("\n");
        if (skip("R\"(")) return skipPast(")\"");
        // A quote or parenthesis in a character literal would otherwise open a text or upset the
        // stack.
        if (skip("'\"'") || skip("'('") || skip("')'")) return;
        if (skip("translate(") || skip("translatable(")) return _translating.push_back(true);
        // A plain call inside a translation pushes false, so in translate("A", name("no")) only
        // "A" is collected.
        if (skip("(")) return _translating.push_back(false);
        if (skip(")")) return _translating.pop_back();
        if (!_rest.starts_with('"')) return _rest.remove_prefix(1);
        const std::string text = readLiterals();
        // Only the innermost parenthesis decides.
        if (_translating.back() && !text.empty()) _texts.push_back(text);
    }

    /// Literals that follow each other are one text.
    std::string readLiterals() {
        std::string text;
        while (skip("\"")) {
            while (!_rest.empty() && !skip("\"")) text += skip("\\n") ? '\n' : readCharacter();
            while (skip(" ") || skip("\n")) continue;
        }
        return text;
    }

    char readCharacter() {
        // Drops the backslash of an escape, so that \" gives a quote without ending the literal.
        // The caller turns \n into a line break before it gets here.
        skip("\\");
        const char character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    // Moves on only when the start matches, so one call serves as both test and step.
    bool skip(std::string_view start) {
        const bool found = _rest.starts_with(start);
        if (found) _rest.remove_prefix(start.size());
        return found;
    }

    void skipPast(std::string_view end) {
        while (!_rest.empty() && !skip(end)) _rest.remove_prefix(1);
    }

    std::string_view _rest;
    std::vector<bool> _translating{false}; ///< For each open parenthesis.
    std::vector<std::string> _texts;
};

class SpanishTest : public GameFixture {
protected:
    SpanishTest() : GameFixture({.language = "es"}) {}
};

TEST(TextTest, FormatFillsPatternsAndSurvivesBadOnes) {
    // The percent sign inside the argument is not expanded again. The last number is exactly 2.75,
    // which prints as 2.8.
    EXPECT_EQ(format("%s %05ld %d:%02d %.1f%%", std::string("100%s"), 42, 1u, 5, 2.25f + 0.5f),
              "100%s 00042 1:05 2.8%");
    // Too few arguments, or one of the wrong kind, leave the whole pattern as it was.
    EXPECT_EQ(format("%d and %d", 1), "%d and %d");
    EXPECT_EQ(format("%d", "text"), "%d");
    EXPECT_THAT(placeholdersOf("%+d%% of %.1f, 5% more %"), ElementsAre("%+d", "%%", "%.1f", "%", "%"));
}

TEST(TextTest, TextIsMeasuredAndCutByCharacters) {
    // These 7 characters take 10 bytes in UTF-8, so counting bytes would fail here.
    EXPECT_EQ(utf8::length("¡Ñandú!"), 7u);
    EXPECT_EQ(utf8::substr("¡Ñandú!", 1, 5), "Ñandú");
    EXPECT_EQ(utf8::substr("¡Ñandú!", 6), "!");
    EXPECT_EQ(utf8::substr("¡Ñandú!", 9), "");
}

TEST(TextTest, TheFinderSeesWhatIsTranslatedAndNothingElse) {
    const char* source = R"code(
        show(format(translate("A \"b\"\n" "c"), name("no")), "no"); // translate("no")
        const char* row[] = {"no", translatable("d"), translate(won ? "e" : "f")};)code";
    EXPECT_THAT(TextFinder(source).findAll(), ElementsAre("A \"b\"\nc", "d", "e", "f"));
}

TEST_F(SpanishTest, EveryTextOfTheGameHasASpanishOneWithTheSamePlaceholders) {
    const PropertyList table = PropertyList::load(kSpanishTable);
    int checked = 0;
    // The platform part shows windows and notes of its own, and translates them with the game's table.
    for (const char* folder : {QUILLMOOR_SOURCE "/Classes", QUILLMOOR_SOURCE "/platform"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            for (const std::string& english : TextFinder(readWholeFile(file).value()).findAll()) {
                const std::string& spanish = table[english].asString();
                // The lists are compared in order, so a translation that swaps two placeholders
                // fails too.
                if (spanish.empty() || placeholdersOf(spanish) != placeholdersOf(english)) {
                    ADD_FAILURE() << file.path().filename() << " needs Spanish in assets/texts/es for: " << english;
                }
                ++checked;
            }
        }
    }
    // Without this, a wrong folder or a scanner that finds nothing would pass.
    EXPECT_GT(checked, 0);
}

TEST_F(SpanishTest, UnusableTranslationsShowInEnglish) {
    const TemporaryFolder pack;
    std::filesystem::create_directory(pack.path() / "language");
    std::ofstream(pack.path() / kSpanishTable) << R"(<plist><dict>
        <key>Level %d</key><string>Nivel %d</string>
        <key>%d of %s</key><string>%s de %d</string>
        <key>Hello</key><string>Hola %s</string>
        <key>Empty</key><string></string>
        <key>Number</key><integer>3</integer></dict></plist>)";
    // The search order changes before the reset, so that what is loaded afterwards comes from this
    // pack.
    files().setSearchOrder({pack.path()});
    StaticOptions::reset();

    EXPECT_EQ(translate("Level %d"), "Nivel %d");
    // In turn: placeholders swapped, one too many, no text, a value that isn't text, and no entry.
    for (const char* english : {"%d of %s", "Hello", "Empty", "Number", "Unknown"}) {
        EXPECT_EQ(translate(english), english);
    }
}

} // namespace
