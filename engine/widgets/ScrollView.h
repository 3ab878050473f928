#pragma once

#include "engine/graphics/ClipNode.h"

namespace engine {

/// A window on something taller than itself, dragged with inertia and placed by its lower-left corner.
/// It claims the touches that begin on it but does not swallow them, and takes the mouse wheel over it.
class ScrollView : public ClipNode {
public:
    static ScrollView* create(Size size) { return make<ScrollView>(size); }
    explicit ScrollView(Size size);

    /// The parent of whatever scrolls.
    Node* getContainer() const { return _container; }
    void setContainerHeight(float height);

    /// How far the content has been scrolled from its top, in points.
    float getScroll() const { return _scroll; }
    void setScroll(float distance);
    bool isDragging() const { return _grip == Grip::Dragging; }
    void setTouchEnabled(bool enabled);

protected:
    void onExit() override;
    void update(float seconds) override;
    virtual void onScrolled() {}
    /// How far one click of the mouse wheel scrolls, in points.
    virtual float getWheelStep() const;
    /// A touch lifted without having dragged.
    virtual void onTapped(const Touch& /*touch*/) {}

private:
    enum class Grip { None, Held, Dragging };

    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo(const Touch& touch);
    bool turnWheel(Vec2 location, float clicks);
    void glide(float seconds);
    void scrollTo(float distance);
    float getScrollRange() const;
    float getOverscroll() const;

    Node* _container;
    float _scroll = 0;
    float _scrollAtLastStep = 0;
    float _velocity = 0; ///< Points per second.
    Grip _grip = Grip::None;
    bool _caughtGliding = false;
    Listener _touches;
};

} // namespace engine
