/*
 * Links an entity and its body both ways, undoing the old link first.
 */
#include "Classes/core/Entity.h"

#include <box2d/b2_body.h>

void Entity::setPhysicsBody(b2Body* body) {
    // Clearing before setting means that passing the same body again still leaves it linked.
    if (_body) _body->GetUserData().pointer = 0;
    _body = body;
    if (_body) _body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}
