/*
 * Reads the pixel at the origin into `_pixel` on each draw, whatever the node's transform.
 */
#include "Classes/adventure/QorPixelReadNode.h"

#include "engine/graphics/DrawList.h"

using namespace engine;

void QorPixelReadNode::draw(DrawList& list, const Transform&) {
    list.readPixel({}, _pixel);
}
