#pragma once

#include "Classes/frontend/EditorPanel.h"

#include <optional>

class IncrementableScore;
class SpellsTab;

/// The panel that sells power points for gold.
class PowerPointPanel final : public EditorPanel {
public:
    /// For a spell, it starts at the points that the spell's next level lacks and closes back to its learn panel.
    static PowerPointPanel* create(SpellsTab& tab, std::optional<std::size_t> forSpell = {}) {
        return engine::make<PowerPointPanel>(tab, forSpell);
    }
    PowerPointPanel(SpellsTab& tab, std::optional<std::size_t> forSpell);

    void sheetChanged() override;

private:
    void doAction(SpriteButton* button) override;

    void addAmount();
    void makeSpellPointVariation(int change);
    void showPrice();
    void buy();
    void close();

    SpellsTab& _tab;
    std::optional<std::size_t> _forSpell;
    /// What is bought and paid for. The amount shown may still be counting towards it.
    int _chosen = 0;

    IncrementableScore* _title;
    Node* _titleIcon;
    IncrementableScore* _amount;
    IncrementableScore* _price;
    Node* _coin;
};
