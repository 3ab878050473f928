#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr Uint16 kBufferSamples = 1024;

/// ALSA writes complaints of its own to the terminal when there is no sound card, eight lines before SDL can say
/// that there is none. Ours says enough, so its lines go nowhere. SDL loads the same library, which stays loaded for
/// the handler to hold.
void sayNothing(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(sayNothing);
    }
}

bool startDriver() {
    quietenAlsa();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SDL_AudioDeviceID openDevice(Speaker::Source& source) {
    SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferSamples};
    format.userdata = &source;
    format.callback = [](void* userdata, Uint8* bytes, int size) {
        (*static_cast<Speaker::Source*>(userdata))({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
    };
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

} // namespace

Speaker::Speaker(Source source) : _source(std::move(source)), _driverStarted(startDriver()) {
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
