/*
 * Holds the run's single options object and the lookup of translated texts. The first call to
 * instance() makes the object and, if the engine's language has a table, fills it from that table;
 * later calls return the same object until reset() drops it.
 */
#include "Classes/core/StaticOptions.h"

#include "Classes/core/Text.h"
#include "engine/Engine.h"
#include "engine/storage/PropertyList.h"

#include <optional>

using namespace engine;

namespace {

constexpr std::string_view kSpanish = "es";
constexpr std::string_view kSpanishTable = "language/string_es.plist";

std::optional<StaticOptions> options;

} // namespace

StaticOptions& StaticOptions::instance() {
    if (!options) {
        options.emplace();
        if (const auto table = translationTableFor(Engine::current().getOptions().language)) {
            options->_translations = translationsIn(PropertyList::load(*table));
        }
    }
    return *options;
}

void StaticOptions::reset() {
    options.reset();
}

std::string StaticOptions::translate(std::string_view english) const {
    const auto found = _translations.find(english);
    return found == _translations.end() ? std::string(english) : found->second;
}

std::optional<std::string_view> StaticOptions::translationTableFor(std::string_view language) {
    if (language == kSpanish) return kSpanishTable;
    return std::nullopt;
}

StaticOptions::Translations StaticOptions::translationsIn(const PropertyList& table) {
    Translations translations;
    for (const PropertyList& entry : table.getItems()) {
        const std::string& english = entry.getKey();
        const std::string& text = entry.asString();
        // A text is kept only if its placeholders equal the English ones in kind and order. "Nivel
        // %s" for "Level %d" is dropped, so translate() falls back to the English. For a repeated
        // key, emplace keeps the first.
        if (!text.empty() && placeholdersOf(text) == placeholdersOf(english)) translations.emplace(english, text);
    }
    return translations;
}
