// Copies of the baked pack with one file missing or damaged, each played by the scripted player on a screen that reads
// that file. The game must end with status 1 and one line that names the file, before anything goes on with what was
// dropped: no crash, and nothing for the sanitizers to report.

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace {

using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

constexpr int kStatusOfABrokenPack = 1;
const std::string kLineOfABrokenPack = "missing or damaged resource: ";

/// What becomes of the file's text. Nothing for a file that is taken away.
using Damage = std::function<std::optional<std::string>(const std::string& text)>;

std::optional<std::string> deleted(const std::string&) {
    return std::nullopt;
}

/// Bytes that no picture, font or sound begins with.
std::optional<std::string> scrambled(const std::string& text) {
    return std::string(std::min<std::size_t>(text.size(), 4096), '\x5a');
}

/// The first match of the pattern gives way to the text, all but its first group, which stays. A file without a match
/// is left as it was.
Damage replacing(std::string pattern, std::string text) {
    return [=](const std::string& original) -> std::optional<std::string> {
        std::smatch found;
        if (!std::regex_search(original, found, std::regex(pattern))) return original;
        return found.prefix().str() + found[1].str() + text + found.suffix().str();
    };
}

Damage withNumber(const std::string& key, const std::string& number) {
    return replacing("(<key>" + key + "</key>\\s*<(?:real|integer)>)[^<]*", number);
}

struct Breakage {
    std::string name;
    std::string file; ///< Within the pack.
    Damage damage;
    std::string script;
    std::string reported; ///< How the line begins after its words.
    std::vector<std::string> flags = {};
};

void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

const std::string kFighter = "2048_1536/reradu_vs.plist";
const std::string kDarkFighter = "2048_1536/planta_carnivora_oscura_vs.plist";
/// Its first frame is the fighter's shadow; this puts it far past the page.
const std::string kFirstFrame = "(<key>frames</key>\\s*<dict>\\s*<key>[^<]*</key>\\s*<string>)[^<]*";

const Breakage kBreakages[] = {
    // The fighters of the first duel: these crashed the game.
    {"FighterOfNoDensity", kFighter, withNumber("pixelsPerPoint", "0"), "open duel 1",
     "reradu_vs.plist (pixelsPerPoint"},
    {"FighterOfHugeDensity", kFighter, withNumber("pixelsPerPoint", "9e18"), "open duel 1",
     "reradu_vs.plist (pixelsPerPoint"},
    {"FighterMissing", kFighter, deleted, "open duel 1", "reradu_vs.plist"},
    {"DarkFighterFramePastItsPage", kDarkFighter, replacing(kFirstFrame, "9000 9000 10 10 0 0 10 10"), "open duel 1",
     "planta_carnivora_oscura_vs.plist (sombra.png"},
    {"DarkFighterOfNegativeDensity", kDarkFighter, withNumber("pixelsPerPoint", "-1"), "open duel 1",
     "planta_carnivora_oscura_vs.plist (pixelsPerPoint"},
    {"DarkFighterOfNoDensity", kDarkFighter, withNumber("pixelsPerPoint", "0"), "open duel 1",
     "planta_carnivora_oscura_vs.plist (pixelsPerPoint"},
    {"DarkFighterOfTinyDensity", kDarkFighter, withNumber("pixelsPerPoint", "1e-30"), "open duel 1",
     "planta_carnivora_oscura_vs.plist (pixelsPerPoint"},
    {"DarkFighterOfEndlessDensity", kDarkFighter, withNumber("pixelsPerPoint", "inf"), "open duel 1",
     "planta_carnivora_oscura_vs.plist (pixelsPerPoint"},
    {"DarkFighterMissing", kDarkFighter, deleted, "open duel 1", "planta_carnivora_oscura_vs.plist"},
    {"FighterPageNoPicture", "2048_1536/reradu_vs_sheet.png", scrambled, "open duel 1", "reradu_vs_sheet.png"},

    // Every other kind of file, on a screen that reads it.
    {"TitleSheetMissing", "2048_1536/presentation.plist", deleted, "open title", "presentation.plist"},
    {"TitlePageNoPicture", "2048_1536/presentation_sheet.png", scrambled, "open title", "presentation_sheet.png"},
    {"BoxShapesOfEndlessDensity", "boxes_physics.plist", withNumber("density", "inf"), "open level 0 0",
     "boxes_physics.plist ("},
    {"BoxShapesMissing", "boxes_physics.plist", deleted, "open tutorial", "boxes_physics.plist"},
    {"SpellParticlesOfEndlessLife", "ice_particle.plist", withNumber("life", "inf"), "open duel 0\nplay win",
     "ice_particle.plist (life"},
    {"WindowFontOfHugeAdvance", "2048_1536/ventanas.fnt", replacing("(xadvance=)\\d+", "1e30"), "open versus",
     "ventanas.fnt (line"},
    {"LetteringNoFont", "fonts/Marker Felt.ttf", scrambled, "open castle", "fonts/Marker Felt.ttf"},
    {"EffectMissing", "efectos/entrada_dovuzezu.aac", deleted, "open rest", "efectos/entrada_dovuzezu.aac"},
    {"MusicNoSound", "canciones/Carefree.aac", scrambled, "open rest\nwait 2", "canciones/Carefree.aac"},
    {"MusicMissing", "canciones/Hitman.aac", deleted, "open castle", "canciones/Hitman.aac"},
    {"SpanishTextsNoList",
     "language/string_es.plist",
     scrambled,
     "open title",
     "language/string_es.plist",
     {"--lang", "es"}},
};

class BrokenPackTest : public testing::TestWithParam<Breakage> {
protected:
    /// The pack is linked file by file, so that only the damaged one is a file of the test's own.
    void copyPack() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(QUILLMOOR_PACK)) {
            const fs::path copy = pack.path() / fs::relative(entry.path(), QUILLMOOR_PACK);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else if (std::error_code unlinkable; fs::create_hard_link(entry.path(), copy, unlinkable), unlinkable) {
                fs::create_symlink(entry.path(), copy);
            }
        }
    }

    void damage(const Breakage& breakage) {
        const fs::path file = pack.path() / breakage.file;
        std::ifstream original(file, std::ios::binary);
        ASSERT_TRUE(original) << file;
        const std::string text{std::istreambuf_iterator<char>(original), {}};
        const auto damaged = breakage.damage(text);
        ASSERT_NE(damaged, text) << "the damage changes nothing in " << breakage.file;
        fs::remove(file);
        if (damaged) std::ofstream(file, std::ios::binary) << *damaged;
    }

    /// Its whole output, standard error included, and how it ended.
    std::pair<std::string, int> play(const Breakage& breakage) {
        const fs::path script = saves.path() / "script.txt";
        std::ofstream(script) << breakage.script << "\nwait 1\n";
        std::vector<std::string> arguments = {QUILLMOOR_DRIVE, "--resource-dir", pack.path(), "--save-dir",
                                              saves.path()};
        arguments.insert(arguments.end(), breakage.flags.begin(), breakage.flags.end());
        arguments.push_back(script);
        ChildProcess game(arguments, ChildProcess::Output::WithErrors);
        std::string output = game.readAll();
        return {output, game.endStatus()};
    }

    TemporaryFolder pack;
    TemporaryFolder saves;
};

TEST_P(BrokenPackTest, EndsTheGameInOneLineBeforeAnythingUsesWhatWasDropped) {
    const Breakage& breakage = GetParam();
    copyPack();
    ASSERT_NO_FATAL_FAILURE(damage(breakage));
    const auto [output, status] = play(breakage);

    EXPECT_EQ(status, kStatusOfABrokenPack) << output;
    EXPECT_THAT(output, HasSubstr(kLineOfABrokenPack + breakage.reported));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_THAT(output, Not(HasSubstr("runtime error")));
    EXPECT_THAT(output, Not(HasSubstr("Sanitizer")));
}

INSTANTIATE_TEST_SUITE_P(, BrokenPackTest, testing::ValuesIn(kBreakages),
                         [](const auto& info) { return info.param.name; });

TEST_F(BrokenPackTest, AnIntactCopyPlaysEachOfThoseScreens) {
    copyPack();
    std::set<std::pair<std::string, std::vector<std::string>>> played;
    for (const Breakage& breakage : kBreakages) {
        if (!played.emplace(breakage.script, breakage.flags).second) continue;
        const auto [output, status] = play(breakage);
        EXPECT_EQ(status, EXIT_SUCCESS) << breakage.name << ": " << output;
        EXPECT_THAT(output, Not(HasSubstr(kLineOfABrokenPack))) << breakage.name;
    }
}

} // namespace
