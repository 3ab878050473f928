#pragma once

#include "Classes/frontend/SpellFiguresPanel.h"

/// A spell as it is now. From here it is equipped, or its next level looked at.
class SpellPanel final : public SpellFiguresPanel {
public:
    static SpellPanel* create(SpellsTab& tab, std::size_t spell) { return engine::make<SpellPanel>(tab, spell); }
    SpellPanel(SpellsTab& tab, std::size_t spell);

    void sheetChanged() override;

private:
    void doAction(SpriteButton* button) override;
    Node* createNextLevelRow();
};
