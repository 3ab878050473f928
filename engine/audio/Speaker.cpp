#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr Uint16 kBufferSamples = 1024;

SDL_AudioDeviceID openDevice(Speaker::Source& source) {
    SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferSamples};
    format.userdata = &source;
    format.callback = [](void* userdata, Uint8* bytes, int size) {
        (*static_cast<Speaker::Source*>(userdata))({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
    };
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

} // namespace

Speaker::Speaker(Source source) : _source(std::move(source)), _driverStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (_driverStarted) _device = openDevice(_source);
    if (isOpen()) {
        SDL_PauseAudioDevice(_device, 0);
    } else {
        log(fmt::format("playing without sound: {}", SDL_GetError()));
    }
}

Speaker::~Speaker() {
    if (isOpen()) SDL_CloseAudioDevice(_device);
    if (_driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
