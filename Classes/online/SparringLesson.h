#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "engine/base/Object.h"

#include <functional>

class CCTipWindow;
class DuelTutorial;
class VersusAvatar;

/// The part of the tutorial in which the player befriends the hero, who then spars with a partner and drinks a potion.
/// Each cue answers a tip or a gesture that has reported it. The usual lesson does not come to it.
class SparringLesson final : public engine::Watchable, public CCSequenceListener {
public:
    enum Cue {
        kIntroduction = 2,
        kSmile = 3,
        kPetted = 6,
        kTeamTalk = 7,
        kPartnerAppeared = 8,
        kPartnerGone = 9,
        kRestTalk = 10,
        kPotionTaken = 11,
        kPotionDrunk = 12,
    };

    /// The hero and the tutorial are borrowed. `layOutSpells` drops the boxes to spar with.
    SparringLesson(DuelTutorial& tutorial, VersusAvatar& hero, VersusAvatar* partner, CCTipWindow* tip,
                   std::function<void()> layOutSpells);

    void sequenceEnded(int cue, int step) override;

private:
    void awaitPetting();
    void befriend();
    void callPartner();
    void spar();
    void explainRest();
    void drinkPotion();

    DuelTutorial& _tutorial;
    VersusAvatar& _hero;
    engine::Weak<VersusAvatar> _partner;
    engine::Weak<CCTipWindow> _tip;
    std::function<void()> _layOutSpells;
    bool _awaitsPetting = false;
};
