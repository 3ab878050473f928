/*
 * Turns one row of a character table into all the actions and still frames that its fighter plays
 * in a duel. The constructor settles the row and a file name stem, loads the sheet, and composes
 * each animation from the stem, a suffix and a pace. Handles local to the constructor and to
 * loadDarkSide() hold the sheets while frames are looked up by name, so every lookup has to happen
 * there. A dark fighter also gets the pictures of its light self. concentrate() is the one part
 * put together later, because its length depends on the caller.
 */
#include "Classes/versus/FighterAnimations.h"

#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

using AvatarType = Ficha::AvatarType;

constexpr float kDefeatPace = 0.12f;
constexpr float kFrozenPace = 0.09f;
constexpr float kShieldPace = 0.07f;
constexpr float kLoopPace = 0.1f;
constexpr float kDarkSidePace = 0.08f;

/// How a character's frames are named, and the seconds that each is shown.
struct Character {
    // The stem of the frame files. A dark fighter's stem adds "_oscur" and the gender letter:
    // planta gives planta_oscura, cactus gives cactus_oscuro.
    const char* name;
    char gender; ///< The last letter of its adjectives.
    bool hovers;
    // Some paces serve twice: idle also times the tired frames and the hero's smile, and
    // celebration also times the hero's drink.
    float idle, cast, hurt, celebration, electrocuted;
    int openingFrames; ///< Of the concentration; the two frames after them are its loop.
    float opening;
};

// clang-format off
constexpr Character kCharacters[] = {
    //                        idle   cast   hurt   cheer  shock  opening
    {"Reradu",    'o', false, 0.15f, 0.12f, 0.06f, 0.08f, 0.10f, 3, 0.08f},
    {"jabali",    'o', false, 0.15f, 0.12f, 0.09f, 0.08f, 0.15f, 3, 0.08f},
    {"planta",    'a', false, 0.15f, 0.06f, 0.04f, 0.12f, 0.10f, 2, 0.10f},
    {"ray",       'o', true,  0.15f, 0.11f, 0.06f, 0.08f, 0.10f, 3, 0.08f},
    {"cangrejo",  'o', false, 0.10f, 0.08f, 0.09f, 0.08f, 0.10f, 1, 0.08f},
    {"pulpo",     'o', true,  0.15f, 0.12f, 0.07f, 0.15f, 0.10f, 2, 0.10f},
    {"cactus",    'o', false, 0.15f, 0.12f, 0.07f, 0.15f, 0.10f, 2, 0.10f},
    {"anubis",    'o', false, 0.15f, 0.12f, 0.07f, 0.15f, 0.10f, 3, 0.08f},
    {"vulcanito", 'o', false, 0.15f, 0.12f, 0.07f, 0.15f, 0.10f, 1, 0.08f},
    {"sombra",    'o', false, 0.15f, 0.12f, 0.07f, 0.15f, 0.10f, 1, 0.08f},
};
// clang-format on

Action play(const std::string& stem, float pace, int first = 0, int last = std::numeric_limits<int>::max()) {
    // Both ends are included, so 0 to 0 is a single frame. The defaults take all the frames there
    // are.
    return animate(pictures().getAnimation(stem + "_%d.png", pace, first, last));
}

Action morph() {
    // After four passes there and back, one more forward pass leaves the body on the last writhing
    // frame, from which the closing frames go on.
    const Action writhe = play("Morfing_1", kDarkSidePace);
    return sequence(play("Morfing_0", kDarkSidePace), repeat(4, sequence(writhe, writhe.reversed())), writhe,
                    play("Morfing_2", kDarkSidePace));
}

FighterAnimations::DarkSide loadDarkSide(AvatarType type, const std::string& name) {
    // The light character's sheet is needed here too, as the constructor has loaded only the dark
    // one.
    const Handle sheets = pictures().loadSheets({"quitar_sombra.plist", Ficha::avatarPlistFile(type, false)});
    const Frame down = pictures().getFrame(name + "_derrota_1.png");
    const Frame kneeling = pictures().getFrame(name + "_derrota_0.png");
    const Frame standing = pictures().getFrame(name + "_0.png");
    // The shroud's frames are split in three: 0 to 4 rise, 5 and 6 alternate ten times (10 x 2 x
    // 0.08 = 1.6 s), and 7 to 16 leave. The light fighter gets up by its defeat frames in reverse
    // order.
    return {
        .shroud = pictures().getFrame("Quitar_sombra_0.png"),
        .shroudRises = play("Quitar_sombra", kDarkSidePace, 0, 4),
        .shroudLeaves = sequence(repeat(10, play("Quitar_sombra", kDarkSidePace, 5, 6)),
                                 play("Quitar_sombra", kDarkSidePace, 7, 16)),
        .lightDefeatFrame = down,
        .lightAppearFrame = pictures().getFrame(name + "_aparece_0.png"),
        .lightRises = animate({{down, kneeling, standing}, kDefeatPace}),
        .lightCelebration = sequence(delay(0.6f), play(name + "_celebracion", kDarkSidePace)),
        .morph = type == AvatarType::Reradu ? morph() : Action(),
    };
}

} // namespace

FighterAnimations::FighterAnimations(AvatarType type, bool dark) {
    // A type beyond either end becomes the nearest character, so the index below stays within the
    // table.
    type = std::clamp(type, AvatarType::Reradu, AvatarType::Ziroru);
    // The rows must keep the order of the enum, and a new character needs its row at the matching
    // place.
    const Character& character = kCharacters[static_cast<int>(type) - 1];
    const std::string name = character.name;
    // Ziroru is all shadow, and has one set of pictures.
    const std::string prefix = dark && type != AvatarType::Ziroru ? name + "_oscur" + character.gender : name;
    const Handle sheet = pictures().loadSheet(Ficha::avatarPlistFile(type, dark));

    firstFrame = pictures().getFrame(prefix + "_0.png");
    groundShadow = pictures().getFrame("sombra.png");
    hovers = character.hovers;

    // With 3 opening frames, the opening plays frames 0 to 2 and the loop frames 3 and 4.
    const int loopStart = character.openingFrames;
    idle = play(prefix, character.idle);
    tired = play(prefix + "_cansad" + character.gender, character.idle);
    cast = play(prefix + "_bola", character.cast);
    concentrationOpening = play(prefix + "_concentrado", character.opening, 0, loopStart - 1);
    concentrationLoop = play(prefix + "_concentrado", kLoopPace, loopStart, loopStart + 1);
    shield = play(prefix + "_escudo", kShieldPace);
    hurt = play(prefix + "_impacto", character.hurt);
    frozen = play(prefix + "_congelad" + character.gender, kFrozenPace);
    electrocuted = play(prefix + "_impacto_rayo", character.electrocuted);
    celebration = play(prefix + "_celebracion", character.celebration);
    // The first frame is shown, held for three more beats and then played again with the rest, so
    // the blow's pose lasts 0.12 + 0.36 + 0.12 = 0.6 s.
    defeat = sequence(play(prefix + "_derrota", kDefeatPace, 0, 0), delay(3 * kDefeatPace),
                      play(prefix + "_derrota", kDefeatPace));

    const bool isHero = type == AvatarType::Reradu;
    faceOff = isHero ? play(prefix + "_enfrenta", kShieldPace) : shield;
    smile = isHero ? play(prefix + "_sonrie", character.idle) : celebration;
    drink = isHero ? play(prefix + "_bebe", character.celebration) : celebration;

    // Stays empty for a light fighter, so test it before use.
    if (dark) darkSide = loadDarkSide(type, name);
}

// Three rounds give opening, loop, beat, loop, beat, loop, and the opening backwards. `rounds`
// must be at least 1: the first loop is played regardless, and 0 would ask for -1 repeats.
Action FighterAnimations::concentrate(int rounds, const Action& beat) const {
    return sequence(concentrationOpening, concentrationLoop, repeat(rounds - 1, sequence(beat, concentrationLoop)),
                    concentrationOpening.reversed());
}
