#pragma once

#include "engine/graphics/ClipNode.h"

namespace engine {

/// A window on something taller than itself, dragged with inertia and placed by its lower-left corner.
/// It claims the touches that begin on it but does not swallow them.
class ScrollView : public ClipNode {
public:
    static ScrollView* create(Size size) { return make<ScrollView>(size); }
    explicit ScrollView(Size size);

    /// The parent of whatever scrolls.
    Node* getContainer() const { return _container; }
    void setContainerHeight(float height);

    /// How far the content has been scrolled from its top, in points.
    float getScroll() const;
    void setScroll(float distance);
    bool isDragging() const;
    void setTouchEnabled(bool enabled) { _touches.setEnabled(enabled); }

protected:
    virtual void onScrolled() {}
    /// A touch lifted without having dragged.
    virtual void onTapped(const Touch& /*touch*/) {}

private:
    Node* _container;
    Listener _touches;
};

} // namespace engine
