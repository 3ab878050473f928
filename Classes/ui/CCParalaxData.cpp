/*
 * Passes the base class two x limits, worked out from the first picture's width and the direction
 * of travel.
 */
#include "Classes/ui/CCParalaxData.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;

CCParalaxData::CCParalaxData(Node* first, Node* second, Vec2 velocity)
    : ParalaxData(first, second, velocity, velocity.x < 0 ? 0 : screenWidth() - first->getWidth() / 2,
                  screenWidth() + first->getWidth() / 2) {}
