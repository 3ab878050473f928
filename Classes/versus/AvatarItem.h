#pragma once

#include "Classes/core/Ficha.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One character's card in the versus selector: its portrait and level, or a question mark while it is locked.
class AvatarItem final : public engine::Node {
public:
    static constexpr float kTurnSeconds = 0.5f;

    static AvatarItem* create(Ficha::AvatarType type) { return engine::make<AvatarItem>(type); }
    explicit AvatarItem(Ficha::AvatarType type);

    /// The bouncing arrow of a level-up that waits to be applied.
    static engine::Sprite* addLevelUpIcon(Node& parent, float x);

    Ficha::AvatarType getType() const { return _type; }
    bool isDark() const { return _dark; }
    /// Whether the player owns the character on the side shown. The hero's dark side is won by beating Ziroru.
    bool isAvailable() const;
    /// The player's own sheet of this character; null when not owned.
    std::shared_ptr<Ficha> getSheet() const;

    /// Turns the card over. Whoever calls it calls `showSide` half-way, when the card is seen edge on.
    void turn();
    void showSide(bool dark);
    /// Reads the level and the waiting level-up from the sheet again.
    void refresh();

private:
    Ficha::AvatarType _type;
    bool _dark = false;
    engine::Sprite* _picture;
    engine::Label* _level;
    Node* _levelPlate = nullptr;
    engine::Sprite* _levelUpIcon = nullptr;
};
