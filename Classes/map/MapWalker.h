#pragma once

#include "engine/graphics/Sprite.h"

#include <vector>

/// The hero's marker on a map. He only ever moves along its path, and turns to face the way he goes.
class MapWalker final : public engine::Sprite {
public:
    /// `gait` is one round of his frames, which face right; he repeats it from the start, standing on the path's first
    /// position. `path` is in the parent's space.
    static MapWalker* create(std::string_view frame, const engine::Action& gait, std::vector<engine::Vec2> path,
                             float pointsPerSecond) {
        return engine::make<MapWalker>(frame, gait, std::move(path), pointsPerSecond);
    }
    MapWalker(std::string_view frame, const engine::Action& gait, std::vector<engine::Vec2> path,
              float pointsPerSecond);

    /// The position on the path that he reached last.
    int getPathIndex() const { return _pathIndex; }
    /// An index off the path counts as its nearer end.
    void standAt(int pathIndex);

    /// Two actions for each position after his own up to `to`: the move there, and the note that he has reached it.
    std::vector<engine::Action> getMovementAnimationSequence(int to);
    /// Drops whatever he was doing and goes through the actions, `pace` times as fast as they are written.
    void walk(std::vector<engine::Action> actions, float pace);
    /// Freezes his frames until the next walk.
    void stopGait() { stopAction(_gait); }

private:
    engine::Action _gait;
    std::vector<engine::Vec2> _path;
    float _pointsPerSecond;
    int _pathIndex = 0;
};
