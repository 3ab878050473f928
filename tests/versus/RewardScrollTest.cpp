/*
 * Tests of the scroll that hands out a world's reward: what it stores in the player's profile, the
 * texts it reveals and the single end it reports. Each test unrolls it for a session player on an
 * empty stage, with the fixture itself as the listener. Stored results are read back by creating
 * another profile of the same name.
 */
#include "Classes/versus/RewardScroll.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/ui/CCSequenceListener.h"
#include "Classes/versus/Reward.h"
#include "tests/support/GameFixture.h"

namespace {

using Items = ItemData::Items;
using SpellType = MagicAttack::SpellType;

constexpr int kSequence = 37;

class RewardScrollTest : public GameFixture, public CCSequenceListener, public engine::Watchable {
protected:
    /// Shows a world's scroll to a new player of that name.
    void unroll(int world, const std::string& name = "Ana") {
        engine::Node* screen = emptyStage();
        CCSharedProfile::setSessionProfile(CCProfile::create(name));
        screen->addChild(RewardScroll::create(static_cast<Ficha::AvatarType>(world + 2), kSequence, this, world));
    }

    // Adds 1 only for the final step of this scroll's sequence; intermediate steps and other
    // sequences add 0.
    void sequenceEnded(int sequence, int step) override { endings += sequence == kSequence && step == kFinished; }

    int endings = 0;
};

TEST_F(RewardScrollTest, StoresTheRewardsWithTheBeatenLockBeforeShowingAnything) {
    struct Case {
        int gold;
        Items item;
        SpellType spell;
    };
    constexpr Case kWorlds[] = {
        {500, Items::None, SpellType::Hit},        {0, Items::MediumHealthPotion, SpellType::Poison},
        {1000, Items::None, SpellType::Lighting},  {0, Items::FullHealthPotion, SpellType::Shield},
        {1500, Items::None, SpellType::Ink},       {2000, Items::None, SpellType::Spikes},
        {0, Items::CriticPotion, SpellType::Sand}, {2500, Items::None, SpellType::Magma},
    };
    for (int world = 0; world < CCProfile::kWorldCount; ++world) {
        SCOPED_TRACE(world);
        const Case& expected = kWorlds[world];
        // A name of its own gives each world a profile without the rewards of the worlds before
        // it, so the differences below come from one scroll.
        const std::string name = "Player " + std::to_string(world);
        unroll(world, name);

        const auto fresh = CCProfile::create("Fresh");
        const auto stored = CCProfile::create(name);
        EXPECT_EQ(stored->getCoins() - fresh->getCoins(), expected.gold);
        // The comparison counts as 1 or 0: world 1 has no gold, so one MediumHealthPotion more is
        // expected, while world 0 pays 500 and its None must stay unchanged.
        EXPECT_EQ(stored->getItemQuantity(expected.item) - fresh->getItemQuantity(expected.item), expected.gold == 0);
        EXPECT_EQ(stored->getActiveAvatar()->getExperience(), 500 * (world + 1));
        EXPECT_EQ(stored->getActiveAvatar()->getCombatSpells().front().getType(), expected.spell);
        EXPECT_EQ(stored->worldMapPoints[world][CCProfile::kLockSlot].state, PointType::MonsterBeaten);
        EXPECT_EQ(stored->getVersusOption() == CCProfile::Status::Unlocked, world == 0);
    }
}

TEST_F(RewardScrollTest, RevealsTheRewardsInTurnAndNextClosesIt) {
    unroll(0);
    for (const char* text : {"You have freed MUDDY", "500 gold coins", "+500 experience", "new spell: Hit", "NEXT"}) {
        ASSERT_TRUE(did(player.untilText(text)));
    }
    player.wait(1);
    // NEXT is already on show by now; a tap on the reward must leave its text there rather than
    // close the scroll.
    player.tap(sights::centreOf(sights::node<Reward>()));
    ASSERT_TRUE(did(player.untilText("500 gold coins", 1)));

    ASSERT_TRUE(did(player.tapText("NEXT")));
    player.wait(1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(sights::node<RewardScroll>());
}

TEST_F(RewardScrollTest, SkippingTwiceEndsItOnce) {
    unroll(3);
    RewardScroll* scroll = sights::node<RewardScroll>();
    scroll->myKeyBackClicked();
    // No frame passes between the two calls, so the second meets a scroll that was told to end but
    // has not been stepped since.
    scroll->myKeyBackClicked();
    player.wait(1);
    EXPECT_EQ(endings, 1);
}

} // namespace
