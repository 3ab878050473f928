#include "Classes/frontend/EditorPanel.h"

#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/ui/PopupWindow.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kStripZ = -1;
constexpr float kTableMargin = 30;
constexpr float kStripMargin = 18;
constexpr float kTitleInset = 12;
/// The buttons straddle the panel's lower edge.
constexpr float kButtonY = 6;

} // namespace

EditorPanel::EditorPanel(ProfileTabEditor& editor, float drop)
    : NineSlice("pop_up_window.png", PopupWindow::kPanelInsets),
      _editor(editor),
      _body(addChild(Node::create())),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return contains(touch.location); }})) {
    setContentSize({editor.getTableSize().width - kTableMargin, 0});
    setY(screenHeight() / 2 - drop);
}

void EditorPanel::setHeight(float height) {
    setContentSize({getWidth(), height});
    _body->setPosition(getContentSize().at(anchor::kTop));
}

void EditorPanel::addHeader(Node* title, float fontSize) {
    _body->addChild(title)->setPosition({0, -kTitleInset - title->getHeight() / 2});
    addStrip({getWidth() - kStripMargin, fontSize + 8}, title->getPosition());
}

void EditorPanel::addStrip(Size size, Vec2 centre) {
    Node* strip = _body->addChild(NineSlice::create("cabezera_receta.png", {5, 5, 25, 25}), kStripZ);
    strip->setContentSize(size);
    strip->setPosition(centre);
}

void EditorPanel::addButtons(SpriteButton* left, SpriteButton* right) {
    const float gap = (getWidth() - left->getWidth() - right->getWidth()) / 3;
    editorLook::arrangeRow({addChild(left), addChild(right)}, {getWidth() / 2, kButtonY}, gap);
}
