#pragma once

#include "Classes/core/SoundUtils.h"
#include "engine/scene/Node.h"

/// A sound that lasts only while this node is on screen, so that a loop falls silent with the spell it belongs to.
class SpellSound final : public engine::Node {
public:
    static SpellSound* create(SoundEffect effect) { return engine::make<SpellSound>(effect); }
    explicit SpellSound(SoundEffect effect) : _effect(effect) {}

protected:
    void onEnter() override { _id = SoundUtils::playEffect(_effect); }
    void onExit() override { SoundUtils::stopEffect(_id); }

private:
    SoundEffect _effect;
    int _id = SoundUtils::kNotPlaying;
};
