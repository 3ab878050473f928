#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {
class Label;
}

/// A control of the test scene: a text between two arrows, centred on its position. Its owner hands it the touches.
class Picker final : public engine::Node {
public:
    /// A text wider than `room` is set smaller.
    static Picker* create(std::string_view text, float room) { return engine::make<Picker>(text, room); }
    Picker(std::string_view text, float room);

    /// The arrows follow the text's width, unless they are pinned.
    void setText(std::string_view text);
    /// Keeps the arrows just outside the room, where they can be tapped again and again.
    void pinArrows();
    /// +1 on the right arrow, -1 on the left one and 0 on the text, whether or not they can be seen.
    std::optional<int> stepAt(const engine::Touch& touch) const;

    /// Brings a choice that has stepped off either end of `count` choices back in at the other.
    static int wrap(int choice, int count) { return (choice % count + count) % count; }

    // For the controls that have no arrows
    static engine::Label* createWord(std::string_view text);
    static bool isHit(const engine::Node* control, const engine::Touch& touch);

private:
    void placeArrows(float distance);

    float _room;
    bool _pinned = false;
    engine::Label* _text;
    engine::Label* _previous;
    engine::Label* _next;
};
