/*
 * Checks the wording of the box shown when the saved game cannot be opened or saved. The tests
 * pass a moment, a cause, a folder and a translator to saveAlert::of and compare the title and
 * message it returns.
 */
#include "Classes/ui/SaveAlert.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Failure = Settings::Failure;

namespace {

const std::filesystem::path kFolder = "/home/ana/.local/share/quillmoor";
// Built from kFolder, so it has to stay below it.
const std::string kFile = (kFolder / Settings::kFileName).string();

// Texts are looked up by their English wording, so a translator that returns its input gives
// English.
std::string inEnglish(std::string_view text) {
    return std::string(text);
}

TEST(SaveAlertTest, EachCauseSaysWhatWentWrongAndWhere) {
    // Problems of space or of the folder name the folder, while those of the saved game itself
    // name the file. A full disk at the start thus gives "The saved game cannot be opened: the
    // disk is full.", an empty line and the folder.
    const std::tuple<Failure, const char*, std::string> causes[] = {
        {Failure::NoRoom, "the disk is full", kFolder.string()},
        {Failure::Busy, "another program is using the saved game", kFile},
        {Failure::NotWritable, "its folder cannot be written to", kFolder.string()},
        {Failure::FileNotWritable, "its file cannot be written to", kFile},
        {Failure::Refused, "the saved game cannot be read or changed", kFile},
        {Failure::AnotherCopy, "another copy of the game is using its folder", kFolder.string()},
    };
    for (const auto& [failure, words, where] : causes) {
        const auto starting = saveAlert::of(saveAlert::Moment::Starting, failure, kFolder, inEnglish);
        EXPECT_EQ(starting.title, "The game cannot start");
        EXPECT_EQ(starting.message, "The saved game cannot be opened: " + std::string(words) + ".\n\n" + where);
        const auto quitting = saveAlert::of(saveAlert::Moment::Quitting, failure, kFolder, inEnglish);
        EXPECT_EQ(quitting.title, "The game could not be saved");
        EXPECT_THAT(quitting.message, StartsWith("What was played since the last save is lost: " + std::string(words)));
        EXPECT_THAT(quitting.message, EndsWith("\n\n" + where));
    }
}

TEST(SaveAlertTest, TheBoxBeforeTheGameHasItsTextsSpeaksThePlayersLanguageFromThePack) {
    const auto spanish = saveAlert::of(saveAlert::Moment::Starting, Failure::Busy, kFolder,
                                       saveAlert::translatorFor(QUILLMOOR_PACK, "es"));
    EXPECT_EQ(spanish.title, "El juego no puede empezar");
    EXPECT_THAT(spanish.message, StartsWith("No se puede abrir la partida guardada: otro programa está usando"));
    // Both pairs must end in English: the first asks for it, and the second asks for Spanish from
    // a pack that is not there, which must neither fail nor leave the title empty.
    for (const auto& [pack, language] : {std::pair{QUILLMOOR_PACK, "en"}, {"/nowhere", "es"}}) {
        const auto english = saveAlert::of(saveAlert::Moment::Starting, Failure::Busy, kFolder,
                                           saveAlert::translatorFor(pack, language));
        EXPECT_EQ(english.title, "The game cannot start") << pack << " " << language;
    }
}

} // namespace
