#pragma once

#include "engine/scene/Director.h"

#include <optional>
#include <string>
#include <vector>

/// A label or a picture that a player can see now.
struct Sight {
    enum class Kind { Text, Frame };

    Kind kind;
    std::string name;    ///< The text, or the frame's name.
    engine::Rect bounds; ///< The part of the screen it shows on.
    engine::Node* node;
};

namespace sights {

/// Everything in view, topmost first.
std::vector<Sight> all();
/// The topmost label with exactly this text, or failing that one that holds it.
std::optional<Sight> findText(std::string_view text);
std::optional<Sight> findFrame(std::string_view frame);
/// Whether a tap on its middle would count. What a button shows counts only once the button takes touches, which it
/// does when it has faded in all the way; anything else as soon as it is in view.
bool takesATap(const Sight& sight);
/// One line: an array of {"text" or "frame", "x", "y", "w", "h"}, where x and y are the centre.
std::string toJson(const std::vector<Sight>& sights);

/// Every node of a class in the running scene, visible or not, in the order of the tree.
template <class T>
std::vector<T*> nodes(engine::Node* root = engine::director().getRunningScene()) {
    std::vector<T*> found;
    if (!root) return found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (engine::Node* child : root->getChildren()) {
        for (T* match : nodes<T>(child)) found.push_back(match);
    }
    return found;
}

/// The first node of a class in the running scene, or null.
template <class T>
T* node(engine::Node* root = engine::director().getRunningScene()) {
    if (!root) return nullptr;
    if (auto* match = dynamic_cast<T*>(root)) return match;
    for (engine::Node* child : root->getChildren()) {
        if (T* match = node<T>(child)) return match;
    }
    return nullptr;
}

/// Where a node's middle is on the screen.
inline engine::Vec2 centreOf(const engine::Node* node) {
    return node->toWorld(node->getCentre());
}

} // namespace sights
