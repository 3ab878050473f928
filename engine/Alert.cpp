#include "engine/Alert.h"

#include <SDL.h>

#include <string>

namespace engine {

void alertPlayer(std::string_view title, std::string_view message) {
    // SDL may be asked before it has started; without a display it says so and shows nothing.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(message).c_str(), nullptr);
}

} // namespace engine
