#pragma once

#include "Classes/core/Ficha.h"
#include "engine/action/Action.h"
#include "engine/graphics/SpriteFrame.h"

#include <optional>

/// Everything that one character's body can play in a duel. It keeps the frames, so no sheet need stay loaded.
struct FighterAnimations {
    /// What only a dark fighter needs: the shadow leaving it, and the light character that is left.
    struct DarkSide {
        engine::Frame shroud;
        engine::Action shroudRises;
        engine::Action shroudLeaves;
        engine::Frame lightDefeatFrame;
        engine::Frame lightAppearFrame;
        engine::Action lightRises;
        engine::Action lightCelebration;
        engine::Action morph; ///< Dark Reradu only: it turns into Ziroru.
    };

    FighterAnimations(Ficha::AvatarType type, bool dark);

    /// The gathering of a strong spell; `beat` comes before each round of its loop but the first.
    engine::Action concentrate(int rounds, const engine::Action& beat = {}) const;

    engine::Frame firstFrame;
    engine::Frame groundShadow;
    bool hovers = false;

    // One pass of the frames each
    engine::Action idle;
    engine::Action tired;
    engine::Action cast;
    engine::Action concentrationOpening;
    engine::Action concentrationLoop;
    engine::Action shield;
    engine::Action hurt;
    engine::Action frozen;
    engine::Action electrocuted;
    engine::Action defeat;
    engine::Action celebration;

    // The tutorial's. Only the hero has frames for them: the others make do with their guard and their celebration.
    engine::Action faceOff;
    engine::Action smile;
    engine::Action drink;

    std::optional<DarkSide> darkSide;
};
