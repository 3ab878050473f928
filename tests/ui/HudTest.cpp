/*
 * Checks what a player sees during a fight: the gold counter, the clock, the life glass, the item
 * bar and the hit effects. A session profile is set before each test, since the gold counter and
 * the item bar are checked against it. Widgets sit on one Owner, which also acts as the fighter
 * behind the life glass and collects every report as a plain number. Many checks depend on time,
 * so the waits are chosen to fall just before or just after the moment in question.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/CCGameTimer.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/Fighter.h"
#include "Classes/ui/HitParticles.h"
#include "Classes/ui/Inventory.h"
#include "Classes/ui/Particles.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/scene/Notifications.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Items = ItemData::Items;

/// The screen that owns the widgets; it notes what they report.
struct Owner : Layer, CCGameTimerListener, SpriteButtonListener, Fighter {
    // All reports share one list of numbers, so tests give each source its own value. The clock is
    // noted by the time it was set to, cut to whole seconds.
    void timeEvent(float, float initialSeconds) override { reports.push_back(static_cast<int>(initialSeconds)); }
    void doAction(SpriteButton* button) override { reports.push_back(button->getCommandId().value()); }
    void burnStep(int damage) override { reports.push_back(damage); }
    const std::shared_ptr<Ficha>& getAvatarData() const override { return sheet; }
    // The side decides where the life glass puts its number, which the life test checks.
    AvatarPosition getOrientation() const override { return AvatarPosition::Right; }
    bool isDarkSide() const override { return true; }

    std::shared_ptr<Ficha> sheet = Ficha::create(Ficha::AvatarType::Muddy, true);
    std::vector<int> reports;
};

class HudTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        owner = emptyStage()->addChild(make<Owner>());
        profile = CCProfile::create("Ana");
        CCSharedProfile::setSessionProfile(profile);
    }

    template <class Widget>
    Widget* centre(Widget* widget) {
        owner->addChild(widget)->setPosition({160, 240});
        return widget;
    }
    static Node* label(std::string_view text) { return sights::findText(text).value().node; }

    Owner* owner = nullptr;
    std::shared_ptr<CCProfile> profile;
};

// The gold counter

TEST_F(HudTest, AStaleCounterDoesNotEraseGoldAndOnlyGainsAreSaved) {
    profile->setCoins(300);
    auto* stale = owner->addChild(CCCoinControl::create(300, true));
    // Changes the profile behind the back of the first counter, which still has 300 from its
    // creation.
    centre(CCCoinControl::create(300, false))->addCoins(5000);
    stale->useCoins(100);
    // Spending starts from the profile's gold, 5300 - 100 = 5200; starting from the counter's old
    // 300 would leave 200 and wipe out the gain.
    EXPECT_EQ(profile->getCoins(), 5200);
    EXPECT_EQ(stale->getCoins(), 5200);
    // Making the profile anew reads what was saved: the gain of 5000 is there, the later spending
    // of 100 is not.
    EXPECT_EQ(CCProfile::create("Ana")->getCoins(), 5300);

    stale->useCoins(9000);
    // Spending more than there is ends at zero and never below.
    EXPECT_EQ(profile->getCoins(), 0);
    stale->setCoins(1000000);
    EXPECT_TRUE(shows("+999999"));
}

TEST_F(HudTest, TheCounterPaysAVideosGoldOnlyWhileItListens) {
    auto* counter = owner->addChild(CCCoinControl::create(0, true));
    for (const bool listening : {true, false}) {
        // In the first round the counter is told to listen twice and must still pay 25 once. In
        // the second it is switched on and off again, so the total stays at 25.
        counter->listenAdvertising(true);
        counter->listenAdvertising(listening);
        notifications().post(notification::kAdCompleted, 25);
        player.wait(1);
        EXPECT_EQ(counter->getCoins(), 25);
        EXPECT_EQ(profile->getCoins(), 25);
    }
    EXPECT_TRUE(CCSharedProfile::loadProfileList().empty());
}

TEST_F(HudTest, TheCounterOpensOneMarketAndNoneWhileHidden) {
    auto* counter = owner->addChild(CCCoinControl::create(0, true), 12);
    // Read before hiding, so that the tap goes to where the bar normally stands.
    const Vec2 bar = counter->getPosition();
    counter->hide();
    player.tap(bar);
    EXPECT_FALSE(counter->coinMarketShowed());

    counter->show();
    player.wait(0.3f);
    ASSERT_TRUE(did(player.tapFrame("icono_mas.png")));
    // A second request while the market is open must not add another one, which the count by tag
    // below confirms.
    player.tap(bar);
    EXPECT_TRUE(counter->coinMarketShowed());
    EXPECT_EQ(std::ranges::count(owner->getChildren(), Id(CCCoinControl::kMarketTag), &Node::getTag), 1);
}

TEST_F(HudTest, RepeatedWarningsLeaveTheCounterWhereItWas) {
    auto* counter = owner->addChild(CCCoinControl::create(77, true));
    const Vec2 rest = counter->getPosition();
    // Each repeat starts while the shake before it is still going. If the displaced position were
    // taken for the resting place, the counter would creep away.
    for (int times = 0; times < 3; ++times) {
        counter->makeNotEnoughAnimation();
        player.wait(0.06f);
        EXPECT_NE(counter->getPosition(), rest);
    }
    EXPECT_EQ(label("77")->getColor(), kRed);
    player.wait(1.6f);
    EXPECT_NEAR(counter->getX(), rest.x, 0.01);
    EXPECT_EQ(label("77")->getColor(), kWhite);
}

// The clock

TEST_F(HudTest, TheClockHurriesRunsOutOnceAndRestartsOnABonus) {
    auto* clock = centre(CCGameTimer::create(12, owner));
    // Time before myStart does not count: the clock still shows 0:11 after 1.7 seconds of running,
    // and turns red at 0:10.
    player.wait(2);
    clock->myStart();
    player.wait(1.7f);
    EXPECT_EQ(label("0:11")->getColor(), kWhite);
    player.wait(1);
    EXPECT_EQ(label("0:10")->getColor(), kRed);

    // Takes away more than is left, so the clock stops at zero and reports its end once; the
    // further loss of 5 must not report it again.
    clock->addTime(-30);
    EXPECT_TRUE(shows("-0:30"));
    clock->addTime(-5);
    // Changes only the time that a later end will report; the clock stays at 0:00.
    clock->setInitialTime(20);
    player.wait(3);
    EXPECT_THAT(owner->reports, ElementsAre(12));
    EXPECT_EQ(label("0:00")->getColor(), kWhite);

    // A bonus sets the finished clock going again, and its second end reports the new 20.
    clock->addTime(2);
    player.wait(4);
    EXPECT_THAT(owner->reports, ElementsAre(12, 20));
}

TEST_F(HudTest, APauseFreezesTheSecondUnderWay) {
    auto* clock = centre(CCGameTimer::create(75, owner));
    clock->myStart();
    player.wait(0.6f);
    clock->myPause();
    player.wait(5);
    clock->myResume();
    // The part of the second already run is kept over the pause: 0.6 + 0.3 = 0.9 seconds, so still
    // 1:15. Another 0.2 makes 1.1 and the display moves on.
    player.wait(0.3f);
    EXPECT_TRUE(shows("1:15"));
    player.wait(0.2f);
    EXPECT_TRUE(shows("1:14"));
}

// The life glass

TEST_F(HudTest, LifeStaysInRangeAndWarnsWhenLow) {
    // Set before the glass is made, which takes its starting life from the fighter.
    owner->sheet->setLifePoints(100);
    auto* glass = centre(CCLifeControl::create(owner));
    EXPECT_LT(sights::centreOf(label("100")).x, glass->getX()) << "the opponent's number is on the left";

    const struct {
        int change, life;
        // The steps sit on the limits: 15 is still white and 14 red, 14 - 50 stops at 0, and 0 +
        // 120 stops at 100.
        Color color;
    } steps[] = {{-85, 15, kWhite}, {-1, 14, kRed}, {-50, 0, kRed}, {120, 100, kWhite}};
    for (const auto& [change, life, color] : steps) {
        glass->addLife(change);
        player.wait(1.1f);
        EXPECT_EQ(glass->getActualLife(), life);
        EXPECT_EQ(sights::node<ProgressBar>()->getPercentage(), life);
        EXPECT_EQ(label(std::to_string(life))->getColor(), color);
    }
}

TEST_F(HudTest, PoisonAndBurnsTakeLifeDownToNothing) {
    auto* glass = centre(CCLifeControl::create(false, 100, true));
    // Damage is given as a negative number. It counts at once, with no wait before the check, and
    // 70 - 90 ends at 0.
    glass->poison(-30);
    EXPECT_TRUE(shows("-30") && shows("70"));
    glass->burn(-90);
    EXPECT_EQ(glass->getActualLife(), 0);
}

TEST_F(HudTest, TheBarClimbsToEveryHealAndTheSparklesGo) {
    auto* glass = centre(CCLifeControl::create(false, 100, true));
    const auto* bar = sights::node<ProgressBar>();
    glass->addLife(-80);
    glass->heal(30);
    player.wait(0.45f);
    // The bar is on its way from 20 to 50. The second heal arrives before the first effect is
    // over, and both must add up to 60.
    EXPECT_THAT(bar->getPercentage(), testing::AllOf(testing::Gt(20), testing::Lt(50)));
    player.wait(0.45f);
    glass->heal(10); // While the first glow fades.
    player.wait(2);
    EXPECT_EQ(bar->getPercentage(), 60);
    EXPECT_FALSE(sights::node<Particles>());

    glass->heal(40);
    // Fading out right after a heal must not leave the bar halfway: it jumps to its goal and the
    // sparkles go at once.
    glass->runFadeOut(0.2f);
    EXPECT_EQ(bar->getPercentage(), 100);
    EXPECT_FALSE(sights::node<Particles>());
}

TEST_F(HudTest, ShieldsAndPotionsAreCountedUntilAReset) {
    auto* glass = centre(CCLifeControl::create(false, 80, true));
    // A number appears only from two shields on; a single one shows just the picture. The life of
    // 80 contains neither a 2 nor a 3, so it cannot be taken for the count.
    for (const auto& [change, number] : {std::pair{1, ""}, {1, "2"}, {1, "3"}, {-1, "2"}, {-1, ""}}) {
        glass->addShield(change, 0);
        player.wait(1.1f);
        EXPECT_TRUE(showsFrame("escudo_barra_vida.png"));
        EXPECT_EQ(shows("2") ? "2" : shows("3") ? "3" : "", std::string(number));
    }
    for (int times = 0; times < 3; ++times) glass->consumeItem(Items::AttackPotion);
    EXPECT_TRUE(shows("x3"));

    glass->reset();
    player.wait(2.5f);
    EXPECT_FALSE(glass->isShielded());
    EXPECT_EQ(sights::all().size(), 4u) << "the tube, its back, the bar and the number: "
                                        << sights::toJson(sights::all());
}

// The item bar

TEST_F(HudTest, TheItemBarOffersWhatSuitsTheMode) {
    for (const Items item : {Items::Bomb, Items::Bomb, Items::XRay, Items::MoreTimePotion}) profile->addItem(item);
    auto* duelBar = centre(Inventory::createInventoryLayer(47, owner, true, true));
    EXPECT_TRUE(shows("NO ITEMS FOR VERSUS MODE"));
    EXPECT_FALSE(shows("GO TO SHOP"));
    // Removed so that its texts and icons do not mix with those of the next bar.
    duelBar->removeFromParent();

    auto* bar = centre(Inventory::createInventoryLayer(30, owner, false, false));
    EXPECT_TRUE(shows("x2"));
    // As with shields, a stack of one carries no number.
    EXPECT_FALSE(shows("x1"));
    for (const ItemData& stack : profile->getItems()) {
        const Vec2 icon = sights::centreOf(bar->getChildByTag(stack.getType()));
        EXPECT_EQ(Inventory::itemAt(*bar, {.location = icon}), stack.getType());
    }
    EXPECT_EQ(Inventory::itemAt(*bar, {.location = sights::centreOf(label("GO TO SHOP"))}), Items::None);
    ASSERT_TRUE(did(player.tapText("GO TO SHOP")));
    // The shop button reports the number given when the bar was made.
    EXPECT_THAT(owner->reports, ElementsAre(30));
}

// Effects

TEST_F(HudTest, EachHitSpriteBurnsOnceAndGoes) {
    const Handle sheets = pictures().loadSheets({"fire_spell.plist", "magma_spell.plist"});
    centre(BurnParticle::create(3, owner));
    centre(ExplosionParticle::create(2, owner, 1.2f));
    centre(FocusedParticles::createWithTotalParticles("fuego_particulas_0.png", 10, 0.5f));
    // Removed before it strikes, so its 9 must never be reported; the others have to arrive as 3
    // and then 2.
    auto* cancelled = centre(BurnParticle::create(9, owner));
    player.wait(0.85f);
    EXPECT_THAT(owner->reports, ElementsAre());
    cancelled->removeFromParent();
    player.wait(2.2f);
    EXPECT_THAT(owner->reports, ElementsAre(3, 2));
    // The effects remove themselves when they are done, including the particles that report
    // nothing.
    EXPECT_TRUE(owner->getChildren().empty());
}

} // namespace
