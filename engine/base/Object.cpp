#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Object*>& frameReferences() {
    static std::vector<Object*> references;
    return references;
}

} // namespace

std::shared_ptr<const bool> Watchable::watch() const {
    if (!_alive) _alive = std::make_shared<bool>(true);
    return _alive;
}

void Watchable::forgetWatchers() {
    if (_alive) *_alive = false;
}

void Object::keepForFrame() {
    retain();
    lapseAtFrameEnd();
}

void Object::endFrame() {
    // A destructor may hand over further references, which lapse in the same go.
    while (!frameReferences().empty()) {
        for (Object* object : std::exchange(frameReferences(), {})) object->release();
    }
}

void Object::release() {
    if (--_references > 0) return;
    // Watchers lose sight of it before any destructor runs, and a reference taken meanwhile cannot free it twice.
    forgetWatchers();
    _references = 1;
    delete this;
}

void Object::lapseAtFrameEnd() {
    frameReferences().push_back(this);
}

} // namespace engine
