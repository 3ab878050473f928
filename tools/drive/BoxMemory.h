#pragma once

#include "engine/base/Object.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

class PhysicsBox;

/// What an attentive player knows of the boxes: the content of each one seen open, and nothing of the others.
class BoxMemory {
public:
    /// Call it every step in which the player can see. It notes the boxes that show their content.
    void watch(std::span<PhysicsBox* const> boxes);
    std::optional<int> contentOf(const PhysicsBox* box) const;

    // Choosing among boxes within reach. Each answers null when there is none.

    /// Another box that is known to hold the same.
    PhysicsBox* findPartner(const PhysicsBox* box, std::span<PhysicsBox* const> among) const;
    /// One box of a known pair.
    PhysicsBox* findPair(std::span<PhysicsBox* const> among) const;
    PhysicsBox* findUnknown(std::span<PhysicsBox* const> among) const;

private:
    std::vector<std::pair<engine::Weak<PhysicsBox>, int>> _seen;
};
