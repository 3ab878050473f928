/*
 * Adds two sprites of the same frame as children and gives both to the band that `update` moves.
 */
#include "Classes/ui/CCParalax.h"

#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr int kBandZ = 1;

} // namespace

CCParalax::CCParalax(std::string_view frameName, Vec2 velocity)
    : _band{addChild(Sprite::create(frameName), kBandZ), addChild(Sprite::create(frameName), kBandZ), velocity} {
    scheduleUpdate();
}
