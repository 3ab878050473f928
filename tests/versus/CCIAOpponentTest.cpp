/*
 * Plays the computer opponent against the real engine and a real pit, and looks at which boxes it
 * opens and when. Table closes the circle: the engine's effects open and shut boxes in the pit,
 * the pit reports each change of status to Table, and Table describes the box to the engine. One
 * test shows the computer a pair and counts how often it takes it; the other leaves it to its own
 * clock and freezes its fighter.
 */
#include "Classes/versus/CCIAOpponent.h"

#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/CCBoxContent.h"
#include "Classes/versus/CCGameEngine.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/graphics/Pictures.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

using Effect = PlayerInterface::EngineEffect;

/// A pit with the tutorial's eight boxes (0, 1, 1, 2, 3, 0, 3, 2), and a computer that moves only when asked.
struct Table final : Layer, PlayerInterface, PhysicBoxObserver {
    // The opponent is built from the pit and the fighter, so both must be declared above it. The
    // engine needs the opponent in turn and is declared below, which is why the opponent is given
    // the engine only in the body.
    explicit Table(CCIAOpponent::Skill skill) : opponent(addChild(CCIAOpponent::create(pit, 10, fighter, skill))) {
        opponent->setEngine(&rules);
        rules.tutorial(1);
    }

    void engineCommand(int player, Effect effect, int element, int extra) override {
        if (effect == Effect::OpenBox) pit.getBox(element)->open(true, player == kLeftPlayer);
        // The computer sits on the right. A tap that the engine turns down never gets here, so the
        // list holds only boxes that the computer really opened.
        if (effect == Effect::OpenBox && player == kRightPlayer) tapped.push_back(element);
        if (effect == Effect::ClosePair) {
            for (const int id : {element, extra}) pit.getBox(id)->close();
        }
    }
    // The position is ignored and all boxes start at one point, because the tests pick them by id.
    void createBoxAtPosition(int id, bool, int, int, int content) override {
        pit.createBox(CCBoxContent::createTutorialContent(content), {100, 100}, id);
    }
    static DuelBox describe(const PhysicsBox& box) { return {box.getId(), box.getStatus(), box.isOwn() ? 0 : 1}; }
    std::optional<DuelBox> getBox(int id) const override { return describe(*pit.getBox(id)); }
    void statusChanged(PhysicsBox* box, Status) override { rules.statusChanged(describe(*box)); }
    bool isDead() const override { return false; }
    std::vector<MagicAttack> getSelectedCombatSpell() const override { return {}; }

    Handle sheets = pictures().loadSheets({"ice_spell.plist", "spells_icons.plist"});
    BoxPit pit{*this, BoxPit::Layout::duel(0), this};
    VersusAvatar* fighter = addChild(VersusAvatar::create(1, Ficha::create(Ficha::AvatarType::Muddy, true),
                                                          Fighter::AvatarPosition::Right, nullptr));
    CCIAOpponent* opponent;
    CCGameEngine rules{CCGameEngine::Role::Master, *this, opponent};
    std::vector<int> tapped;
};

class CCIAOpponentTest : public GameFixture {
protected:
    Table& seat(CCIAOpponent::Skill skill) { return *emptyStage()->addChild(make<Table>(skill)); }

    /// Shows boxes 4 and 6, which are a pair, each with a wrong one; answers the computer's next two taps.
    std::vector<int> answerToAShownPair(CCIAOpponent::Skill skill) {
        Table& table = seat(skill);
        // Boxes 4 and 6 both contain 3, while 0 and 1 contain 0 and 1. So 4 with 0 and 6 with 1
        // are mismatches, and all four are shut again after the computer has seen them.
        for (const int id : {4, 0, 6, 1}) {
            table.rules.userAction(kLeftPlayer, UserAction::TapBox, id, -1);
            player.wait(0.6f);
        }
        for (int move = 0; move < 2; ++move) {
            table.opponent->iaMove();
            player.wait(0.6f);
        }
        return table.tapped;
    }
};

TEST_F(CCIAOpponentTest, TakesAPairThatThePlayerHasShownOnlyIfItRemembersIt) {
    const auto timesTaken = [this](CCIAOpponent::Skill skill) {
        int taken = 0;
        // Counts a round only if the computer opened 4 first and 6 second.
        for (int round = 0; round < 10; ++round) taken += answerToAShownPair(skill) == std::vector{4, 6};
        return taken;
    };
    EXPECT_EQ(timesTaken({.forgetPercent = 0, .memorySize = 5}), 10);
    // A computer that has forgotten the pair can still hit on it by chance, so the limit is fewer
    // than 6 rounds of 10 and not none.
    EXPECT_LT(timesTaken({.forgetPercent = 0, .memorySize = 1}), 6);
    EXPECT_LT(timesTaken({.forgetPercent = 100, .memorySize = 5}), 6);
}

TEST_F(CCIAOpponentTest, KeepsItsPaceAndSitsOutWhileFrozen) {
    Table& table = seat(CCIAOpponent::skillAt(2, Difficulty::Zen));
    table.opponent->restart();
    player.wait(1.85f);
    EXPECT_EQ(table.tapped.size(), 0u);
    player.wait(0.1f);
    EXPECT_EQ(table.tapped.size(), 1u);

    // The first tap came less than two seconds after the start. At that pace a second one would
    // fall within the next wait, unless the ice holds it back.
    table.fighter->sufferCritic(MagicAttack::SpellType::Ice, 3, false);
    player.wait(2);
    EXPECT_EQ(table.tapped.size(), 1u);
    player.wait(2);
    EXPECT_EQ(table.tapped.size(), 2u);
}

} // namespace
