#pragma once

#include "engine/scene/Layer.h"

/// The last map of the adventure: nine fights on the way up the castle.
class CastleMap final : public engine::Layer {
public:
    static engine::Scene* scene();
};
