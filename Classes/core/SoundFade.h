#pragma once

#include "engine/action/Action.h"
#include "engine/base/Object.h"

#include <string>

namespace engine {
class Node;
}

/// One change of music: what plays sinks away, then the new piece rises. Only the latest change goes on.
class SoundFade final : public engine::Object {
public:
    static SoundFade* create(std::string file, bool loop) { return engine::make<SoundFade>(std::move(file), loop); }
    SoundFade(std::string file, bool loop) : _file(std::move(file)), _loop(loop) {}

    void runOn(engine::Node& node);
    /// Abandons the change under way, so that it cannot start music that is no longer wanted.
    static void cancel();

private:
    engine::Action step(void (SoundFade::*change)());
    void fadeOut();
    void fadeIn();
    void set();

    std::string _file;
    bool _loop;
};
