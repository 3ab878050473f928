#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

class CCLabelTTFShadowed;
class CCSequenceListener;
class Reward;

/// The meeting with a world's freed character and the three rewards for it. On entering the screen it grants them,
/// marks the world's lock as beaten and saves both at once, so closing it early loses nothing.
class RewardScroll final : public engine::ColorLayer, public SpriteButtonListener {
public:
    /// The listener, which may be null, hears the sequence finish when the scroll closes.
    static RewardScroll* create(Ficha::AvatarType freedType, int sequence, CCSequenceListener* listener, int world) {
        return engine::make<RewardScroll>(freedType, sequence, listener, world);
    }
    RewardScroll(Ficha::AvatarType freedType, int sequence, CCSequenceListener* listener, int world);

    void doAction(SpriteButton* button) override;
};
