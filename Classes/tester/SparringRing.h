#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/ui/CCSequenceListener.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class Picker;
class VersusAvatar;

/// The test scene's versus mode: Reradu faces any character, with any spell at any level and no life at stake.
class SparringRing final : public engine::Layer, public CCSequenceListener {
public:
    /// The steps of freeing the right fighter from its shadow.
    enum class Sequence { SpellGathered = 1, ShadowGone = 2, SpellEnded = 3 };

    /// The character picker goes at `pickerPlace`, and `cast` is called for a touch on the spell or on its level.
    static SparringRing* create(engine::Vec2 pickerPlace, std::function<void()> cast) {
        return engine::make<SparringRing>(pickerPlace, std::move(cast));
    }
    SparringRing(engine::Vec2 pickerPlace, std::function<void()> cast);

    // The choices. One past either end comes back in at the other.
    /// Both fighters are made anew.
    void setAvatar(Ficha::AvatarType type);
    void setSpellType(MagicAttack::SpellType type);
    void setSpellLevel(int level);
    void touchBegan(const engine::Touch& touch);

    // What the fighters do
    void faceOff();
    /// The right fighter raises a shield; any other spell is cast at it.
    void attack();
    void winAndLose();
    void sequenceEnded(int sequence, int step) override;

private:
    void switchSide();
    VersusAvatar* addFighter(Ficha::AvatarType type, bool darkSide, bool onRight);

    std::vector<engine::Handle> _sheets;
    std::function<void()> _cast;
    Picker* _avatarPicker;
    Picker* _spellPicker;
    Picker* _levelPicker;
    engine::Label* _shadowLabel;
    VersusAvatar* _leftFighter = nullptr;
    VersusAvatar* _rightFighter = nullptr;

    Ficha::AvatarType _avatarType = Ficha::AvatarType::Reradu;
    MagicAttack::SpellType _spellType = MagicAttack::SpellType::Hit;
    int _spellLevel = 0;
    bool _shadow = false;
};
