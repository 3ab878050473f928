/*
 * Shows the sheet's combat spells as a grid of icons, the equipped ones again as slots at the
 * foot, and the power points above. Taps on either kind of icon lead to a panel for one spell,
 * opened through selectAttack, which also makes a slot pulse. The shared _nextSlot says which slot
 * pulses and which one equip overwrites when the slots are full. Changes are written to the sheet
 * first, and the counter, icons and markers are then redrawn from it.
 */
#include "Classes/frontend/SpellsTab.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/FramedIcon.h"
#include "Classes/frontend/LearnPanel.h"
#include "Classes/frontend/PowerPointPanel.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/SpellPanel.h"
#include "Classes/ui/IncrementableScore.h"
#include "engine/action/Actions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t kColumns = 4;
constexpr float kGridScale = 0.8f;
constexpr float kGridGap = 4;
constexpr float kSlotScale = 0.6f;
// Added to and taken from kSlotScale, so a pulsing slot swings between 0.7 and 0.5.
constexpr float kSlotPulse = 0.1f;

} // namespace

SpellsTab::SpellsTab(ProfileTabEditor& editor) : EditorTab(editor), _sheet(editor.getSheet()) {
    addPowerPointLine();
    for (std::size_t spell = 0; spell < _sheet.getCombatSpells().size(); ++spell) {
        addToGrid(spell);
        // Slots fill in list order, and a selected spell beyond the count gets none.
        if (getSpell(spell).isSelected() && _slots.size() < Ficha::kSelectedSpellCount) addSlot(spell);
    }
    // Comes last because it writes to the counter, the row and the grid icons made above.
    sheetChanged();
}

void SpellsTab::addPowerPointLine() {
    _points = addChild(editorLook::captionedCounter(translate("POWER POINTS"), 0, 16));
    _pointsIcon = addChild(editorLook::powerPointIcon());
    _plus = addChild(SpriteButton::create(EditorCommand::AddPowerPoints, "icono_mas_little.png", this));
    explain(_points, EditorTips::Tip::PowerPoints);
    explain(_pointsIcon, EditorTips::Tip::PowerPoints);
}

void SpellsTab::addToGrid(std::size_t spell) {
    SpellIcon* icon = _grid.emplace_back(addChild(SpellIcon::create(getSpell(spell))));
    icon->setScale(kGridScale);
    const Size size = icon->getContentSize() * kGridScale;
    // The column is centred and the row counts downwards. Spell 5 has column 1 and row 1, which
    // gives 1 - 1.5 = -0.5 and -1, in units of one icon plus its gap.
    const Vec2 cell{static_cast<float>(spell % kColumns) - (kColumns - 1) / 2.0f,
                    -static_cast<float>(spell / kColumns)};
    icon->setPosition(getCentre() + Vec2{0, size.height - 1} + (size + Size{kGridGap, kGridGap}).at(cell));
    makeTouchable(icon, [this, spell] { openSpellPanel(spell); });
}

void SpellsTab::addSlot(std::size_t spell) {
    const std::size_t slot = _slots.size();
    SpellIcon* icon = addChild(SpellIcon::create(getSpell(spell)));
    const float reach = (editorLook::kGap + icon->getWidth()) / 2;
    icon->setScale(kSlotScale);
    icon->setPosition(footPlace() + Vec2{slot == 0 ? -reach : reach, 0});
    // The handler keeps the slot's place and not the spell, because equip can put another spell
    // into the same slot.
    makeTouchable(icon, [this, slot] { slotTapped(slot); });
    _slots.push_back({spell, icon});
}

void SpellsTab::doAction(SpriteButton*) {
    getEditor().openPanel(PowerPointPanel::create(*this));
}

// Panels

void SpellsTab::openSpellPanel(std::size_t spell) {
    selectAttack(spell, SpellPanel::create(*this, spell));
}

void SpellsTab::openLearnPanel(std::size_t spell) {
    selectAttack(spell, LearnPanel::create(*this, spell));
}

// The answer of aimAtSlotOf is ignored on purpose: for a spell that is not equipped _nextSlot
// stays as it was, and so the slot that may be given up pulses.
void SpellsTab::selectAttack(std::size_t spell, EditorPanel* panel) {
    getEditor().openPanel(panel);
    aimAtSlotOf(spell);
    startSelectedAttackAnimation();
}

void SpellsTab::panelClosed() {
    stopSelectedAttackAnimation();
}

// Slots

void SpellsTab::slotTapped(std::size_t slot) {
    // Without a panel the tap opens the slot's own spell. With one open it moves the pulse here,
    // which chooses the slot to be replaced.
    if (!getEditor().hasPanel()) return openSpellPanel(_slots[slot].spell);
    stopSelectedAttackAnimation();
    _nextSlot = slot;
    startSelectedAttackAnimation();
}

bool SpellsTab::aimAtSlotOf(std::size_t spell) {
    const auto slot = std::ranges::find(_slots, spell, &Slot::spell);
    if (slot == _slots.end()) return false;
    _nextSlot = slot - _slots.begin();
    return true;
}

void SpellsTab::startSelectedAttackAnimation() {
    // _nextSlot can point at a slot that is not filled yet, for instance 1 when a single spell is
    // equipped. Nothing pulses then.
    if (_nextSlot >= _slots.size()) return;
    _slots[_nextSlot].icon->run(
        forever(sequence(scaleTo(0.8f, kSlotScale + kSlotPulse), scaleTo(0.3f, kSlotScale - kSlotPulse))));
}

void SpellsTab::stopSelectedAttackAnimation() {
    // Goes through the whole row, so it does not matter whether _nextSlot has moved since the
    // pulse began. The scale is reset because a stopped pulse leaves the icon at a size in
    // between.
    for (const Slot& slot : _slots) {
        slot.icon->stopAllActions();
        slot.icon->setScale(kSlotScale);
    }
}

// Changing the sheet

void SpellsTab::equip(std::size_t spell) {
    if (!aimAtSlotOf(spell)) {
        if (_slots.size() < Ficha::kSelectedSpellCount) {
            addSlot(spell);
        } else {
            Slot& slot = _slots[_nextSlot];
            // The exchange writes the new spell into the slot and hands back the old one, which is
            // then deselected.
            getSpell(std::exchange(slot.spell, spell)).setSelected(false);
            slot.icon->show(getSpell(spell));
        }
        getSpell(spell).setSelected(true);
    }
    _nextSlot = (_nextSlot + 1) % Ficha::kSelectedSpellCount;
}

void SpellsTab::learn(std::size_t spell) {
    // Read before the raise, since afterwards it would be the cost of the level after this one.
    const int cost = growth::nextLevelCost(getSpell(spell));
    growth::raise(_sheet, getSpell(spell));
    sheetChanged();
    StaticUtils::makeAddAnimation(1, _points, -cost);
    showNewLevel(spell);

    // Made after the raise, so the panel is built from the spell's new level.
    auto* panel = SpellPanel::create(*this, spell);
    selectAttack(spell, panel);
    panel->floatLevel();
    SoundUtils::playEffect(SoundEffect::SpellLevelUp);
    getEditor().celebrate(editorLook::spellLevelUpFlourish());
}

void SpellsTab::addPowerPoints(int points) {
    growth::addPowerPoints(_sheet, points);
    sheetChanged();
    StaticUtils::makeAddAnimation(1, _points, points);
}

// Showing changes

void SpellsTab::showTrial(std::size_t spell) {
    showNewLevel(spell);
    openSpellPanel(spell);
}

void SpellsTab::showNewLevel(std::size_t spell) {
    _grid[spell]->show(getSpell(spell));
    _grid[spell]->floatOne();
    // Redrawing each slot spares a search for the spell, which may not be equipped at all.
    for (const Slot& slot : _slots) slot.icon->show(getSpell(slot.spell));
}

void SpellsTab::sheetChanged() {
    _points->setScore(_sheet.getPendingMagicPoints());
    editorLook::arrangeRow({_points, _pointsIcon, _plus}, headlinePlace(*_points));
    for (std::size_t spell = 0; spell < _grid.size(); ++spell) {
        // Points spent on one spell may now be lacking for another, so the markers are worked out
        // afresh for the whole grid.
        editorLook::showUpgradeMarker(*_grid[spell], growth::canRaise(_sheet, getSpell(spell)));
    }
    getEditor().lookForPossibleSpellUpgrade();
}
