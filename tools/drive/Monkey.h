#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <string_view>

class ScriptedPlayer;

/// A player who does anything at all: taps what is in view or anywhere, strokes, uses two fingers at once, turns the
/// mouse wheel, presses back, types odd names, and sends the game to the background and brings it back. The same seed
/// on the same screen does the same.
///
/// It draws from a source of its own, so that the game's chances are the same with it as without.
class Monkey {
public:
    /// How long leaving a screen may take, in game seconds, before the screen counts as a trap.
    static constexpr float kPatienceToLeave = 300;
    /// How long it plays from a screen before it tries to leave.
    static constexpr float kSecondsPerVisit = 60;

    Monkey(ScriptedPlayer& player, std::uint32_t seed) : _player(player), _seed(seed), _random(seed) {}

    /// Opens the screen again and again for that much game time in all, and each time plays there and then leaves.
    /// False, with the seed, the screen and the last moves in the player's error, at the first screen that traps it.
    bool visit(std::string_view screen, std::span<const int> arguments, float seconds);

    /// Plays for that much game time. Should the game quit, it launches it again on the same saves and goes on there.
    void play(float seconds);
    /// Presses back and taps what is in view, mostly the way out where it knows one, until the title or a map shows, or
    /// the game quits. False, with the last moves in the player's error, when the screen keeps it longer than
    /// `patience`.
    bool leave(float patience = kPatienceToLeave);

    /// The last few moves, oldest first, to say what led to a failure.
    std::string describeLastMoves() const;

private:
    /// A point to touch, and what it lies on.
    struct Target {
        engine::Vec2 point;
        std::string on;
    };

    void move();
    void tapSomething(bool preferringTexts = false);
    void tap(const Target& target);
    void stroke();
    void useTwoFingers();
    void tapTwoAtOnce();
    void turnWheel();
    void visitBackground();
    void type();
    void rest();

    engine::Vec2 anywhere();
    /// Inside something that is in view, more often than not, and then mostly on a text when asked.
    Target somewhereInView(bool preferringTexts = false);
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(_random); }
    void note(std::string what);

    ScriptedPlayer& _player;
    std::uint32_t _seed;
    std::mt19937 _random;
    std::deque<std::string> _lastMoves;
};

/// Whether the title or one of the maps is showing, with no scene change under way.
bool isAtTitleOrMap();
