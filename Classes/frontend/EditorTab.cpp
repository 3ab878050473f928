#include "Classes/frontend/EditorTab.h"

#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/ui/Buttons.h"

using namespace engine;

namespace {

constexpr float kPressedShrink = 0.1f;
constexpr float kHeadMargin = 22;

} // namespace

EditorTab::EditorTab(ProfileTabEditor& editor)
    : _editor(editor),
      _touches(listenToTouches({
          .began = [this](const Touch& touch) { return touchBegan(touch); },
          .moved = [this](const Touch& touch) { touchMoved(touch); },
          .ended = [this](const Touch& touch) { touchEnded(touch); },
          .cancelled = [this](const Touch& touch) { touchEnded(touch); },
      })) {
    setContentSize(editor.getTableSize());
}

void EditorTab::makeTouchable(Node* child, std::function<void()> onTap) {
    _touchables.push_back({child, std::move(onTap)});
}

void EditorTab::explain(Node* child, EditorTips::Tip tip) {
    makeTouchable(child, [this, tip] { _editor.getTips().helpTips(tip); });
}

Vec2 EditorTab::headlinePlace(const Node& headline) const {
    return {getWidth() / 2, getHeight() - headline.getHeight() / 2 - kHeadMargin};
}

Vec2 EditorTab::footPlace() const {
    return {getWidth() / 2, getHeight() * 2 / 34};
}

void EditorTab::addFootButton(EditorCommand command, std::string_view caption) {
    addChild(buttons::brown(command, caption, this))->setPosition(footPlace());
}

// Touches

bool EditorTab::touchBegan(const Touch& touch) {
    if (_press) return false;
    // A panel takes the touches that fall on it, so this one lies outside.
    _editor.closePanel();
    if (interceptTouch(touch)) return true;

    for (const Touchable& touchable : _touchables) {
        if (!touchable.node->contains(touch.location)) continue;
        _press = Press{touchable, touchable.node->getScaleX(), touchable.node->getBoundingBox()};
        touchMoved(touch);
        return true;
    }
    return false;
}

void EditorTab::touchMoved(const Touch& touch) {
    if (!_press) return;
    const bool held = _press->area.contains(toLocal(touch.location));
    _press->touchable.node->setScale(_press->scale - (held ? kPressedShrink : 0));
}

void EditorTab::touchEnded(const Touch& touch) {
    const std::optional<Press> press = std::exchange(_press, std::nullopt);
    if (!press) return;
    press->touchable.node->setScale(press->scale);
    if (press->touchable.onTap && press->area.contains(toLocal(touch.location))) press->touchable.onTap();
}
