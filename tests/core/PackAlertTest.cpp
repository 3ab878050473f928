/*
 * Checks the words with which the game gives up when its pack is damaged, incomplete or absent.
 * Each row of kTellings names a language, a broken resource and the alert expected for it.
 * PackAlertTest starts an engine on the real pack or on an empty folder, so that the texts are
 * either there to be read or not, and then asks for the alert.
 */
#include "Classes/core/PackAlert.h"

#include "Classes/core/StaticOptions.h"
#include "engine/Engine.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The build supplies the folder of the real pack through this macro.
const fs::path kPack = QUILLMOOR_PACK;
// The file's name, then in brackets what is wrong with it. The player is told the name alone, and
// the bracket makes the file damaged rather than missing.
const std::string kCrates = "boxes_physics.plist (crate density: inf is not within 0 to 100)";

// One row of the table. Without packHasTexts the engine gets an empty folder, and the alert has to
// be in English whatever the language.
struct Telling {
    std::string name;
    std::string language;
    bool packHasTexts;
    std::string resource;
    std::string title;
    std::string message; ///< With {pack} for the pack's folder.
};

// gtest finds this by the type of its argument and prints the row's name instead of its bytes.
void PrintTo(const Telling& telling, std::ostream* out) {
    *out << telling.name;
}

const Telling kTellings[] = {
    {"DamagedInEnglish", "en", true, kCrates, "Quillmoor cannot go on",
     "A file of the game is damaged:\n{pack}/boxes_physics.plist\n\nInstalling the game again should mend it."},
    {"DamagedInSpanish", "es", true, kCrates, "Quillmoor no puede continuar",
     "Un archivo del juego está dañado:\n{pack}/boxes_physics.plist\n\nVolver a instalar el juego debería arreglarlo."},
    {"MissingInSpanish", "es", true, "canciones/Silence.aac", "Quillmoor no puede continuar",
     "Falta un archivo del juego en\n{pack}:\ncanciones/Silence.aac\n\nVolver a instalar el juego debería arreglarlo."},
    // The Spanish texts are themselves what is missing.
    {"TextsMissingInEnglish", "es", false, "language/string_es.plist", "Quillmoor cannot go on",
     "A file of the game is missing from\n{pack}:\nlanguage/string_es.plist\n\nInstalling the game again should mend "
     "it."},
};

class PackAlertTest : public testing::TestWithParam<Telling> {
protected:
    ~PackAlertTest() override {
        // The engine goes before the options are reset, so that it never runs on options that were
        // reset beneath it, and later tests start from the defaults.
        _engine.reset();
        StaticOptions::reset();
    }

    /// A simulated engine that only notes what its pack lacks, as the texts are read in the middle of a test.
    void start(const std::string& language, const fs::path& pack) {
        StaticOptions::reset();
        std::string error;
        _engine.emplace(EngineOptions{.resourceFolder = pack,
                                      .saveFolder = _saves.path(),
                                      .language = language,
                                      .simulation = true,
                                      .recordsBrokenResources = true},
                        Settings::open(_saves.path(), error));
    }

    TemporaryFolder emptyPack;

private:
    // Declared before the engine and so destroyed after it: the folder outlasts the settings
    // opened in it.
    TemporaryFolder _saves;
    std::optional<Engine> _engine;
};

TEST_P(PackAlertTest, NamesTheFileAndWhereInThePlayersLanguageWhereItsTextsCanBeRead) {
    const Telling& telling = GetParam();
    const fs::path pack = telling.packHasTexts ? kPack : emptyPack.path();
    start(telling.language, pack);

    const PackAlert alert = alertForBrokenResource(telling.resource, pack);
    std::string message = telling.message;
    // 6 is the length of {pack}. Every message must contain it, since replace throws when find
    // comes back with nothing.
    message.replace(message.find("{pack}"), 6, pack.string());
    EXPECT_EQ(alert.title, telling.title);
    EXPECT_EQ(alert.message, message);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, PackAlertTest, testing::ValuesIn(kTellings),
                         [](const auto& info) { return info.param.name; });

// No engine is started for this one, so the English words cannot come from a pack.
TEST(PackAlert, AFolderWithoutAPackIsToldInEnglishByItsPlace) {
    const PackAlert alert = alertForMissingPack("/opt/quillmoor/Resources");
    EXPECT_EQ(alert.title, "Quillmoor cannot go on");
    EXPECT_EQ(alert.message,
              "The game's files are not in\n/opt/quillmoor/Resources\n\nInstalling the game again should mend it.");
}

} // namespace
