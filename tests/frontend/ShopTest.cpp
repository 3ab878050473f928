/*
 * Plays the shop as a customer would: taps, drags, wheel clicks and short scripts act on a
 * ShopLayer scene, and the checks read both the screen and the stored profile. A test starts with
 * enter(), which stores the profile before the scene opens. reenter() pushes the shop again for
 * the same customer, so a second visit meets what the first one left behind. The customer sits on
 * the stage below the shop and counts the purchases reported to it.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/frontend/ShopTableItem.h"
#include "engine/input/Input.h"
#include "platform/Platform.h"
#include "platform/desktop/PlatformDialog.h"
#include "tests/support/SandboxFixture.h"

using namespace engine;

namespace {

using Items = ItemData::Items;
using Status = CCProfile::Status;

struct Customer : Node, ShopListener {
    void itemPurchased() override { ++purchases; }
    int purchases = 0;
};

class ShopTest : public SandboxFixture {
protected:
    void enter(int gold, Status option = Status::Done) {
        const auto profile = CCProfile::create("Ana");
        profile->setCoins(gold);
        profile->setShopOption(option);
        profile->saveProfile();
        customer = emptyStage()->addChild(make<Customer>());
        reenter();
    }
    void reenter() {
        director().pushScene(ShopLayer::scene(customer));
        ASSERT_TRUE(run("until \"Hello Ana\" 3\n wait 0.5"));
    }

    static std::shared_ptr<CCProfile> saved() { return CCProfile::create("Ana"); }
    static TableView* table() { return sights::node<TableView>(); }
    // Cells count from 0 and item types from 1, so type 3 has its button in cell 2. The cell must
    // exist at the moment of the call, and the table drops cells that scroll out of view.
    static Vec2 buttonOf(Items type) {
        return sights::centreOf(sights::node<SpriteButton>(table()->getCell(static_cast<int>(type) - 1)));
    }
    void buy(Items type) { player.tap(buttonOf(type)); }

    Customer* customer = nullptr;
};

TEST_F(ShopTest, TheFirstVisitEndsInSamplesUnlessItIsLeftEarly) {
    enter(500, Status::Announced);
    // Leaving before the samples are offered gives no item and does not use up the offer, which
    // the second visit still makes.
    ASSERT_TRUE(run("back\n wait 0.1"));
    EXPECT_FALSE(sights::node<ShopLayer>());
    EXPECT_TRUE(saved()->getItems().empty());

    reenter();
    EXPECT_FALSE(showsFrame("Tabla_descuento.png"));
    ASSERT_TRUE(run("tap frame icono_volver.png\n until \"free samples\" 1\n wait 0.5"));
    buy(Items::Bomb);
    ASSERT_TRUE(run("until \"Touch any item\" 1\n wait 0.5\n tap frame fondo_texto.png\n wait 1"));

    std::vector<Items> samples;
    // The loop's init statement holds the pointer, because a temporary from saved() inside the
    // range expression could be destroyed before the first pass and take the list with it.
    for (const auto profile = saved(); const ItemData& stack : profile->getItems()) {
        samples.insert(samples.end(), stack.getQuantity(), stack.getType());
    }
    EXPECT_EQ(samples, (std::vector{Items::Bomb, Items::TimeStopClock, Items::XRay, Items::SmallHealthPotion,
                                    Items::MoreTimePotion}));
    EXPECT_EQ(saved()->getShopOption(), Status::Done);
    EXPECT_EQ(saved()->getCoins(), 500);
    EXPECT_EQ(customer->purchases, 0);
    EXPECT_TRUE(run("tap \"BOMB\"\n until \"Removes all boxes\" 1\n tap \"Versus\"\n until \"in versus mode\" 1"));
}

TEST_F(ShopTest, AnItemCostsExactlyItsPrice) {
    // The Bomb costs 150, which leaves 259 of the 409: one short of the 260 for the XRay.
    enter(409);
    buy(Items::Bomb);
    buy(Items::XRay);
    EXPECT_EQ(sights::findText("259")->node->getColor(), kRed);
    EXPECT_TRUE(run("until \"Thank you.\" 1"));

    // The coin goes to the session's profile, the one the shop charges; 259 + 1 pays for the XRay
    // and leaves 0.
    CCSharedProfile::getSessionProfile()->addCoins(1);
    buy(Items::XRay);
    EXPECT_EQ(saved()->getCoins(), 0);
    EXPECT_EQ(saved()->getItemQuantity(Items::Bomb), 1);
    EXPECT_EQ(saved()->getItemQuantity(Items::XRay), 1);
    EXPECT_EQ(customer->purchases, 2);
}

TEST_F(ShopTest, NothingIsBoughtByScrollingOrThroughTheCounter) {
    enter(1000);
    buy(Items::MoreTimePotion);

    // The finger goes down on a button and comes up 60 higher, which has to count as a drag and
    // not as a tap.
    const Vec2 grip = buttonOf(Items::TimeStopClock);
    input().touchBegan(0, grip);
    input().touchMoved(0, grip + Vec2{0, 60});
    player.wait(1);
    input().touchEnded(0, grip + Vec2{0, 60});

    table()->setScroll(1000);
    buy(Items::CriticPotion);
    EXPECT_EQ(customer->purchases, 0);

    // The tap straight after the jump bought nothing; the same tap a little later does.
    player.wait(0.3f);
    buy(Items::CriticPotion);
    EXPECT_EQ(saved()->getItemQuantity(Items::CriticPotion), 1);
}

TEST_F(ShopTest, TheWheelScrollsTheItemsFromOverTheirButtonsButNotFromUnderAWindow) {
    enter(1000);
    const Vec2 over = buttonOf(Items::Bomb);
    input().wheel(over, -2);
    EXPECT_FALSE(table()->getCell(0));
    EXPECT_TRUE(table()->getCell(4));
    input().wheel(over, 5);
    EXPECT_EQ(table()->getScroll(), 0);

    ASSERT_TRUE(run("tap \"-20%\"\n wait 0.5"));
    input().wheel(over, -2);
    EXPECT_EQ(table()->getScroll(), 0);
    player.wait(1);
    EXPECT_EQ(customer->purchases, 0);
    EXPECT_EQ(saved()->getCoins(), 1000);
}

TEST_F(ShopTest, AWholeVideoLowersThePricesForOneVisit) {
    enter(1000);
    const std::string ask = "tap \"-20%\"\n tap \"YES\"\n wait 0.1\n";
    ASSERT_TRUE(run(ask));
    // Taking the desktop's dialog away lets the test answer in its place that there is no video.
    sights::node<PlatformDialog>(director().getOverlay())->removeFromParent();
    Platform::answer(&PlatformListener::videoUnavailable);
    ASSERT_TRUE(run("until \"There is no ad\" 1\n back\n wait 0.1\n tap \"BOMB\"\n until \"Removes all boxes\" 1"));

    ASSERT_TRUE(run(ask + R"(tap "DISMISS"
                             until "see the whole ad" 1
                             tap "WATCH VIDEO"
                             wait 0.1
                             tap "WATCH"
                             until "You have a 20% discount" 1
                             tap "CLOSE"
                             wait 0.1)"));
    // 20% off 260 is 52, so the XRay costs 208 and 792 coins remain; the next visit charges the
    // full 260 again and leaves 532.
    buy(Items::XRay);
    EXPECT_EQ(saved()->getCoins(), 1000 - 208);
    ASSERT_TRUE(run("until \"-52\" 1\n until \"208\" 2"));
    EXPECT_FALSE(showsFrame("Tabla_descuento.png"));

    ASSERT_TRUE(run("tap frame icono_volver.png\n wait 0.5"));
    reenter();
    buy(Items::XRay);
    EXPECT_EQ(saved()->getCoins(), 1000 - 208 - 260);
}

} // namespace
