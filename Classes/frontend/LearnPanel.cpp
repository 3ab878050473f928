/*
 * Adds the means to gain a spell's next level to the figures that the base panel shows: the points
 * at hand, their cost, and sometimes a trial for a video. Rows are stacked from the top by
 * addRow(), so the order of the calls in the constructor is the order on screen. The panel changes
 * no sheet itself; learning goes to the tab, trials to videoUpgrades and missing points to a
 * PowerPointPanel. When the sheet changes, the panel is opened anew.
 */
#include "Classes/frontend/LearnPanel.h"

#include "Classes/core/Advertising.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/PowerPointPanel.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/SpellsTab.h"
#include "Classes/frontend/VideoUpgrades.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/IncrementableScore.h"

using namespace engine;
using editorLook::kGap;

LearnPanel::LearnPanel(SpellsTab& tab, std::size_t spell) : SpellFiguresPanel(tab, spell, 1) {
    addPoints();
    offerTrial();

    auto* back = buttons::blue(EditorCommand::BackToSpell, translate("BACK"), this);
    auto* learn = buttons::blue(EditorCommand::LearnSpell, translate("LEARN SPELL"), this);
    back->widen(10);
    markIfUpgradable(*learn);
    finish(back, learn);
}

void LearnPanel::addPoints() {
    Node* body = getBody();
    const int points = getEditor().getSheet().getPendingMagicPoints();
    _available = body->addChild(editorLook::captionedCounter(translate("AVAILABLE"), points, 14));
    Node* icon = body->addChild(editorLook::powerPointIcon());
    editorLook::arrangeRow({_available, icon}, addRow(_available->getHeight()));

    Node* plus = body->addChild(SpriteButton::create(EditorCommand::AddMissingPoints, "icono_mas_little.png", this));
    plus->setPosition({icon->getBoundingBox().right() + kGap + plus->getWidth() / 2, icon->getY()});

    // The cost stands right under the points, like a sum.
    Node* needs =
        body->addChild(editorLook::captionedCounter(translate("NEEDS"), growth::nextLevelCost(getSpell()), 14));
    const float y = addRow(needs->getHeight(), kSpacing / 2).y;
    // The right edge is fixed and not the middle, so a longer cost grows to the left and keeps its
    // distance from the icon.
    needs->place(anchor::kRight, {icon->getBoundingBox().x - kGap, y});
    body->addChild(editorLook::powerPointIcon())->setPosition({icon->getX(), y});
}

void LearnPanel::offerTrial() {
    // One trial at a time: a trial of any combat spell, not just this one, hides the offer. It
    // also needs a video that is ready, and without it no row is taken up.
    if (growth::isSomeSpellTestLevelUp(getEditor().getSheet())) return;
    if (!Advertising::isVideoAvailable(Advertising::AdvertisingZone::SpellTrial)) return;
    Node* button = getBody()->addChild(
        SpriteButton::createAdButton(EditorCommand::TestSpell, videoUpgrades::trialTitle(getSpell()), this));
    button->setPosition(addRow(button->getHeight()));
}

// Opening the panel again works out points, cost, trial offer and button mark together, so none of
// them can lag behind the sheet.
void LearnPanel::sheetChanged() {
    getTab().openLearnPanel(getSpellIndex());
}

void LearnPanel::doAction(SpriteButton* button) {
    switch (button->getCommandId().as<EditorCommand>()) {
        case EditorCommand::LearnSpell: return learn();
        case EditorCommand::TestSpell: return videoUpgrades::offerTrial(getEditor(), getSpellIndex());
        case EditorCommand::AddMissingPoints:
            return getEditor().openPanel(PowerPointPanel::create(getTab(), getSpellIndex()));
        // The Back button lands here, as would any command not named above.
        default: return getTab().openSpellPanel(getSpellIndex());
    }
}

void LearnPanel::learn() {
    // While the counter is still moving, further presses are ignored, so neither the shake nor the
    // sound starts over.
    if (_available->hasActions()) return;
    // The check is made at the press, against the current sheet. A refusal turns the points at
    // hand red and shakes them, and the panel stays open.
    if (growth::canRaise(getEditor().getSheet(), getSpell())) return getTab().learn(getSpellIndex());
    SoundUtils::playEffect(SoundEffect::NotEnough);
    _available->setColor(kRed);
    _shake.start(*_available);
}
