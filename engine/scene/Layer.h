#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is placed by its corner but scales and turns about its anchor, at first its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    /// The keypad switch: whether `onKeyReleased` is called. Listeners registered explicitly do not depend on it.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return _keypad.isEnabled(); }

protected:
    virtual void onKeyReleased(KeyEvent& /*event*/) {}

private:
    Listener _keypad;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, int opacity = kOpaque) { return make<ColorLayer>(color, opacity); }
    ColorLayer(Color color, int opacity);

protected:
    void draw(DrawList& list, const Transform& transform) override;
};

/// The root of one screen's nodes.
class Scene final : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A new scene holding one layer.
    static Scene* with(Node* content);
};

} // namespace engine
