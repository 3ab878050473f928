#pragma once

#include "Classes/frontend/EditorPanel.h"

class MagicAttack;
class SpellsTab;

namespace engine {
class Label;
}

/// A panel that opens with a spell's name, picture, damage, critic chance and effect.
class SpellFiguresPanel : public EditorPanel {
public:
    /// Shows the spell as it would be `levelsAhead` levels on.
    SpellFiguresPanel(SpellsTab& tab, std::size_t spell, int levelsAhead);

    /// Lets "+1" float off the title.
    void floatLevel();

protected:
    SpellsTab& getTab() const { return _tab; }
    std::size_t getSpellIndex() const { return _spell; }
    const MagicAttack& getSpell() const;

    /// Makes room for a row under the last, and answers its centre in the body.
    engine::Vec2 addRow(float height, float spacing = kSpacing);
    /// Ends the panel under its last row.
    void finish(SpriteButton* left, SpriteButton* right);
    /// Gives the button an upgrade marker if the spell can be raised now.
    void markIfUpgradable(SpriteButton& button) const;

private:
    void addTitle(int level);
    void addFigures(int level);
    Node* addPicture();

    SpellsTab& _tab;
    std::size_t _spell;
    engine::Label* _title = nullptr;
    float _bottom = 0;
};
