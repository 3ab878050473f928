/*
 * Swings a node to both sides of its resting place. A shake caught midway is first stopped and put
 * back, so that the place is read at rest.
 */
#include "Classes/ui/Shake.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr int kShakeTag = 10;
constexpr int kSwings = 3;
// Three swings of three moves plus the last return are ten moves of 0.05 s.
constexpr float kMoveSeconds = Shake::kSeconds / (3 * kSwings + 1);
constexpr Vec2 kReach{4, 0};

} // namespace

void Shake::start(Node& node) {
    if (node.hasAction(kShakeTag)) {
        node.stopActionByTag(kShakeTag);
        node.setPosition(_rest);
    }
    _rest = node.getPosition();
    const Action back = moveTo(kMoveSeconds, _rest);
    const Action swing = sequence(moveTo(kMoveSeconds, _rest + kReach), back, moveTo(kMoveSeconds, _rest - kReach));
    node.run(sequence(repeat(kSwings, swing), back), kShakeTag);
}
