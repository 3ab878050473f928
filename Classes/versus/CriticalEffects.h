#pragma once

#include "Classes/core/MagicAttack.h"
#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Id.h"
#include "engine/base/Object.h"

#include <vector>

namespace engine {
class Node;
}
class VersusAvatar;

/// What critical hits do to one fighter after their impact: extra hits, burns, poison, frost, blindness and the rest.
class CriticalEffects {
public:
    static constexpr engine::Color kBurnTint{223, 82, 18};
    static constexpr engine::Color kPoisonTint{66, 255, 66};

    explicit CriticalEffects(VersusAvatar& victim) : _victim(victim) {}

    /// Starts whatever goes on around the fighter, and answers what its body plays meanwhile.
    engine::Action start(MagicAttack::SpellType type, int level, bool local);
    /// Ends every effect at once, with its pictures, its sound and the damage it had still to deal.
    void endAll();

private:
    struct Strength;
    struct Blindness;

    engine::Action hitAgain(const Strength& strength);
    engine::Action impale(const Strength& strength);
    engine::Action strikeWith(engine::Node* picture, const engine::Action& frames, int damage);
    engine::Action spatterLava(const Strength& strength);
    engine::Action setOnFire(const Strength& strength);
    engine::Action freeze(const Strength& strength);
    engine::Action electrocute(const Strength& strength);
    engine::Action poison(const Strength& strength);
    engine::Action blind(const Blindness& look, const Strength& strength, bool local);
    void coverScreen(const Blindness& look, float seconds, engine::Node* glow);
    engine::Action makeSeaSick(const Strength& strength);

    engine::Action blindStop();
    /// Shows a node on `parent` for no longer than the fight lasts.
    void show(engine::Node* effect, engine::Node& parent, engine::Id z);

    VersusAvatar& _victim;
    std::vector<engine::Weak<engine::Node>> _running;
    engine::Weak<engine::Node> _sand;
};
