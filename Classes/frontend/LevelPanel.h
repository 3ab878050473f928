#pragma once

#include "Classes/frontend/EditorPanel.h"

/// The preview of the character's next level, where it is bought. It promises only the least that a level brings.
class LevelPanel final : public EditorPanel {
public:
    static LevelPanel* create(ProfileTabEditor& editor) { return engine::make<LevelPanel>(editor); }
    explicit LevelPanel(ProfileTabEditor& editor);

    void sheetChanged() override;

private:
    void doAction(SpriteButton* button) override;
    /// Answers the y of the line's middle.
    float addLine(std::string_view text, Node* icon, float gap, float top);
};
