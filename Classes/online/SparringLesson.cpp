/*
 * Carries the hero's part of the tutorial forward as a chain of cues. Each step starts a tip or a
 * gesture with a cue number, and sequenceEnded picks the next step when that number is reported
 * back. The friendship comes first, then the team talk, the partner, the rest talk and the potion.
 * The partner and the tip are weak pointers, so they are tested before use.
 */
#include "Classes/online/SparringLesson.h"

#include "Classes/core/Text.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/versus/DuelTutorial.h"
#include "Classes/versus/VersusAvatar.h"

using namespace engine;

namespace {

/// The page of a talk on which the player is asked to do something, and which a tap does not turn.
constexpr int kRequestPage = 2;

} // namespace

SparringLesson::SparringLesson(DuelTutorial& tutorial, VersusAvatar& hero, VersusAvatar* partner, CCTipWindow* tip,
                               std::function<void()> layOutSpells)
    : _tutorial(tutorial), _hero(hero), _partner(partner), _tip(tip), _layOutSpells(std::move(layOutSpells)) {}

// The tests exclude one another by cue, so one report starts at most one step. kSmile has no test
// here: the end of the smile moves nothing on.
void SparringLesson::sequenceEnded(int cue, int step) {
    if (cue == kIntroduction && step == kRequestPage) awaitPetting();
    // Petting counts only after awaitPetting has asked for it. The exchange clears the flag at
    // once, so a second report cannot start the team talk again.
    if (cue == kPetted && std::exchange(_awaitsPetting, false)) befriend();
    if (cue == kTeamTalk && step == kFinished) callPartner();
    if (cue == kPartnerAppeared) spar();
    if (cue == kPartnerGone) explainRest();
    if (cue == kRestTalk && step == kRequestPage && _tip) _tip->setBlockText(true);
    if (cue == kPotionTaken) drinkPotion();
    if (cue == kPotionDrunk) _tutorial.tutorialSequence(DuelTutorial::Step::Skipped);
}

void SparringLesson::awaitPetting() {
    _awaitsPetting = true;
    _hero.setListenTouch(true);
    _hero.tutorialShowIndicator();
    if (_tip) _tip->setBlockText(true);
}

void SparringLesson::befriend() {
    _hero.setListenTouch(false);
    _hero.tutorialSonrie(kSmile, this);
    if (!_tip) return;
    // The new pages carry kTeamTalk, so finishing them leads to callPartner. They are set before
    // the block that awaitPetting put on is lifted and the text moves on.
    _tip->setTextArray(
        {translate("Seems to like you, now that you are friends, let's try to see how well you fight as a team."),
         translate("You match the spells, and Vaze will cast them.")},
        kTeamTalk);
    _tip->setBlockText(false);
    _tip->nextText();
}

void SparringLesson::callPartner() {
    // The tip leaves but its pointer is kept, because explainRest brings it back with new pages.
    if (_tip) _tip->exitAnimation(false);
    _hero.tutorialEnfrenta(VersusAvatar::kFaceOff, this);
    _tutorial.setStep(DuelTutorial::Step::Sparring);
    if (!_partner) return;
    _partner->setVisible(true);
    _partner->setListenTouch(false);
    _partner->tutorialAparece(kPartnerAppeared, this);
}

void SparringLesson::spar() {
    _hero.runBaseAnimation();
    _layOutSpells();
}

void SparringLesson::explainRest() {
    if (_partner) _partner->setVisible(false);
    if (!_tip) return;
    _tip->entranceAnimation();
    _tip->setTextArray({translate("In a real fight your enemy also opens boxes and attacks you."),
                        translate("After each battle Vaze needs to rest to recover its strength or use a restoration "
                                  "potion to recover instantly, takes one to continue.")},
                       kRestTalk);
    _tip->setBlockText(false);
}

void SparringLesson::drinkPotion() {
    // The member is emptied before the tip makes its last exit, so no later step can reach for it.
    if (CCTipWindow* tip = std::exchange(_tip, nullptr)) tip->exitAnimation(true);
    _hero.stopBaseAnimation();
    _hero.setTired(false);
    _hero.tutorialBebePocion(kPotionDrunk, this);
}
