/*
 * Keeps a running life total for one player from the engine's effects.
 */
#include "Classes/online/LifeCount.h"

#include "Classes/core/Saturate.h"
#include "Classes/versus/CombatRules.h"

void LifeCount::follow(int player, PlayerInterface::EngineEffect effect, int element) {
    using enum PlayerInterface::EngineEffect;
    // Stands before the player test because a restart refills the life whichever player it names.
    if (effect == Restarted) _life = _fullLife;
    if (player != _player) return;
    if (effect == LifeChanged) change(element);
    if (effect == ItemUsed) change(combat::healing(static_cast<ItemData::Items>(element), _fullLife));
}

void LifeCount::change(int amount) {
    // The 64-bit sum cannot overflow before it is narrowed and capped.
    _life = std::min(saturate(std::int64_t{_life} + amount), _fullLife);
}
