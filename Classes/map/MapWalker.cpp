/*
 * Moves the hero along a fixed list of positions. getMovementAnimationSequence merely writes the
 * steps down, so a caller can add to them before walk plays them. The index advances between
 * moves, and a walk that is cut short leaves it at the last position reached.
 */
#include "Classes/map/MapWalker.h"

#include "engine/action/Actions.h"

#include <algorithm>

using namespace engine;

MapWalker::MapWalker(std::string_view frame, const Action& gait, std::vector<Vec2> path, float pointsPerSecond)
    : Sprite(frame), _gait(forever(gait)), _path(std::move(path)), _pointsPerSecond(pointsPerSecond) {
    standAt(0);
    run(_gait);
}

void MapWalker::standAt(int pathIndex) {
    // Needs a path with at least one position.
    _pathIndex = std::clamp(pathIndex, 0, static_cast<int>(_path.size()) - 1);
    setPosition(_path[_pathIndex]);
}

std::vector<Action> MapWalker::getMovementAnimationSequence(int to) {
    std::vector<Action> actions;
    // Starts from where he really is, so a walk begun between two positions does not jump.
    Vec2 from = getPosition();
    for (int index = _pathIndex; index != to;) {
        index += index < to ? 1 : -1;
        // Unlike standAt, this does not clamp: `to` must lie on the path.
        const Vec2 next = _path[index];
        // A vertical move keeps the direction he faces.
        const Action turn = next.x == from.x ? Action{} : flipX(next.x < from.x);
        actions.push_back(sequence(turn, moveTo(distance(from, next) / _pointsPerSecond, next)));
        actions.push_back(call([this, index] { standAt(index); }));
        from = next;
    }
    return actions;
}

void MapWalker::walk(std::vector<Action> actions, float pace) {
    stopAllActions();
    // Stopping everything stopped the gait too. It runs outside the speed action, so the pace does
    // not hurry his frames.
    run(_gait);
    run(speed(pace, sequence(std::move(actions))));
}
