/*
 * Gives screens helpers for numbered frames, touch tests, strings, node effects and Box2D
 * overlaps. Nothing is remembered between calls: each result comes from the arguments, the
 * platform part or the engine's shared services. The floating numbers attach and remove
 * themselves, while createStroke() hands back a node that the caller still has to add to the
 * scene.
 */
#include "Classes/core/StaticUtils.h"

#include "Classes/core/Text.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"

#include <box2d/box2d.h>

using namespace engine;

namespace {

constexpr float kTopBandScale = 24000;
constexpr int kStrokeStepDegrees = 15;

// Indexed by the value of BMPFontType, so the order here must follow that enum.
constexpr const char* kBitmapFonts[] = {"ventanas.fnt", "combo_simple.fnt", "presentacion_versus.fnt"};

constexpr std::pair<std::string_view, std::string_view> kPlainVowels[] = {
    {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"},
};

} // namespace

int StaticUtils::getTopEdge() {
    // The divisor is asked for only when a band is reported, and one of zero or less counts as no
    // band, which also keeps the division below from dividing by zero. With a divisor of 480 the
    // band is 24000 / 480 = 50 high, so the edge lies 50 below the top of the screen.
    const int divisor = getInfo(Platform::Info::HasTopBand) > 0 ? getInfo(Platform::Info::TopBandDivisor) : 0;
    const float band = divisor > 0 ? kTopBandScale / static_cast<float>(divisor) : 0;
    return static_cast<int>(screenHeight() - band);
}

// Numbered frames

Animation StaticUtils::createAnimation(std::string_view pattern, float secondsPerFrame) {
    return pictures().getAnimation(pattern, secondsPerFrame);
}

Animation StaticUtils::createAnimation(std::string_view pattern, int first, int last, float secondsPerFrame) {
    return pictures().getAnimation(pattern, secondsPerFrame, first, last);
}

Frame StaticUtils::getSpriteFrame(std::string_view pattern, int index) {
    return pictures().findFrame(format(pattern, index));
}

bool StaticUtils::isBeenTouched(const Node* node, const Touch& touch, float margin, bool useScale) {
    const float scale = useScale ? node->getScaleY() : 1;
    // At scale zero the box would shrink to the margin alone and could still be hit around the
    // pivot, so such a node is refused outright.
    if (scale == 0) return false;

    const Size size = node->getContentSize();
    const Vec2 pivot = size.at(node->getAnchor());
    const Vec2 point = node->toLocal(touch.location) - pivot;
    // Everything is measured from the anchor point, because the box grows around it. A node 100
    // wide with its anchor in the middle, a scale of 1.5 and a margin of 10 reaches from -50 * 1.5
    // - 10 = -85 to 85.
    const Vec2 lowest = -pivot * scale - Vec2{margin, margin};
    const Vec2 highest = (Vec2{size.width, size.height} - pivot) * scale + Vec2{margin, margin};
    return lowest.x < point.x && point.x < highest.x && lowest.y < point.y && point.y < highest.y;
}

std::string StaticUtils::getBMPFont(BMPFontType type) {
    return files().find(kBitmapFonts[static_cast<int>(type)]).value_or("").string();
}

// Strings

std::vector<std::string> StaticUtils::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

// Appends to what `pieces` already holds and returns that same vector.
std::vector<std::string>& StaticUtils::split(std::string_view text, char separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        pieces.emplace_back(piece);
        // Drops the piece and its separator. The last piece may have no separator behind it, so
        // the minimum keeps the cut inside the text. "a,,b," gives "a", "" and "b"; an empty text
        // gives nothing.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

std::string StaticUtils::toUpperCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return result;
}

std::string StaticUtils::truncate(std::string_view text) {
    std::string result(text);
    for (const auto& [accented, plain] : kPlainVowels) {
        // The search goes on from the replaced vowel, not from the start. The plain letter
        // standing there cannot match again, so the loop ends.
        for (auto at = result.find(accented); at != std::string::npos; at = result.find(accented, at)) {
            result.replace(at, accented.size(), plain);
        }
    }
    return result;
}

// Nodes

void StaticUtils::setCascadeVisibility(Node* node, bool visible) {
    for (Node* child : node->getChildren()) {
        setCascadeVisibility(child, visible);
        child->setVisible(visible);
    }
}

void StaticUtils::changeVisibilityNodesArray(std::span<Node* const> nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

void StaticUtils::makeAddAnimation(float seconds, Node* node, Color color, std::string_view font, float fontSize,
                                   int value) {
    // The number becomes a sibling of the node, one layer above it, so a node without a parent has
    // nowhere to show it.
    if (!node->getParent()) return;
    const bool gain = value > 0;
    auto* number = Label::create(format(gain ? "+%d" : "%d", value), {.font = std::string(font), .size = fontSize});
    number->setColor(color);
    number->place(node->getAnchor(), node->getPosition());
    node->getParent()->addChild(number, node->getZOrder() + 1);

    // Two actions run side by side. Over 2 seconds the number drifts by its own height the whole
    // time, stays opaque for the first second, fades during the next and then removes itself. A
    // value of zero has no sign and sinks like a loss.
    number->run(moveBy(seconds, {0, gain ? number->getHeight() : -number->getHeight()}));
    number->run(sequence(delay(seconds / 2), fadeOut(seconds / 2), removeSelf()));
}

void StaticUtils::makeAddAnimation(float seconds, Label* label, int value) {
    makeAddAnimation(seconds, label, label->getColor(), label->getStyle().font, label->getStyle().size, value);
}

// Paints tinted copies of the sprite's frame around a circle of radius `size`. The canvas is
// larger by `size` on every side so that no copy is cut off. The blend is additive, so overlapping
// copies add up and look stronger than `opacity` alone.
RenderTexture* StaticUtils::createStroke(Sprite* sprite, int size, Color color, int opacity) {
    const Size picture = sprite->getContentSize();
    auto* stroke =
        RenderTexture::create(static_cast<int>(picture.width) + 2 * size, static_cast<int>(picture.height) + 2 * size);

    auto* stamp = Sprite::create(sprite->getFrame());
    stamp->setFlippedX(sprite->isFlippedX());
    stamp->setFlippedY(sprite->isFlippedY());
    stamp->setColor(color);
    stamp->setOpacity(opacity);
    stamp->setBlend(kAdditiveBlend);

    const auto reach = static_cast<float>(size);
    for (int degrees = 0; degrees < 360; degrees += kStrokeStepDegrees) {
        const float angle = toRadians(static_cast<float>(degrees));
        // The 1 in each term moves the circle's centre to the middle of the enlarged canvas. For a
        // 100 by 60 picture and size 4 the canvas is 108 by 68 with its middle at (54, 34), and
        // the copy at 0 degrees lands at (54, 38), its upper edge just touching 68.
        stamp->setPosition(picture.centre() + Vec2{1 + std::sin(angle), 1 + std::cos(angle)} * reach);
        stroke->paint(*stamp);
    }
    // Puts the stroke on the middle of the picture whatever the sprite's anchor: with a lower-left
    // anchor, a 100 by 60 picture adds (50, 30). The position is in the space of the sprite's
    // parent, so the stroke belongs under that same parent.
    stroke->setPosition(sprite->getPosition() + picture.at(anchor::kCentre - sprite->getAnchor()));
    return stroke;
}

// Physics

/// Looks at the fixtures near one fixture until it finds another body's that really overlaps it.
class StaticUtils::CheckOverlapCallback final : public b2QueryCallback {
public:
    explicit CheckOverlapCallback(const b2Fixture& tested) : _tested(tested) {}

    // Box2D goes on with the query while this returns true, so the first real overlap ends it. The
    // body is compared first because the query also reports the tested fixture itself and its
    // neighbours on the same body.
    bool ReportFixture(b2Fixture* other) override {
        _found = other->GetBody() != _tested.GetBody() &&
                 b2TestOverlap(_tested.GetShape(), 0, other->GetShape(), 0, _tested.GetBody()->GetTransform(),
                               other->GetBody()->GetTransform());
        return !_found;
    }
    bool foundOverlap() const { return _found; }

private:
    const b2Fixture& _tested;
    bool _found = false;
};

// Asks the world for fixtures near each fixture's bounding box, then lets the callback test the
// exact shapes, since boxes can meet where shapes do not. Sensors and collision filters are not
// considered. A body without fixtures overlaps nothing.
bool StaticUtils::testOverlap(const b2World& world, b2Body& body) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB bounds;
        fixture->GetShape()->ComputeAABB(&bounds, body.GetTransform(), 0);
        CheckOverlapCallback check(*fixture);
        world.QueryAABB(&check, bounds);
        if (check.foundOverlap()) return true;
    }
    return false;
}
