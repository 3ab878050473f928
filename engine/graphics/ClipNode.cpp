/*
 * Cuts what Node::visit() lists to the content's box, popping the clip before siblings follow.
 */
#include "engine/graphics/ClipNode.h"

#include "engine/graphics/DrawList.h"

namespace engine {

void ClipNode::visit(DrawList& list, const Transform& parent) {
    list.pushClip((parent * getTransform()).bounds(Rect::of(getContentSize())));
    Node::visit(list, parent);
    list.popClip();
}

} // namespace engine
