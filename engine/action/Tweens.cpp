// Actions that change one node.

#include "engine/action/ActionScript.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Shows a change at a progress from 0 to 1, or beyond when an ease overshoots.
using Apply = std::function<void(Node&, float progress)>;
/// Reads the start values off the node.
using Prepare = std::function<Apply(Node&)>;
using Reverse = std::function<Action()>;

// Holds only the recipe for a change. Each begin() calls _prepare on the node as it stands then
// and gives the result to a new Change, so one action can run several times, each run with its own
// start values.
class Tween final : public ActionScript {
public:
    Tween(float seconds, Prepare prepare, Reverse reverse)
        : ActionScript(seconds), _prepare(std::move(prepare)), _reverse(std::move(reverse)) {}

    std::unique_ptr<Playback> begin(Node& node) const override {
        return std::make_unique<Change>(getDuration(), _prepare(node));
    }
    // Without a _reverse the action is its own reverse: a reversed moveTo still goes to the same
    // position.
    Action reversed(const Action& self) const override { return _reverse ? _reverse() : self; }

private:
    class Change final : public Playback {
    public:
        Change(double duration, Apply apply) : _duration(duration), _apply(std::move(apply)) {}

        void seek(Performer& performer, double seconds) override {
            // An action of no length would divide 0 by 0 here, so it does its work in finish()
            // alone.
            if (_duration > 0) _apply(performer.node, static_cast<float>(seconds / _duration));
        }
        // Applies exactly 1, so the end value is reached wherever the last step fell.
        void finish(Performer& performer) override { _apply(performer.node, 1); }

    private:
        double _duration;
        Apply _apply;
    };

    Prepare _prepare;
    Reverse _reverse;
};

Action change(float seconds, Prepare prepare, Reverse reverse = {}) {
    return Action(std::make_shared<Tween>(seconds, std::move(prepare), std::move(reverse)));
}

// For changes that need nothing read off the node: each run gets its own copy of `apply`.
Action withReverse(float seconds, Apply apply, Reverse reverse) {
    return change(
        seconds, [apply = std::move(apply)](Node&) { return apply; }, std::move(reverse));
}

// Not clamped: a progress of 1.1 lands a tenth beyond `to`, which lets an overshooting ease show.
Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// The clamp keeps an overshoot within a byte: from 200 to 255 at 1.2 gives 266, held at 255.
// Fractions are cut off, so 0 to 255 at 0.5 is 127.
std::uint8_t mixChannel(int from, int to, float progress) {
    return static_cast<std::uint8_t>(
        std::clamp(std::lerp(static_cast<float>(from), static_cast<float>(to), progress), 0.0f, 255.0f));
}

/// Follows a path of positions, carrying along whatever else moves the node meanwhile.
template <class Path>
Apply along(const Node& node, Path path) {
    // Whatever moved the node since `last` is added to `drift`. If this left it at 10 and
    // something else took it to 13, drift becomes 3, and a path that now says 12 puts it at 15.
    // Two moves at once therefore add up, and a move that was disturbed ends off its target by the
    // drift.
    return [path, last = node.getPosition(), drift = Vec2{}](Node& target, float progress) mutable {
        drift += target.getPosition() - last;
        last = path(progress) + drift;
        target.Node::setPosition(last);
    };
}

Apply jumping(const Node& node, Vec2 end, float height, int jumps) {
    return along(node, [start = node.getPosition(), end, height, jumps](float progress) {
        // `phase` runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) is a parabola
        // that is 0 at both ends and 1 in the middle. With 2 jumps, progress 0.25 gives phase 0.5
        // and the full height. At progress 1 the phase is back at 0, so the node lands on `end`.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return mix(start, end, progress) + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

// Unlike along(), this writes absolute values: of two scalings at once, the one applied last
// shows.
Apply scaling(const Node& node, Vec2 end) {
    return [start = Vec2{node.getScaleX(), node.getScaleY()}, end](Node& target, float progress) {
        const Vec2 scale = mix(start, end, progress);
        target.setScaleX(scale.x);
        target.setScaleY(scale.y);
    };
}

Apply rotating(float start, float end) {
    return [start, end](Node& target, float progress) { target.setRotation(std::lerp(start, end, progress)); };
}

Apply skewing(const Node& node, Vec2 end) {
    return [start = node.getSkew(), end](Node& target, float progress) { target.setSkew(mix(start, end, progress)); };
}

// The start is read when the action begins, so a fade out of a node at opacity 100 goes on from
// 100 instead of jumping to opaque.
Prepare fading(int end) {
    return [end](Node& node) -> Apply {
        return [start = node.getOpacity(), end](Node& target, float progress) {
            target.setOpacity(mixChannel(start, end, progress));
        };
    };
}

// The opposite action is built only when somebody asks for it. Built at once, each would build the
// other without end.
Action setVisibility(bool visible) {
    return withReverse(
        0, [visible](Node& node, float) { node.setVisible(visible); }, [visible] { return setVisibility(!visible); });
}

} // namespace

// The reverse hands `apply` the progress backwards, so its last call gets 0 where the forward one
// gets 1.
Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return withReverse(seconds, apply, [seconds, apply] {
        return tween(seconds, [apply](Node& node, float progress) { apply(node, 1 - progress); });
    });
}

Action delay(float seconds) {
    return withReverse(seconds, [](Node&, float) {}, {});
}

Action call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

// With no duration only finish() reaches the callback. There is no way to undo it, so a reversed
// sequence would get the same call again.
Action callWithNode(std::function<void(Node&)> callback) {
    return withReverse(0, [callback = std::move(callback)](Node& node, float) { callback(node); }, {});
}

Action removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

Action show() {
    return setVisibility(true);
}

Action hide() {
    return setVisibility(false);
}

// A move that is running at the same time takes this jump for drift and carries on from the new
// place.
Action placeAt(Vec2 position) {
    return callWithNode([position](Node& node) { node.Node::setPosition(position); });
}

Action flipX(bool flipped) {
    return callWithNode([flipped](Node& node) {
        // Nodes that are not sprites are left alone.
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedX(flipped);
    });
}

Action moveTo(float seconds, Vec2 position) {
    // With 0 jumps the phase stays 0, which leaves the straight line of jumping().
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, [=](Node& node) { return jumping(node, position, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The end is reckoned from where the node is when the action begins, so every repetition goes
    // further. The reverse negates the offset but keeps the height: it arcs the same way up.
    return change(
        seconds, [=](Node& node) { return jumping(node, node.getPosition() + offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action bezierTo(float seconds, Bezier curve) {
    return change(seconds, [curve](Node& node) {
        return along(node, [start = node.getPosition(), curve](float t) {
            const Vec2 middle = mix(curve.control1, curve.control2, t);
            // De Casteljau's construction of a cubic curve: three mixes of neighbouring points,
            // two of those, then one. `middle` is needed twice. The control points and the end are
            // positions, not offsets from the start.
            return mix(mix(mix(start, curve.control1, t), middle, t), mix(middle, mix(curve.control2, curve.end, t), t),
                       t);
        });
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return change(
        seconds,
        [=](Node& node) {
            // Multiplies the scale found at the start: factor 2 takes 1.5 to 3, and the reverse,
            // with factor 0.5, brings it back to 1.5.
            return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
        },
        [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        // Turns the shorter way by shifting the start by whole turns. From 350 to 10 the
        // difference of -340 has the remainder 20, so it turns from -10, which looks like 350, up
        // to exactly 10.
        return rotating(degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(
        seconds, [degrees](Node& node) { return rotating(node.getRotation(), node.getRotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action skewTo(float seconds, Vec2 degrees) {
    return change(seconds, [degrees](Node& node) { return skewing(node, degrees); });
}

Action skewBy(float seconds, Vec2 degrees) {
    return change(
        seconds, [degrees](Node& node) { return skewing(node, node.getSkew() + degrees); },
        [=] { return skewBy(seconds, -degrees); });
}

Action orbit(float seconds, float fromDegrees, float byDegrees, float tilt) {
    // The angles come from the arguments, not from the node: from 0 by 90 shows 45 halfway.
    return tween(seconds, [=](Node& node, float progress) { node.setTurn(fromDegrees + byDegrees * progress, tilt); });
}

Action fadeIn(float seconds) {
    return change(seconds, fading(kOpaque), [seconds] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return change(seconds, fading(kTransparent), [seconds] { return fadeIn(seconds); });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, fading(opacity));
}

Action tintTo(float seconds, Color color) {
    return change(seconds, [color](Node& node) -> Apply {
        return [start = node.getColor(), color](Node& target, float progress) {
            target.setColor({mixChannel(start.r, color.r, progress), mixChannel(start.g, color.g, progress),
                             mixChannel(start.b, color.b, progress)});
        };
    });
}

Action blink(float seconds, int times) {
    return change(seconds, [times](Node& node) -> Apply {
        return [wasVisible = node.isVisible(), times](Node& target, float progress) {
            // Each blink is a hidden half and then a shown half: with 2 blinks, progress 0.1 is
            // hidden and 0.3 is shown. At 1 the remainder would be 0 and leave the node hidden, so
            // the visibility found at the start is put back instead.
            target.setVisible(progress >= 1 ? wasVisible
                                            : std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action animate(Animation animation) {
    if (animation.frames.empty()) return {};
    // Shared, because the closures below are copied for each run and would copy all frames with
    // them.
    const auto shared = std::make_shared<const Animation>(std::move(animation));
    const auto showFrame = [shared](Node& node, float progress) {
        const int count = static_cast<int>(shared->frames.size());
        // Of 4 frames, progress 0.5 shows the one at index 2. Progress 1 would give index 4, and
        // an ease may go below 0, hence the clamp.
        const Frame& frame =
            shared->frames[std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1)];
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->getFrame() != frame) sprite->setFrame(frame);
    };
    return withReverse(shared->getDuration(), showFrame, [shared] {
        return animate({{shared->frames.rbegin(), shared->frames.rend()}, shared->secondsPerFrame});
    });
}

Action progressTo(float seconds, float percentage) {
    return change(seconds, [percentage](Node& node) -> Apply {
        // Looked up once per run; on a node that is no progress bar the action just takes its
        // time.
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, start = bar ? bar->getPercentage() : 0, percentage](Node&, float progress) {
            if (bar) bar->setPercentage(std::lerp(start, percentage, progress));
        };
    });
}

} // namespace engine
