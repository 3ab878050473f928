#pragma once

#include "engine/scene/Node.h"

class b2Body;

/// A piece of a level or a duel, which may be linked to a body of the physics world.
class Entity : public engine::Node {
public:
    enum class EntityType { None = 0, Box = 1, TopLine = 2, Container = 3, Companion = 5, BoxContent = 6 };

    EntityType getEntityType() const { return _entityType; }
    void setEntityType(EntityType type) { _entityType = type; }

    /// The body belongs to its world, and its user data points back here. Null undoes the link.
    void setPhysicsBody(b2Body* body);
    b2Body* getPhysicsBody() const { return _body; }

private:
    EntityType _entityType = EntityType::None;
    b2Body* _body = nullptr;
};
