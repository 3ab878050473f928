/*
 * Composes and shows a message about a saved game that cannot be opened or stored, using a
 * translator that works without the running engine. A caller gets a translator for the language,
 * has the alert built from the moment and the failure, and then shows it. Building the alert only
 * puts texts and a path together; the display is left to the last step.
 */
#include "Classes/ui/SaveAlert.h"

#include "Classes/core/StaticOptions.h"
#include "Classes/core/Text.h"
#include "engine/Alert.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <memory>

using Failure = engine::Settings::Failure;

namespace saveAlert {
namespace {

struct Reason {
    Failure failure;
    const char* words;
    bool isTheFiles; ///< Else the folder's.
};

// The first row doubles as the fallback for a failure not listed, so it must stay first.
constexpr Reason kReasons[] = {
    {Failure::Refused, translatable("the saved game cannot be read or changed"), true},
    {Failure::NoRoom, translatable("the disk is full"), false},
    {Failure::Busy, translatable("another program is using the saved game"), true},
    {Failure::NotWritable, translatable("its folder cannot be written to"), false},
    {Failure::FileNotWritable, translatable("its file cannot be written to"), true},
    {Failure::AnotherCopy, translatable("another copy of the game is using its folder"), false},
};

struct Telling {
    Moment moment;
    const char* title;
    const char* pattern; ///< Takes the reason.
};

// Every Moment needs a row here, because the search result is used without a check.
constexpr Telling kTellings[] = {
    {Moment::Starting, translatable("The game cannot start"), translatable("The saved game cannot be opened: %s.")},
    {Moment::Quitting, translatable("The game could not be saved"),
     translatable("What was played since the last save is lost: %s.")},
};

} // namespace

Alert of(Moment moment, Failure failure, const std::filesystem::path& saveFolder, const Translator& translate) {
    // A failure without words of its own is told as the store's refusal, the vaguest of them.
    const auto found = std::ranges::find(kReasons, failure, &Reason::failure);
    const Reason& reason = found != std::end(kReasons) ? *found : kReasons[0];
    const Telling& telling = *std::ranges::find(kTellings, moment, &Telling::moment);
    // A full disk at the start gives "The saved game cannot be opened: the disk is full." and then
    // the folder; a busy store names the file inside it.
    const std::filesystem::path where = reason.isTheFiles ? saveFolder / engine::Settings::kFileName : saveFolder;
    // The pattern and the reason are translated apart, so a translated pattern must keep its %s.
    return {.title = translate(telling.title),
            .message = format(translate(telling.pattern), translate(reason.words)) + "\n\n" + where.string()};
}

Translator translatorFor(const std::filesystem::path& resourceFolder, std::string_view language) {
    // Read as the game reads its texts once the engine runs, but straight from the pack: the engine is not running yet.
    auto table = std::make_shared<StaticOptions::Translations>();
    // Each step depends on the one before: no table name, no readable file or no valid list leaves
    // the table empty, and every text then comes back in English.
    const auto name = StaticOptions::translationTableFor(language);
    const auto xml = name ? engine::readWholeFile(resourceFolder / *name) : std::nullopt;
    if (const auto list = xml ? engine::PropertyList::parse(*xml) : std::nullopt) {
        *table = StaticOptions::translationsIn(*list);
    }
    // The copied shared pointer keeps the table alive after this function returns, and copies of
    // the translator share it.
    return [table](std::string_view english) {
        const auto found = table->find(english);
        return found != table->end() ? found->second : std::string(english);
    };
}

void tell(const Alert& alert) {
    engine::alertPlayer(alert.title, alert.message);
}

} // namespace saveAlert
