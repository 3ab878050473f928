#pragma once

#include "engine/scene/Node.h"

#include <map>

/// The row of badges under a life glass: one for each kind of potion drunk, counting from the second on. It hangs
/// down and to the right from its position.
class PotionBadges final : public engine::Node {
public:
    static PotionBadges* create() { return engine::make<PotionBadges>(); }
    PotionBadges() { setCascadeOpacity(true); }

    void addBadge(std::string_view picture, engine::Id kind);
    /// Takes the badges away but leaves their places taken.
    void removeBadges() { removeAllChildren(); }
    void reset();

private:
    std::map<int, int> _drunk;
};
