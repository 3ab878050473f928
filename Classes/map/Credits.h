#pragma once

namespace engine {
class Node;
}

/// Who made the game, and with what.
namespace credits {

/// Sends the lines up the lower half of the picture, one a second. Answers the seconds until the roll is over.
float roll(engine::Node& picture);

} // namespace credits
