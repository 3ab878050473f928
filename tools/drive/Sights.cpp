/*
 * Lists what is showing on the screen and finds things in that list. A walk through the node tree
 * carries the transform and the clipping window down and adds each visible picture or text in
 * drawing order. The list is then reversed, so the first match of a search is the topmost one.
 * Each sight keeps a plain pointer to its node and is good only as long as that node lives.
 */
#include "tools/drive/Sights.h"

#include "Classes/ui/SpriteButton.h"
#include "engine/Engine.h"
#include "engine/graphics/ClipNode.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

using namespace engine;

namespace sights {
namespace {

template <class Picture>
const SpriteFrame* frameOf(const Node& node) {
    const auto* picture = dynamic_cast<const Picture*>(&node);
    return picture ? picture->getFrame().get() : nullptr;
}

std::pair<Sight::Kind, std::string_view> describe(const Node& node) {
    // The casts give null for other node types and for a picture without a frame. A node that is
    // none of these gets an empty name, which `look` leaves out.
    for (const SpriteFrame* frame : {frameOf<Sprite>(node), frameOf<NineSlice>(node), frameOf<ProgressBar>(node)}) {
        if (frame) return {Sight::Kind::Frame, frame->name};
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) return {Sight::Kind::Text, label->getString()};
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) return {Sight::Kind::Text, label->getString()};
    return {};
}

/// Gathers in drawing order.
void look(Node& node, const Transform& parent, Rect window, std::vector<Sight>& seen) {
    // Hides the whole branch, whereas the opacity test below leaves out only the node itself and
    // still visits its children.
    if (!node.isVisible()) return;
    const Transform transform = parent * node.getTransform();
    const Rect bounds = transform.bounds(Rect::of(node.getContentSize())).intersection(window);
    // `window` is this call's own copy, so the narrower one holds for the children and not for the
    // siblings.
    if (dynamic_cast<const ClipNode*>(&node)) window = bounds;

    const auto& children = node.getChildren();
    // Starting at the end skips both loops: the label counts as one text, and its children are not
    // listed.
    auto child = dynamic_cast<const BitmapLabel*>(&node) ? children.end() : children.begin();
    // Relies on the children being sorted by z order. With orders -1, 0 and 2, the first is drawn
    // before the node and the others after it.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) look(**child, transform, window, seen);

    const auto [kind, name] = describe(node);
    if (!name.empty() && bounds.width > 0 && bounds.height > 0 && node.getDisplayedOpacity() > kTransparent) {
        seen.push_back({kind, std::string(name), bounds, &node});
    }
    for (; child != children.end(); ++child) look(**child, transform, window, seen);
}

template <class Test>
std::optional<Sight> topmost(const std::vector<Sight>& seen, Sight::Kind kind, Test matches) {
    const auto found =
        std::ranges::find_if(seen, [&](const Sight& sight) { return sight.kind == kind && matches(sight.name); });
    return found == seen.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::vector<Sight> all() {
    std::vector<Sight> seen;
    if (Scene* scene = director().getRunningScene()) look(*scene, {}, Rect::of(screenSize()), seen);
    // The overlay lies above the scene, so it is walked last and comes first once the list is
    // reversed.
    look(*director().getOverlay(), {}, Rect::of(screenSize()), seen);
    std::ranges::reverse(seen);
    return seen;
}

std::optional<Sight> findText(std::string_view text) {
    const auto seen = all();
    // An exact match wins even when a partial one lies above it: "Play" finds the label "Play"
    // under a "Play again".
    if (auto exact = topmost(seen, Sight::Kind::Text, [text](const std::string& name) { return name == text; }))
        return exact;
    return topmost(seen, Sight::Kind::Text, [text](const std::string& name) { return name.find(text) != name.npos; });
}

std::optional<Sight> findFrame(std::string_view frame) {
    return topmost(all(), Sight::Kind::Frame, [frame](const std::string& name) { return name == frame; });
}

bool takesATap(const Sight& sight) {
    // Starts at the sight's own node and goes up, and the nearest button decides. Something
    // outside any button counts as taking a tap.
    for (const Node* node = sight.node; node; node = node->getParent()) {
        if (const auto* button = dynamic_cast<const SpriteButton*>(node)) {
            const Vec2 middle = sight.bounds.centre();
            // One point for all three describes a finger that has not moved, at the centre that
            // `tapText` and `tapFrame` touch.
            return button->accepts({.location = middle, .previous = middle, .start = middle});
        }
    }
    return true;
}

std::string toJson(const std::vector<Sight>& sights) {
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    // Cuts further digits off without rounding: 12.37 is written as 12.3.
    writer.SetMaxDecimalPlaces(1);
    const auto number = [&writer](const char* key, float value) {
        writer.Key(key);
        writer.Double(value);
    };

    writer.StartArray();
    for (const Sight& sight : sights) {
        writer.StartObject();
        // The kind serves as the key of the name, as in {"text":"Play","x":160.0, ...}, and x and
        // y give the centre, not a corner.
        writer.Key(sight.kind == Sight::Kind::Text ? "text" : "frame");
        writer.String(sight.name.c_str());
        number("x", sight.bounds.centre().x);
        number("y", sight.bounds.centre().y);
        number("w", sight.bounds.width);
        number("h", sight.bounds.height);
        writer.EndObject();
    }
    writer.EndArray();
    return line.GetString();
}

} // namespace sights
