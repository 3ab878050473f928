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
        if (Engine::current().getOptions().language == kSpanish) options->loadTranslations(kSpanishTable);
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

// Translations are filled in like the English patterns, so one that asks for other values is left out.
void StaticOptions::loadTranslations(std::string_view file) {
    const PropertyList table = PropertyList::load(file);
    for (const PropertyList& entry : table.getItems()) {
        const std::string& english = entry.getKey();
        const std::string& text = entry.asString();
        if (!text.empty() && placeholdersOf(text) == placeholdersOf(english)) _translations.emplace(english, text);
    }
}
