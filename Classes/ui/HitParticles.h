#pragma once

#include "engine/graphics/Sprite.h"

class Fighter;

// Both are children of the fighter they strike. Each flares up at a random moment, deals its damage once and goes;
// one that is removed before then deals none.

/// One flame of a critical fire spell.
class BurnParticle final : public engine::Sprite {
public:
    static BurnParticle* create(int damage, Fighter* fighter) { return engine::make<BurnParticle>(damage, fighter); }
    BurnParticle(int damage, Fighter* fighter);
};

/// One burst of a critical magma spell.
class ExplosionParticle final : public engine::Sprite {
public:
    static ExplosionParticle* create(int damage, Fighter* fighter, float extraDelay) {
        return engine::make<ExplosionParticle>(damage, fighter, extraDelay);
    }
    ExplosionParticle(int damage, Fighter* fighter, float extraDelay);
};
