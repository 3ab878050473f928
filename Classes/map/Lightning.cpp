/*
 * Builds a sprite that loops through darkness, a sudden appearance, a lit moment and a fade,
 * starting transparent so that the first wait is dark too.
 */
#include "Classes/map/Lightning.h"

#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace lightning {

Sprite* create(std::string_view frame, Vec2 position, Rhythm rhythm) {
    Sprite* flash = Sprite::create(frame, position);
    flash->setOpacity(kTransparent);
    flash->run(forever(sequence(delay(rhythm.dark), fadeIn(0), delay(rhythm.lit), fadeOut(rhythm.fading))));
    return flash;
}

} // namespace lightning
