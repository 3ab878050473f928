#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <functional>
#include <vector>

// The vocabulary of animations, made to read like a storyboard:
//
//     banner->run(sequence(moveTo(0.2f, centre), delay(2.1f), moveTo(0.2f, offstage), removeSelf()));
//
// Times are in seconds. Whatever changes a value reads its start value when it begins.
namespace engine {

class Node;
struct Animation;

// Composition

Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, Action second, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}
/// All at once; it lasts as long as the longest.
Action together(std::vector<Action> parts);
template <class... More>
Action together(Action first, Action second, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}
Action repeat(int times, Action action);
Action forever(Action action);
/// Plays `factor` times as fast, waits included.
Action speed(float factor, Action action);
Action delay(float seconds);

// Instants

/// The callback may use the node that runs it and that node's ancestors; for anything else name an owner.
Action call(std::function<void()> callback);
/// Skipped when the owner has gone. The callback is a lambda or one of the owner's member functions.
template <class Owner, class Callback>
Action call(Owner* owner, Callback callback) {
    return call([weak = Weak<Owner>(owner), callback] {
        if (!weak) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            (weak.get()->*callback)();
        } else {
            callback();
        }
    });
}
/// Calls back with the node that runs the action.
Action callWithNode(std::function<void(Node&)> callback);
Action removeSelf();
Action show();
Action hide();
Action placeAt(Vec2 position);
/// For sprites.
Action flipX(bool flipped);

// Movement. Moves that run at once on one node add up.

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);

/// A cubic curve that starts where the node stands; all three points are in the parent's space.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
Action bezierTo(float seconds, Bezier curve);

// Shape

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Takes the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, Vec2 degrees);
Action skewBy(float seconds, Vec2 degrees);
/// Turns the node like a card, from `fromDegrees` through `byDegrees`, about an axis that leans by `tilt`.
Action orbit(float seconds, float fromDegrees, float byDegrees, float tilt);

// Appearance

Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
/// For sprites: shows the frames one after another and leaves the last one showing.
Action animate(Animation animation);
/// For progress bars.
Action progressTo(float seconds, float percentage);

/// Anything else: calls back every step with the progress from 0 to exactly 1.
Action tween(float seconds, std::function<void(Node&, float progress)> apply);

// Eases

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action exponentialIn(Action action);
Action exponentialOut(Action action);
Action exponentialInOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action elasticIn(Action action, float period = 0.3f);
Action elasticOut(Action action, float period = 0.3f);
Action elasticInOut(Action action, float period = 0.3f);
Action bounceOut(Action action);

} // namespace engine
