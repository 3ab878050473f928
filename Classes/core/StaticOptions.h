#pragma once

#include "Classes/core/Sounds.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The options of this run: the sound switches, the music last asked for, and the player's language.
class StaticOptions {
public:
    /// Made on first use, with both switches off until the splash reads the stored ones.
    static StaticOptions& instance();
    /// Forgets everything. The application calls this when it shuts down.
    static void reset();

    /// The Spanish for an English literal when the device speaks Spanish, else the literal. Screens use the global
    /// `translate` of Text.h.
    std::string translate(std::string_view english) const;

    bool soundOn = false;
    bool musicOn = false;
    /// What plays, or would play if the music were on.
    BackgroundMusic currentMusic = BackgroundMusic::Field;
    bool currentLoop = false;

private:
    void loadTranslations(std::string_view file);

    std::map<std::string, std::string, std::less<>> _translations;
};
