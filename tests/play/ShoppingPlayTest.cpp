/*
 * Sends the player to the shop, the coin market and the resting area, and checks that purchases
 * are stored and that the screen left behind works again. The scripts are joined from the short
 * pieces below. Errands run the same purchase from different screens: one script leads there, the
 * test buys, and a last script proves that the way home is intact. The tests start from the
 * profile that the fixture's constructor saves, with 1000 coins.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/frontend/CoinMarket.h"
#include "Classes/frontend/RestScene.h"
#include "Classes/frontend/ShopLayer.h"
#include "tests/support/SandboxFixture.h"

using namespace engine;

namespace {

// These pieces end in a line break, so that they can be joined with +. A command without one has
// to come last in a script.
const std::string kLevel = "open level 1 0\n wait 1\n tap frame icono_go.png\n wait 6\n";
const std::string kLoss = "play lose\n until \"TRY AGAIN\"\n wait 1\n";
const std::string kBag = "tap frame boton_inventario.png\n wait 0.5\n";
const std::string kMap = "open map\n wait 4\n";
const std::string kCamp = "open rest\n wait 3\n";
const std::string kSheet = R"(open versus
                              wait 2
                              tap frame selector_reradu.png
                              wait 1
                              tap "VIEW CHARACTER"
                              wait 1
                              )";
const std::string kInventoryTab = "tap frame Tab_inventario.png\n wait 0.5\n";
const std::string kToShop = "tap \"GO TO SHOP\"\n";

class ShoppingTest : public SandboxFixture {
protected:
    ShoppingTest() {
        const auto profile = CCProfile::create("Ana");
        profile->setTutorial(true);
        profile->setCoins(1000);
        // The introductions are marked as done so that they do not get in the way of the scripts.
        // The parentheses in the call are needed, since a call binds more tightly than the .*
        // operator.
        for (const auto introduce : {&CCProfile::setCoinHud, &CCProfile::setShopOption, &CCProfile::setRestScreenOption,
                                     &CCProfile::setVersusOption, &CCProfile::setMapPresentationStatus,
                                     &CCProfile::setInventoryOption, &CCProfile::setVersusTipOption}) {
            (*profile.*introduce)(CCProfile::Status::Done);
        }
        profile->saveProfile();
    }

    // A new object on each call, so the checks compare what was saved and not the session's own
    // profile.
    static std::shared_ptr<CCProfile> saved() { return CCProfile::create("Ana"); }
};

/// A trip from another screen and back, in script lines.
struct Errand {
    // Names the case in the test's output; it is not part of any script.
    const char* from;
    std::string there;
    std::string home; ///< Shows that the screen has kept up, and works again.
};

// GoogleTest finds this by its name and the type's namespace, and shows the case by it.
void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.from;
}

struct ShopErrandTest : ShoppingTest, testing::WithParamInterface<Errand> {};

TEST_P(ShopErrandTest, APotionIsBoughtAndTheScreenGoesOn) {
    ASSERT_TRUE(run(GetParam().there));
    ASSERT_TRUE(run("until \"Hello Ana\" 4"));
    // The tap below goes to a fixed place on the screen, so the table has to be scrolled to
    // exactly 304 first.
    sights::node<TableView>()->setScroll(4 * 76);
    ASSERT_TRUE(run("wait 0.3\n tap 161 321\n back\n wait 1"));
    EXPECT_EQ(saved()->getItemQuantity(ItemData::Items::SmallHealthPotion), 1);
    EXPECT_FALSE(sights::node<ShopLayer>());
    EXPECT_TRUE(run(GetParam().home));
}

const std::string kPotion = "tap frame icono_pocima_baja.png\n";
const std::string kResume = "tap \"RESUME\"\n wait 0.5\n";
// What the potion leaves of the 1000 coins: it costs 160.
const std::string kGoldLeft = "until \"840\" 1\n";

const Errand kShopErrands[] = {
    {"level", kLevel + kBag + kToShop, kResume + kBag + kPotion},
    {"duel", "open duel 0\n wait 12\n" + kBag + kToShop, kResume + kBag + kPotion},
    {"game over", kLevel + kLoss + kToShop, "tap \"TRY AGAIN\"\n wait 3\n play win"},
    {"map", kMap + "tap frame icono_tienda.png", kGoldLeft + "wait 2\n tap frame icono_tienda.png\n until \"Hello\" 3"},
    {"resting area", kCamp + kInventoryTab + kToShop, kGoldLeft + kPotion},
    {"selector", kSheet + kInventoryTab + kToShop, kGoldLeft + kPotion},
};

INSTANTIATE_TEST_SUITE_P(From, ShopErrandTest, testing::ValuesIn(kShopErrands));

struct MarketErrandTest : ShoppingTest, testing::WithParamInterface<Errand> {};

TEST_P(MarketErrandTest, EachWayToGoldPaysOnceAndBackClosesOnlyTheMarket) {
    ASSERT_TRUE(run(GetParam().there));
    // Kept to show at the end that the market did not replace the scene it was opened from. The
    // pointer is only compared.
    const Scene* screen = director().getRunningScene();
    ASSERT_TRUE(run(R"(tap frame icono_monedas.png
                       tap "FREE COINS"
                       tap "YES"
                       tap "WATCH"
                       until "You have earned" 1
                       tap "CLOSE"
                       wait 0.1
                       tap "PROMOTIONAL CODE"
                       tap "PROMOCODE"
                       type "gift"
                       until "Congratulations"
                       tap "CLOSE"
                       wait 0.1
                       tap "BUY COINS"
                       tap "0.99 $"
                       until "PAY" 1
                       tap "PAY"
                       until "Your purchase" 1
                       tap "CLOSE"
                       wait 0.1
                       back
                       wait 2
                       until "6550" 1)"));
    // The 1000 at the start and one payment from each of the three ways make 6550, the sum the
    // script waits for; a way that paid twice would show here.
    EXPECT_EQ(saved()->getCoins(), 1000 + 250 + 300 + 5000);
    EXPECT_FALSE(sights::node<CoinMarket>() || shows("Apply now?"));
    EXPECT_EQ(director().getRunningScene(), screen);
    EXPECT_TRUE(run(GetParam().home));
}

// The first back in each way home must act on the screen itself, as the market is closed by then.
const Errand kMarketErrands[] = {
    {"map", kMap, "back\n until \"START\" 10"},
    {"resting area", kCamp, "back\n wait 4\n tap frame icono_tienda.png\n until \"Hello\" 3"},
    {"selector", kSheet, "back\n wait 1\n tap \"VIEW CHARACTER\"\n until \"6550\" 1"},
};

INSTANTIATE_TEST_SUITE_P(From, MarketErrandTest, testing::ValuesIn(kMarketErrands));

TEST_F(ShoppingTest, RepeatedLossesLeadToTheDifficultyWindow) {
    const std::string again = "tap \"TRY AGAIN\"\n wait 6\n";
    // Three losses in a row, with two retries between them, come before the window is asked for.
    ASSERT_TRUE(run(kLevel + kLoss + again + kLoss + again + kLoss + "tap \"CHANGE DIFFICULTY\"\n wait 1"));
    ASSERT_TRUE(run("tap frame item_dificultad_hueco.png\n tap \"OK\"\n wait 2\n" + again + kBag + kToShop));
    EXPECT_EQ(saved()->getDificulty(), Difficulty::VeryHard);
}

TEST_F(ShoppingTest, ALostDuelLeadsToTheRestingAreaAndBack) {
    // Launched before the first script, so that the session's profile is there to be changed
    // before the duel opens.
    player.launch();
    CCSharedProfile::getSessionProfile()->getActiveAvatar()->setPendingMagicPoints(500);
    ASSERT_TRUE(run("open duel 1\n" + kLoss + "tap \"GO TO RESTING AREA\"\n wait 3"));
    ASSERT_TRUE(sights::node<RestScene>());
    EXPECT_TRUE(run("back\n until \"TRY AGAIN\" 3\n tap \"TRY AGAIN\"\n wait 8\n" + kBag + "until \"GO TO SHOP\" 1"));
}

} // namespace
