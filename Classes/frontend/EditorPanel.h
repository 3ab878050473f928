#pragma once

#include "Classes/frontend/EditorCommand.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/graphics/NineSlice.h"

class ProfileTabEditor;

/// A window that lies over the character editor's table. It takes the touches that fall on it, and leaves the rest.
class EditorPanel : public engine::NineSlice, public SpriteButtonListener {
public:
    /// Its centre lies `drop` points less than half a screen above the table's.
    EditorPanel(ProfileTabEditor& editor, float drop);

    /// The sheet has changed by some other means than this panel.
    virtual void sheetChanged() {}

protected:
    /// Between rows.
    static constexpr float kSpacing = 14;

    ProfileTabEditor& getEditor() const { return _editor; }

    /// Holds the rows. Its origin is the middle of the panel's top edge, so they stay put when the height is set.
    Node* getBody() const { return _body; }
    void setHeight(float height);
    /// Adds a title of that font size, on its strip, as the first row.
    void addHeader(Node* title, float fontSize);
    void addStrip(engine::Size size, engine::Vec2 centre);
    /// Spreads two buttons evenly along the lower edge.
    void addButtons(SpriteButton* left, SpriteButton* right);

private:
    ProfileTabEditor& _editor;
    Node* _body;
    engine::Listener _touches;
};
