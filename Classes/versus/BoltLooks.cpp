/*
 * Maps a spell and its strength to the frames, timings and sounds that stage its bolt. The data
 * sits in one constant table with a weak and a strong look per row, and the lookup picks the row
 * by type and then the look by strength. Nothing here changes at run time, so callers share the
 * same entries.
 */
#include "Classes/versus/BoltLooks.h"

#include <algorithm>

namespace {

using SpellType = MagicAttack::SpellType;
using enum BoltLook::Path;
using enum SoundEffect;

struct SpellRow {
    SpellType type;
    BoltLook weak;
    BoltLook strong;
};

// Builds a phase without frames, for strong looks whose charge is heard but not seen. The other
// fields keep their defaults.
constexpr BoltPhase onlySound(SoundEffect sound) {
    return {.sound = sound};
}

// clang-format off
constexpr SpellRow kSpells[] = {
    // The weak look, then the strong one: path, charge, travel and impact
    {SpellType::Hit,
     {Flight, {"fisico_0_%d.png", 0.06f}, {"fisico_1_%d.png", 0.09f, Hit}, {"fisico_2_%d.png", 0.09f}},
     {Flight, {"fisico_0_%d.png", 0.06f}, {"fisico_1_%d.png", 0.09f, Hit}, {"fisico_lvl2_2_%d.png", 0.06f}}},
    {SpellType::Spikes,
     {Flight, {"espinas_0_%d.png", 0.06f, SpikesWeak}, {"espinas_1_%d.png", 0.09f}, {"espinas_2_%d.png", 0.12f}},
     {Ground, {}, {"espinas_lvl2_%d.png", 0.07f, SpikesStrong}, {}}},
    {SpellType::Magma,
     {Flight, {}, {"lava_1_%d.png", 0.09f, MagmaRumble}, {"lava_2_%d.png", 0.12f}},
     {Ground, {}, {"lava_lvl2_%d.png", 0.09f}, {}}},
    {SpellType::Fire,
     {Flight, {"fuego_0_%d.png", 0.06f, FireCast, 4}, {"fuego_1_%d.png", 0.09f, {}, 3}, {"fuego_2_%d.png", 0.12f}},
     {Ground, onlySound(FireStrong), {"fuego_lvl2_%d.png", 0.09f}, {}}},
    {SpellType::Ice,
     {Flight, {}, {"hielo_1_%d.png", 0.09f, IceWeak, 3}, {"hielo_2_%d.png", 0.12f, IceImpact}},
     {Ground, {}, {"hielo_lvl2_%d.png", 0.09f, IceStrong}, {}}},
    {SpellType::Lighting,
     {Beam, {}, {"rayo_0_%d.png", 0.06f}, {"rayo_2_%d.png", 0.036f}},
     {Thunderbolt, {}, {"rayo_lvl2_%d.png", 0.06f, LightningStrong}, {}}},
    {SpellType::Ink,
     {Flight, {"tinta_0_%d.png", 0.08f}, {"tinta_1_%d.png", 0.08f, InkWeak}, {"tinta_2_%d.png", 0.12f}},
     {PulseFlight, {"tinta_lvl_2_0_%d.png", 0.3f}, {"tinta_lvl2_1_%d.png", 0.09f, InkStrong, 2},
      {"tinta_lvl2_2_%d.png", 0.1f}}},
    {SpellType::Poison,
     {Flight, {}, {"veneno_0_%d.png", 0.1f, PoisonWeak, 3}, {"veneno_1_%d.png", 0.12f}},
     {Ground, {}, {"veneno_lvl2_%d.png", 0.1f, PoisonStrong}, {}}},
    {SpellType::Light,
     {PulseFlight, {"Luz_0_%d.png", 0.06f, LightCast, 3}, {"Luz_1_%d.png", 0.09f, {}, 2}, {"Luz_2_%d.png", 0.08f}},
     {Ground, {"Luz_lvl2_0_%d.png", 0.06f, {}, 6}, {"Luz_lvl2_1_%d.png", 0.09f, LightStrong, 1}, {}}},
    {SpellType::Darkness,
     {PulseFlight, {"Sombra_0_%d.png", 0.06f, DarknessWeak, 3}, {"Sombra_1_%d.png", 0.09f, {}, 2},
      {"Sombra_2_%d.png", 0.08f}},
     {Darkness, onlySound(DarknessStrong), {}, {}}},
    {SpellType::Sand,
     {Flight, {"Arena_0_%d.png", 0.06f, {}, 4}, {"Arena_1_%d.png", 0.09f, SandWeak, 3}, {"Arena_2_%d.png", 0.12f}},
     {Ground, {}, {"Arena_%d.png", 0.09f, SandStrong}, {}}},
};
// clang-format on

const SpellRow& rowOf(SpellType type) {
    const SpellRow* row = std::ranges::find(kSpells, type, &SpellRow::type);
    // An unlisted type lands on the first row, so Hit has to stay at the top of the table; the
    // order of the other rows is free.
    return row == std::end(kSpells) ? kSpells[0] : *row;
}

} // namespace

// The reference points into the constant table, so it stays valid for the whole run and can be
// kept. Fire with strong set, for example, gives a Ground path with a charge that is sound alone
// and an empty impact.
const BoltLook& BoltLook::of(SpellType type, bool strong) {
    return strong ? rowOf(type).strong : rowOf(type).weak;
}
