#pragma once

#include <string_view>

namespace engine {

/// Tells the player of a failure that ends the game, or that loses what they played, in a window of the desktop's own,
/// and waits until they close it. A player who started the game from a menu sees no terminal, so the log is not enough.
/// Does nothing where there is no display to show it on. Both texts come in the player's language already.
void alertPlayer(std::string_view title, std::string_view message);

} // namespace engine
