/*
 * Turns the numbers of effects and music into file paths and hands them to the audio engine. A
 * number outside its table gives an empty path, which the callers take as nothing to load or play.
 * Effects start only while the sound switch is on. Music goes through a SoundFade, and the piece
 * last asked for is kept in StaticOptions, from where the music switch starts it again.
 */
#include "Classes/core/SoundUtils.h"

#include "Classes/core/SoundFade.h"
#include "Classes/core/StaticOptions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <span>

using namespace engine;

namespace {

using enum SoundEffect;

// The value of a SoundEffect is the index here, so the order must follow the enumeration. The
// names at the line ends are mere comments that nothing checks: an entry put in the wrong place
// shifts the sounds of all that follow. Index 0 gives "efectos/Lanzar fuego.aac".
constexpr const char* kEffectFiles[] = {
    "Lanzar fuego.aac",           // FireCast
    "fuego_n2n3.aac",             // FireStrong
    "gafas_rayos_x.mp3",          // XRayHum
    "Lanzar_magia_Luz.mp3",       // LightCast
    "SpriteButton_click.aac",     // ButtonClick
    "Pitido_flash_blanco.aac",    // WhiteFlash
    "Fisico n1n2.aac",            // Hit
    "Burbujas_veneno.aac",        // PoisonBubbles
    "Lava n1n2.mp3",              // MagmaRumble
    "Beber_pocion.aac",           // DrinkPotion
    "entrada_dovuzezu.aac",       // GuideEnters
    "Hielo_critico.aac",          // IceCritical
    "Oscuridad_n2n3.aac",         // DarknessStrong
    "cast_escudo.aac",            // ShieldCast
    "impacto_en_escudo.aac",      // ShieldHit
    "romper_escudo.aac",          // ShieldBreak
    "trampa_de_vida.aac",         // LifeTrap
    "ouch_avatar.aac",            // Ouch
    "explosion.aac",              // Explosion
    "Oscuridad_n1n2.aac",         // DarknessWeak
    "Veneno_n2n3.aac",            // PoisonStrong
    "Veneno_n1n2.aac",            // PoisonWeak
    "comprar.aac",                // Purchase
    "contenedor_completo.aac",    // ContainerFull
    "open.aac",                   // BoxOpen
    "conejo_alegre.aac",          // CompanionPleased
    "conejo_negacion.aac",        // CompanionRefuses
    "digital_beep.aac",           // TimeBeep
    "conejo_game_over.aac",       // CompanionGameOver
    "sphere_button.aac",          // SphereButton
    "limpiar_cristal_trampa.aac", // WipeDirt
    "coin_v2.aac",                // Coin
    "tap.aac",                    // BoxContact
    "combo_pair_success.aac",     // ComboPair
    "piedras_explotan.aac",       // BoxExplodes
    "bonus_vida.aac",             // LifeBonus
    "bonus_tiempo.aac",           // TimeBonus
    "trampa_tiempo.aac",          // TimeTrap
    "electricidad_n1.aac",        // LightningWeak
    "electricidad_n2.aac",        // LightningMedium
    "electricidad_n3n4.aac",      // LightningStrong
    "luz_n3n4.aac",               // LightStrong
    "tinta_n3n4.aac",             // InkStrong
    "impacto_hielo_n1n2.aac",     // IceImpact
    "tinta_n1n2.aac",             // InkWeak
    "arena_n1n2.aac",             // SandWeak
    "arena_n3n4.aac",             // SandStrong
    "spikes_n1n2.aac",            // SpikesWeak
    "spikes_n3n4.aac",            // SpikesStrong
    "ice_n1n2.aac",               // IceWeak
    "ice_n3n4.aac",               // IceStrong
    "chicken-imitation.aac",      // Bird
    "running_out_of_time.aac",    // RunningOutOfTime
    "hartbeat.aac",               // Heartbeat
    "text_slam_effect.aac",       // TextSlam
    "levelup.aac",                // LevelUp
    "not_enough.aac",             // NotEnough
    "levelup_spell.aac",          // SpellLevelUp
    "map_smoke.aac",              // MapSmoke
    "earn_star.aac",              // StarEarned
};

// Indexed by the value of BackgroundMusic. The first twelve entries also stand for worlds 0 to 11,
// because startWorldMusic casts the world's number straight to the enumeration, so their order
// must follow the worlds too.
constexpr const char* kMusicFiles[] = {
    "FunnyTale_120bpm.aac",                 // Field
    "Angevin B.aac",                        // Swamp
    "Dreamy Flashback.aac",                 // Forest
    "Beachfront Celebration.aac",           // Beach
    "Savannah Sketch.aac",                  // Sea
    "Whiskey on the Mississippi.aac",       // Moor
    "Vadodora Chill Mix.aac",               // Desert
    "after_the_apocalypse_120bpm.aac",      // Volcano
    "I4_D_70_t.aac",                        // Dungeon
    "Dark_Hunger_190bpm_baseD.aac",         // Hall
    "Endeavour_110bpm_baseA.aac",           // Chambers
    "racing_clouds_130bpm_baseD.aac",       // Battlement
    "Slow Ska Game Loop.aac",               // VersusSelector
    "MyFriendHarvey_120bpm-recortado.aac",  // WorldMap
    "Ishikari Lore_recortado.aac",          // Shop
    "Movement Proposition_normalizado.aac", // Duel
    "score_count_loop.mp3",                 // ScoreCount
    "Carefree.aac",                         // RestingArea
    "Hitman.aac",                           // CastleMap
    "Ishikari Lore_recortado.aac",          // Tutorial
    "Discovery Hit.aac",                    // Discovery
    "Our Story Begins.aac",                 // RewardScroll
    "perder.aac",                           // GameOver
    "transicion_castillo.aac",              // CastleArrival
    "Not As It Seems.aac",                  // Title
    "Arcadia.aac",                          // Ending
};

// These loop even when the caller passes false for `loop`. Whoever plays one must keep its id to
// stop it, or else leave that to stopAllEffect.
constexpr SoundEffect kAlwaysLooping[] = {XRayHum, LightCast, PoisonBubbles, MagmaRumble};

// No effect stands both here and in kAdventureEffects or a list of effectsOf, so unloading one
// group leaves the others loaded. Keep it so when adding one, as nothing here counts who still
// needs a file.
constexpr SoundEffect kCommonEffects[] = {DrinkPotion, Ouch, BoxOpen, BoxContact, ComboPair, BoxExplodes, Heartbeat};

constexpr SoundEffect kAdventureEffects[] = {
    XRayHum,  LifeTrap,  ContainerFull, CompanionPleased, CompanionRefuses, TimeBeep,  CompanionGameOver,
    WipeDirt, LifeBonus, TimeBonus,     TimeTrap,         RunningOutOfTime, Explosion, Coin,
};

constexpr int kTutorialWorld = -1;

std::vector<SoundEffect> effectsOf(MagicAttack::SpellType spell) {
    using Spell = MagicAttack::SpellType;
    switch (spell) {
        case Spell::Hit: return {Hit};
        case Spell::Spikes: return {SpikesWeak, SpikesStrong};
        case Spell::Magma: return {MagmaRumble};
        case Spell::Fire: return {FireCast, FireStrong};
        case Spell::Ice: return {IceCritical, IceImpact, IceWeak, IceStrong};
        case Spell::Lighting: return {LightningWeak, LightningMedium, LightningStrong};
        case Spell::Shield: return {ShieldCast, ShieldHit, ShieldBreak};
        case Spell::Ink: return {InkWeak, InkStrong};
        case Spell::Poison: return {PoisonBubbles, PoisonWeak, PoisonStrong};
        case Spell::Light: return {LightCast, LightStrong, WhiteFlash};
        case Spell::Darkness: return {DarknessWeak, DarknessStrong};
        case Spell::Sand: return {SandWeak, SandStrong};
    }
    // A value that no case names has no effects, so preloading and unloading it do nothing.
    return {};
}

// The number is unsigned, so one comparison covers both ends: an enumerator of -1 arrives as the
// greatest std::size_t and fails it like any number past the end. The folder is taken by value
// because the file name is appended to it.
std::string pathOf(std::string folder, std::span<const char* const> files, std::size_t number) {
    return number < files.size() ? folder.append(files[number]) : "";
}

void preloadEffects(std::span<const SoundEffect> effects) {
    for (const SoundEffect effect : effects) {
        if (const std::string file = SoundUtils::getEffectFileName(effect); !file.empty()) audio().preloadEffect(file);
    }
}

} // namespace

std::string SoundUtils::getEffectFileName(SoundEffect effect) {
    return pathOf("efectos/", kEffectFiles, static_cast<std::size_t>(effect));
}

std::string SoundUtils::getMusicFileName(BackgroundMusic music) {
    return pathOf("canciones/", kMusicFiles, static_cast<std::size_t>(music));
}

int SoundUtils::playEffect(SoundEffect effect, bool loop) {
    const std::string file = getEffectFileName(effect);
    // The switch is read only when an effect starts. One that already plays is not stopped from
    // here when the sound is turned off.
    if (!StaticOptions::instance().soundOn || file.empty()) return kNotPlaying;
    return audio().playEffect(file, loop || std::ranges::count(kAlwaysLooping, effect) > 0);
}

Handle SoundUtils::playLoop(SoundEffect effect) {
    // The effect starts now, while the handle is being made, and its id is kept for the stop. With
    // the sound off that id is kNotPlaying, and dropping the handle passes it on to the engine.
    return Handle([id = playEffect(effect, true)] { stopEffect(id); });
}

void SoundUtils::stopEffect(int id) {
    audio().stopEffect(id);
}

void SoundUtils::stopAllEffect() {
    // This also ends loops whose handles are still held. Dropping such a handle later still calls
    // stopEffect with its old id.
    audio().stopAllEffects();
}

void SoundUtils::preloadCommonEffect() {
    preloadEffects(kCommonEffects);
}

void SoundUtils::unloadCommonEffect() {
    unload(kCommonEffects);
}

void SoundUtils::preloadAdventureEffect() {
    preloadEffects(kAdventureEffects);
}

void SoundUtils::unloadAdventureEffect() {
    unload(kAdventureEffects);
}

void SoundUtils::preloadSpellsEffect(MagicAttack::SpellType spell) {
    preloadEffects(effectsOf(spell));
}

void SoundUtils::unloadSpellsEffect(MagicAttack::SpellType spell) {
    unload(effectsOf(spell));
}

Handle SoundUtils::holdSpellEffects(MagicAttack::SpellType spell) {
    preloadSpellsEffect(spell);
    // The holders of a spell are not counted here: with two handles for the same spell, the first
    // to be dropped already asks the engine to unload its effects.
    return Handle([spell] { unloadSpellsEffect(spell); });
}

void SoundUtils::preload(std::vector<SoundEffect>& loaded, SoundEffect effect) {
    // Lends the single parameter as a span of length one, so that no list has to be built.
    preloadEffects({&effect, 1});
    // Noted without looking for duplicates: an effect preloaded twice is also unloaded twice.
    loaded.push_back(effect);
}

// Taking a span lets the fixed tables and a caller's vector share this loop. The caller's list is
// not emptied, so it must be cleared before it is used again.
void SoundUtils::unload(std::span<const SoundEffect> effects) {
    for (const SoundEffect effect : effects) {
        if (const std::string file = getEffectFileName(effect); !file.empty()) audio().unloadEffect(file);
    }
}

void SoundUtils::preloadMusic(BackgroundMusic music) {
    // Does not ask for the music switch, so a piece can be loaded ahead while the music is off.
    if (const std::string file = getMusicFileName(music); !file.empty()) audio().preloadMusic(file);
}

void SoundUtils::startBackgroundMusic(BackgroundMusic music, Node* node, bool loop) {
    StaticOptions& options = StaticOptions::instance();
    // Noted before any check, so that a request made while the music is off is not lost. Asking
    // for Shop then plays nothing, but turning the music on later starts Shop with the same loop
    // setting.
    options.currentMusic = music;
    options.currentLoop = loop;
    const std::string file = getMusicFileName(music);
    // The fade's steps are actions of the node, so without a node the request is only noted.
    if (options.musicOn && node && !file.empty()) SoundFade::create(file, loop)->runOn(*node);
}

void SoundUtils::startWorldMusic(int world, Node* node, bool loop) {
    if (world == kTutorialWorld) {
        startBackgroundMusic(BackgroundMusic::Tutorial, node, loop);
    } else if (world >= 0 && world <= static_cast<int>(BackgroundMusic::Battlement)) {
        // World 0 is the first entry of kMusicFiles and world 11 is Battlement, the twelfth. World
        // 12 would reach VersusSelector, which belongs to no world, so the range ends before it.
        startBackgroundMusic(static_cast<BackgroundMusic>(world), node, loop);
    }
}

void SoundUtils::enableBackgroundMusic(bool on, Node* node) {
    StaticOptions& options = StaticOptions::instance();
    // Must be set before the music is started below, because startBackgroundMusic reads the switch
    // and would otherwise only note the request.
    options.musicOn = on;
    if (on) {
        startBackgroundMusic(options.currentMusic, node, options.currentLoop);
    } else {
        stopBackgroundMusic();
    }
}

void SoundUtils::stopBackgroundMusic() {
    // Stopping alone would not do: a fade still under way could reach its step that plays the new
    // file and start music again. The piece last asked for stays noted in StaticOptions.
    SoundFade::cancel();
    audio().stopMusic();
}

void SoundUtils::pauseBackgroundMusic() {
    // Neither the switch nor a fade under way is touched, so the steps of a running fade are not
    // cancelled by a pause.
    audio().pauseMusic();
}

void SoundUtils::resumeBackgroundMusic() {
    audio().resumeMusic();
}
