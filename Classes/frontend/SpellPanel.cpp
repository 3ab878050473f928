/*
 * Shows a spell at its present level, with a way to preview the next one and buttons to close the
 * panel or equip the spell. The work itself is handed to the spells tab and the editor.
 */
#include "Classes/frontend/SpellPanel.h"

#include "Classes/core/Text.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/SpellsTab.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"

using namespace engine;

SpellPanel::SpellPanel(SpellsTab& tab, std::size_t spell) : SpellFiguresPanel(tab, spell, 0) {
    Node* nextLevel = getBody()->addChild(createNextLevelRow());
    nextLevel->setPosition(addRow(nextLevel->getHeight()));

    auto* close = buttons::blue(EditorCommand::ClosePanel, translate("CLOSE"), this);
    auto* select = buttons::blue(EditorCommand::EquipSpell, translate("SELECT"), this);
    close->widen(10);
    select->widen(10);
    finish(close, select);
}

Node* SpellPanel::createNextLevelRow() {
    // At the maximum there is nothing to preview, so a label takes the button's place. The row's
    // height is measured afterwards, so either fits.
    if (getSpell().getLevel() >= MagicAttack::kMaxLevel) return labels::shadowed(translate("MAX LEVEL REACHED"), 14);
    auto* button = buttons::brown(EditorCommand::PreviewSpellLevel, translate("NEXT SPELL LEVEL"), this);
    markIfUpgradable(*button);
    return button;
}

void SpellPanel::sheetChanged() {
    // The panel does not update its figures in place; the tab opens it anew for the same spell.
    getTab().openSpellPanel(getSpellIndex());
}

void SpellPanel::doAction(SpriteButton* button) {
    // Returning here keeps closePanel from running once the learn panel has been opened.
    if (button->getCommandId() == EditorCommand::PreviewSpellLevel) return getTab().openLearnPanel(getSpellIndex());
    if (button->getCommandId() == EditorCommand::EquipSpell) getTab().equip(getSpellIndex());
    getEditor().closePanel();
}
