#pragma once

#include "Classes/core/Sounds.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PropertyList;
}

/// The options of this run: the sound switches, the music last asked for, and the player's language.
class StaticOptions {
public:
    /// Made on first use, with both switches off until the splash reads the stored ones.
    static StaticOptions& instance();
    /// Forgets everything. The application calls this when it shuts down.
    static void reset();

    /// From English literals to the player's.
    using Translations = std::map<std::string, std::string, std::less<>>;
    /// The pack's table of texts for a language, by its name in the pack; none for English.
    static std::optional<std::string_view> translationTableFor(std::string_view language);
    /// What such a table translates. A translation that asks for other values than its English is left out, since it
    /// is filled in like the English pattern.
    static Translations translationsIn(const engine::PropertyList& table);

    /// The Spanish for an English literal when the device speaks Spanish, else the literal. Screens use the global
    /// `translate` of Text.h.
    std::string translate(std::string_view english) const;

    bool soundOn = false;
    bool musicOn = false;
    /// What plays, or would play if the music were on.
    BackgroundMusic currentMusic = BackgroundMusic::Field;
    bool currentLoop = false;

private:
    Translations _translations;
};
