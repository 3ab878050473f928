/*
 * Draws one moment of a scene change: the kind decides which scenes are visited and how far the
 * cover or the curl has come.
 */
#include "engine/scene/Transition.h"

#include "engine/graphics/PageCurl.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

void drawFade(DrawList& list, Node& scene, Color color, float cover) {
    scene.visit(list, {});
    list.fillRect({}, Rect::of(list.getArea()), color, std::lround(cover * kOpaque));
}

void drawPageTurn(DrawList& list, Node& page, Node& beneath, float progress) {
    // Slow at both ends: 0.25 becomes 0.15625, while 0.5 stays 0.5.
    const float eased = progress * progress * (3 - 2 * progress);
    beneath.visit(list, {});
    drawCurledPage(list, renderer().snapshot(page, list), eased);
}

} // namespace

void Transition::draw(DrawList& list, Node& outgoing, Node& incoming, float progress) const {
    progress = std::clamp(progress, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Cut: return incoming.visit(list, {});
        case Kind::Fade:
            // Cover peaks at 1 halfway, where the scenes swap: 0.25 gives 0.5 over the outgoing
            // one, 0.75 gives 0.5 over the incoming one.
            return drawFade(list, progress < 0.5f ? outgoing : incoming, color, 1 - std::abs(2 * progress - 1));
        case Kind::PageTurn: return drawPageTurn(list, outgoing, incoming, progress);
        // The turn run backwards, with the incoming scene as the page: progress 0.25 draws the
        // curl at 0.75, before easing.
        case Kind::PageTurnBack: return drawPageTurn(list, incoming, outgoing, 1 - progress);
    }
}

} // namespace engine
