#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// A story told in pictures in the middle of a black screen. Bars round them hide whatever waits to come in.
class Film : public engine::Layer {
public:
    /// Stops the story where it is. What moves inside a picture goes on.
    void freeze();

protected:
    explicit Film(std::string_view sheet);

    /// In the middle of the screen, black, and coming up to its own colours.
    engine::Sprite* addDawningPicture(std::string_view frame);
    static engine::Action dimmingTo(engine::Color color);

    // The bars
    /// They cover `overlap` points of the picture's edge.
    void addBars(const Node& picture, float overlap);
    /// Slides them off the screen.
    void openBars(float wait, float seconds);
    void removeBars();

private:
    engine::Handle _sheet;
};
