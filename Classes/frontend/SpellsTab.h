#pragma once

#include "Classes/core/Ficha.h"
#include "Classes/frontend/EditorTab.h"

class EditorPanel;
class IncrementableScore;
class SpellIcon;

/// The editor's tab with the power points, all the character's spells, and the two that are equipped for duels.
/// A spell is named by its place in the sheet's list.
class SpellsTab final : public EditorTab {
public:
    static SpellsTab* create(ProfileTabEditor& editor) { return engine::make<SpellsTab>(editor); }
    explicit SpellsTab(ProfileTabEditor& editor);

    MagicAttack& getSpell(std::size_t spell) const { return _sheet.getCombatSpells()[spell]; }

    // Panels. While one shows a spell, the slot that it would fill pulses.
    void openSpellPanel(std::size_t spell);
    void openLearnPanel(std::size_t spell);
    void panelClosed() override;

    // Changing the sheet
    /// Puts the spell in the pulsing slot, unless it is equipped already. The other slot is then the next to be filled.
    void equip(std::size_t spell);
    /// Raises a spell for which there are points enough.
    void learn(std::size_t spell);
    void addPowerPoints(int points);

    // Changes that have been made to the sheet already
    void showTrial(std::size_t spell);
    void sheetChanged() override;

private:
    struct Slot {
        std::size_t spell;
        SpellIcon* icon;
    };

    void doAction(SpriteButton* button) override;

    void addPowerPointLine();
    void addToGrid(std::size_t spell);
    void addSlot(std::size_t spell);
    void slotTapped(std::size_t slot);
    /// False, and nothing changes, when the spell is not equipped.
    bool aimAtSlotOf(std::size_t spell);
    void selectAttack(std::size_t spell, EditorPanel* panel);
    void startSelectedAttackAnimation();
    void stopSelectedAttackAnimation();
    void showNewLevel(std::size_t spell);

    Ficha& _sheet;
    IncrementableScore* _points = nullptr;
    Node* _pointsIcon = nullptr;
    Node* _plus = nullptr;
    std::vector<SpellIcon*> _grid;
    std::vector<Slot> _slots;
    std::size_t _nextSlot = 0;
};
