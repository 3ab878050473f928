#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Something a `Weak` can point at. Every `Object` is one; any other listener derives from it.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;
    virtual ~Watchable() { forgetWatchers(); }

    /// A flag that stays true while this lives.
    std::shared_ptr<const bool> watch() const;

protected:
    void forgetWatchers();

private:
    mutable std::shared_ptr<bool> _alive;
};

/// The reference-counted base. Objects come from `make` and are kept by a parent or a `Ref`.
class Object : public Watchable {
public:
    /// Adds a reference that lapses when the frame ends.
    void keepForFrame();
    /// Drops the references that last for one frame; the engine calls it at the end of each step.
    static void endFrame();

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() { ++_references; }
    void release();
    void lapseAtFrameEnd();

    int _references = 1;
};

/// Builds an object that lives to the end of the frame, and longer if someone keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->lapseAtFrameEnd();
    return object;
}

/// Keeps an object alive. A header needs only the declaration of `T` to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _pointer(object), _object(object) { retain(); }
    Ref(const Ref& other) : _pointer(other._pointer), _object(other._object) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (_object) _object->release();
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    operator T*() const { return _pointer; }

private:
    void retain() {
        if (_object) _object->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

/// Borrows something that may go first, and reads as null from then on.
/// `T` may be a listener interface, as long as whatever implements it is `Watchable`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _pointer(object) {
        if (!object) return;
        const auto* watched = dynamic_cast<const Watchable*>(object);
        assert(watched && "a Weak needs a Watchable");
        _alive = watched->watch();
    }

    T* get() const { return _alive && *_alive ? _pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _pointer = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace engine
