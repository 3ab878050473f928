#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Holds something that was started (an observer, a request, a loop, a loaded sheet) and undoes it when dropped.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> undo) : _undo(std::move(undo)) {}
    Handle(Handle&& other) noexcept : _undo(std::exchange(other._undo, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        _undo.swap(other._undo);
        return *this;
    }
    ~Handle() { reset(); }

    void reset() {
        if (const auto undo = std::exchange(_undo, nullptr)) undo();
    }
    explicit operator bool() const { return _undo != nullptr; }

private:
    std::function<void()> _undo;
};

} // namespace engine
