#pragma once

#include "Classes/frontend/EditorCommand.h"
#include "Classes/frontend/EditorTips.h"
#include "Classes/ui/SpriteButton.h"

#include <functional>
#include <optional>
#include <vector>

class ProfileTabEditor;

/// What lies on the character editor's table while one tab is chosen. Its captions and icons give way under a finger.
class EditorTab : public engine::Node, public SpriteButtonListener {
public:
    explicit EditorTab(ProfileTabEditor& editor);

    ProfileTabEditor& getEditor() const { return _editor; }

    /// The sheet has changed by some other means than this tab.
    virtual void sheetChanged() {}
    virtual void panelClosed() {}

protected:
    /// Has a child shrink while it is pressed, and calls back when it is released. The first made so is tried first.
    void makeTouchable(Node* child, std::function<void()> onTap = {});
    /// Makes a child touchable, for the guide to explain.
    void explain(Node* child, EditorTips::Tip tip);
    /// Where the line at the head of the table goes.
    engine::Vec2 headlinePlace(const Node& headline) const;
    /// The middle of the table's lower rim.
    engine::Vec2 footPlace() const;
    void addFootButton(EditorCommand command, std::string_view caption);

    /// Hears a touch that no button took, before the touchable children do. True takes it.
    virtual bool interceptTouch(const engine::Touch& /*touch*/) { return false; }

private:
    struct Touchable {
        Node* node;
        std::function<void()> onTap;
    };
    struct Press {
        Touchable touchable;
        float scale;
        engine::Rect area; ///< Before it shrank, or a press near the edge would slip from under the finger.
    };

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    ProfileTabEditor& _editor;
    std::vector<Touchable> _touchables;
    std::optional<Press> _press;
    engine::Listener _touches;
};
