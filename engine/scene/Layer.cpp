/*
 * Sets up screen-sized layers, placed by their corner with a centred anchor, and builds the
 * colour-filled layer and the scene upon them.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchor(anchor::kCentre);
    Node::setContentSize(screenSize());
}

void Layer::setKeypadEnabled(bool enabled) {
    // The listener is registered when the keypad is first enabled; later calls only switch it, so
    // releases are not reported twice.
    if (enabled && !_keypad) _keypad = listenToKeys({.released = [this](KeyEvent& event) { onKeyReleased(event); }});
    _keypad.setEnabled(enabled);
}

ColorLayer::ColorLayer(Color color, int opacity) {
    Node::setColor(color);
    Node::setOpacity(opacity);
}

void ColorLayer::draw(DrawList& list, const Transform& transform) {
    list.fillRect(transform, Rect::of(Node::getContentSize()), getDisplayedColor(), getDisplayedOpacity());
}

Scene* Scene::with(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

} // namespace engine
