/*
 * Runs the duel's rules without a screen. Two Side objects take the place of the players'
 * interfaces; the tests feed the engine with frames, box states and user actions and compare the
 * effects that a side has heard. The engine asks a side about its boxes and its life, so a Side
 * keeps both current. Taking what was heard also clears it, so each check covers only what
 * happened since the one before.
 */
#include "Classes/versus/CCGameEngine.h"

#include <gmock/gmock.h>

#include <map>
#include <tuple>

namespace {

using Effect = PlayerInterface::EngineEffect;
using SpellType = MagicAttack::SpellType;
using Status = PhysicBoxObserver::Status;
using Heard = std::tuple<int, Effect, int, int>;
using testing::ElementsAre;
using testing::IsEmpty;

/// A side that keeps its boxes and its life as a screen would, and notes what it is told.
struct Side final : PlayerInterface {
    Side(int player, SpellType spell) : player(player), spell(spell) {}

    void engineCommand(int about, Effect effect, int element, int extra) override {
        heard.emplace_back(about, effect, element, extra);
        // A side is told of both players' changes but counts only its own. isDead() reads this
        // sum, so the engine learns of a fall through it.
        if (effect == Effect::LifeChanged && about == player) life += element;
    }
    void createBoxAtPosition(int id, bool, int x, int y, int content) override {
        EXPECT_TRUE(x >= 35 && x < 285 && y >= 180 && y < 960) << x << ", " << y;
        // emplace leaves an existing entry alone and answers false, which is how a repeated id
        // shows up.
        EXPECT_TRUE(boxes.emplace(id, DuelBox{id}).second) << "id used twice: " << id;
        contents[id] = content;
    }
    std::optional<DuelBox> getBox(int id) const override {
        return boxes.contains(id) ? std::optional(boxes.at(id)) : std::nullopt;
    }
    bool isDead() const override { return life < 1; }
    std::vector<MagicAttack> getSelectedCombatSpell() const override { return {MagicAttack::create(spell, 0)}; }
    void sendRemoteAction(int, UserAction action, int, int) override { sent.push_back(action); }

    std::vector<Heard> take() { return std::exchange(heard, {}); }

    int player;
    SpellType spell;
    int life = 10;
    std::map<int, DuelBox> boxes;
    std::map<int, int> contents;
    std::vector<Heard> heard;
    std::vector<UserAction> sent;
};

class CCGameEngineTest : public testing::Test {
protected:
    void runFrames(int count) {
        while (count-- > 0) rules.update();
    }
    // Stores the new state before telling the engine, so a getBox() call made while it handles the
    // change already sees it. Only the left side's map is updated.
    void report(int id, Status status, int opener = kLeftPlayer) {
        rules.statusChanged(left.boxes[id] = {id, status, opener});
    }
    void openBoth(int first, int second, int opener = kLeftPlayer) {
        report(first, Status::Open, opener);
        report(second, Status::Open, opener);
    }

    // Both sides stand above the engine, which is given them when it is built; members are made in
    // this order and destroyed in reverse.
    Side left{kLeftPlayer, SpellType::Fire};
    Side right{kRightPlayer, SpellType::Ice};
    CCGameEngine rules{CCGameEngine::Role::Master, left, &right};
};

TEST_F(CCGameEngineTest, KeepsFifteenBoxesOfBothSidesSpellsInThePit) {
    // A fixed seed gives the same contents on each run. With free chance, fifteen boxes could now
    // and then lack a 3 or a 4.
    engine::seedRandom(1);
    runFrames(1);
    EXPECT_THAT(left.boxes, IsEmpty());
    runFrames(15);
    EXPECT_EQ(left.boxes.size(), 15u);
    runFrames(100);
    EXPECT_EQ(left.boxes.size(), 15u);
    EXPECT_EQ(left.contents, right.contents);
    EXPECT_THAT(left.contents, testing::Contains(testing::Pair(testing::_, 3)));
    EXPECT_THAT(left.contents, testing::Contains(testing::Pair(testing::_, 4)));

    report(3, Status::Exploded);
    runFrames(100);
    // A Side never drops a box: the map holds the fifteen old entries, box 3 among them, and the
    // one that replaced it.
    EXPECT_EQ(left.boxes.size(), 16u);
    EXPECT_THAT(left.take(), IsEmpty());
    EXPECT_THAT(right.take(), ElementsAre(Heard{0, Effect::BoxBurst, 3, -1}));
}

TEST_F(CCGameEngineTest, ATapDependsOnTheBoxAndOnWhoOpenedIt) {
    // The left player is the opener in all cases. A case without an effect is a tap that neither
    // side may hear of, such as one by player 2, who is no side at all.
    const struct {
        Status status;
        int tapper;
        std::optional<Effect> effect;
    } cases[] = {
        {Status::Closed, kRightPlayer, Effect::OpenBox},
        {Status::Closing, kLeftPlayer, Effect::OpenBox},
        {Status::Opening, kLeftPlayer, Effect::CloseBox},
        {Status::Open, kRightPlayer, Effect::BoxHeld},
        {Status::Disappearing, kLeftPlayer, {}},
        {Status::Exploding, kLeftPlayer, {}},
        {Status::Closed, 2, {}},
    };
    for (const auto& [status, tapper, effect] : cases) {
        left.boxes[7] = {7, status, kLeftPlayer};
        rules.userAction(tapper, UserAction::TapBox, 7, -1);
        // No side has a box 99, so this tap may add nothing to what the tap on box 7 caused.
        rules.userAction(tapper, UserAction::TapBox, 99, -1);
        const auto expected = effect ? std::vector{Heard{tapper, *effect, 7, -1}} : std::vector<Heard>{};
        EXPECT_EQ(left.take(), expected);
        EXPECT_EQ(right.take(), expected);
    }
}

TEST_F(CCGameEngineTest, ARunOfPairsLastsUntilItsOwnSideMismatches) {
    rules.tutorial(1); // 0, 1, 1, 2, 3, 0, 3, 2
    // Boxes 5 and 0 both contain 0. They are taken in the order in which they opened, and then
    // spell 0 is cast.
    openBoth(5, 0);
    EXPECT_THAT(right.take(), ElementsAre(Heard{0, Effect::TakeBox, 5, -1}, Heard{0, Effect::TakeBox, 0, -1},
                                          Heard{0, Effect::CastSpell, 0, -1}));
    // Boxes 3 and 4 contain 2 and 3, a mismatch for the right side. The left side's run of one
    // pair must outlive it, so its next pair makes the run 2.
    openBoth(3, 4, kRightPlayer);
    EXPECT_THAT(right.take(), ElementsAre(Heard{1, Effect::ClosePair, 3, 4}));

    // A box that was shut again is no half of a pair.
    report(3, Status::Open);
    // Were box 3 still waiting for its partner, box 1 would be compared with it, 1 against 2, and
    // the run would end here.
    report(3, Status::Closing);
    openBoth(1, 2);
    EXPECT_EQ(right.take().back(), (Heard{0, Effect::ComboGrew, 2, -1}));
    // Contents 3 and 2 differ, and this time the left side itself opened both, so its run ends at
    // length 2.
    openBoth(6, 7);
    EXPECT_THAT(right.take(), ElementsAre(Heard{0, Effect::ClosePair, 6, 7}, Heard{0, Effect::ComboEnded, 2, -1}));
    openBoth(4, 6);
    EXPECT_EQ(right.take().back(), (Heard{0, Effect::CastSpell, 3, -1}));
    EXPECT_EQ(rules.getCombos(kLeftPlayer), 1);
}

TEST_F(CCGameEngineTest, AFallIsToldOnceAndARestartForgetsTheFight) {
    rules.tutorial(1);
    openBoth(0, 5, kRightPlayer);
    openBoth(1, 2, kRightPlayer);
    report(3, Status::Open);
    // 10 - 4 + 1 leaves the right side with 7, so the later blow of 7 brings it to exactly 0.
    rules.userAction(kRightPlayer, UserAction::ChangeLife, -4, 1);
    rules.userAction(kRightPlayer, UserAction::ChangeLife, 1, 1);
    right.take();

    rules.userAction(kRightPlayer, UserAction::ChangeLife, -7, 2);
    // Comes after the fall and must do nothing: the left side keeps its 10.
    rules.userAction(kLeftPlayer, UserAction::ChangeLife, -50, 1);
    EXPECT_THAT(right.take(), ElementsAre(Heard{1, Effect::LifeChanged, -7, 2}, Heard{1, Effect::Loser, 1, 2},
                                          Heard{1, Effect::ComboEnded, 2, 2}, Heard{1, Effect::Winner, 0, 2},
                                          Heard{1, Effect::FightOver, 1, 2}));
    EXPECT_EQ(left.life, 10);
    // The blows of 4 and 7 count as the left player's hits; the gain of 1 between them does not.
    EXPECT_EQ(rules.getHits(kLeftPlayer), 2);

    rules.userAction(kLeftPlayer, UserAction::Restart, 0, -1);
    EXPECT_THAT(right.take(), ElementsAre(Heard{0, Effect::Restarted, 0, -1}));
    EXPECT_EQ(rules.getHits(kLeftPlayer) + rules.getCombos(kRightPlayer), 0);
    EXPECT_THAT(rules.getPlayerOpenBoxes(kLeftPlayer), IsEmpty());
    runFrames(100);
    // The eight tutorial boxes are still in the Side's map, but the restarted engine no longer
    // counts them and fills the pit with fifteen new ones under fresh ids.
    EXPECT_EQ(left.boxes.size(), 8u + 15u);
}

TEST_F(CCGameEngineTest, AGuestDecidesNothingAndHandsItsActionsToTheHost) {
    // The fixture's own engine gets no calls in this test, so what the sides hear comes from the
    // guest.
    CCGameEngine guest(CCGameEngine::Role::Guest, left, &right);
    for (int frame = 0; frame < 5; ++frame) guest.update();
    for (const auto action :
         {UserAction::TapBox, UserAction::ChangeLife, UserAction::ChangeShield, UserAction::Pause}) {
        guest.userAction(kRightPlayer, action, 1, -1);
    }
    // The left side carries the messages to the host here. A tap and a pause are sent on; changes
    // of life and shield are neither sent nor applied.
    EXPECT_THAT(left.sent, ElementsAre(UserAction::TapBox, UserAction::Pause));
    EXPECT_THAT(right.heard, IsEmpty());
    EXPECT_THAT(right.boxes, IsEmpty());
}

} // namespace
