/*
 * Plays the coin market through the screen and then reads the stored profile to see what gold was
 * paid. The fixture stores two profiles, launches the game as Ana and opens the market, while a
 * local web service leaves requests pending until the test answers them. Plain tests run short
 * scripts of taps and waits. Two parameterized suites spell out their events in letters instead,
 * so that closing, killing or a change of player can fall between the steps of a payment. Saved
 * gold is the main measure, because a reward has to arrive once and outlast the screen that earned
 * it.
 */
#include "Classes/frontend/CoinMarket.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/frontend/PromoCodeWindow.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/PopUpDialog.h"
#include "engine/net/Network.h"
#include "engine/scene/Notifications.h"
#include "platform/GoldPacks.h"
#include "platform/desktop/PlatformDialog.h"
#include "tests/support/GameFixture.h"
#include "tools/server/LocalServer.h"

using namespace engine;

namespace {

/// A web service that says what the test tells it to, and only when the test lets it.
class Puppet {
protected:
    // The handler below writes to lastRequest and reads reply, so both are declared before the
    // server and outlive it.
    std::string reply;
    WebRequest lastRequest;
    std::unique_ptr<LocalServer> server = LocalServer::open({.web = [this](const WebRequest& request) {
        lastRequest = request;
        return reply;
    }});
};

// Puppet comes first among the bases because its server must be open when the constructor passes
// the address on to GameFixture.
class CoinMarketTest : protected Puppet, public GameFixture {
protected:
    // With sandbox false the puppet's address is not handed on, so requests from the game do not
    // reach it.
    explicit CoinMarketTest(bool sandbox = true)
        : GameFixture({.sandbox = sandbox, .webUrl = sandbox ? server->webUrl() : ""}) {}

    static void storeProfile(const std::string& name, const std::string& userId) {
        const auto profile = CCProfile::create(name);
        profile->setServerSessionId(userId);
        profile->saveProfile();
    }
    // Reads the profile from storage again and not from the session, so gold that was added only
    // in memory does not count.
    static int savedGold(const std::string& name = "Ana") { return CCProfile::create(name)->getCoins(); }
    // Null once the market has closed, which the tests use as their sign that it is gone.
    static CoinMarket* market() { return sights::node<CoinMarket>(); }

    // The session profile has to be in place before the shop opens, since shop and market work for
    // whoever is playing.
    void enterShop(const std::string& name = "Ana") {
        player.launch();
        CCSharedProfile::setSessionProfile(CCProfile::create(name));
        ASSERT_TRUE(run("open shop"));
    }
    void openMarket() { ASSERT_TRUE(run("wait 0.3\n tap frame icono_mas.png\n wait 0.5")); }
    // Both profiles are saved before the launch. With an empty userId the market asks the service
    // for an id as it opens, and that request is left waiting for answerWith. Bo matters only to
    // stories in which the player changes.
    void begin(const std::string& userId = "ana-id") {
        storeProfile("Ana", userId);
        storeProfile("Bo", "bo-id");
        enterShop();
        openMarket();
    }

    // Needs the code window to be open already; it types into it and sends, but does not wait for
    // an answer.
    void sendCode() { ASSERT_TRUE(run("tap \"PROMOCODE\"\n type \"gift\"\n wait 0.2")); }
    // Sets the reply first, then serves until the network is idle. Before this call a request
    // stays in flight, which lets a test close the market or change player between question and
    // answer.
    void answerWith(const std::string& body) {
        reply = body;
        ASSERT_TRUE(did(player.until([this] {
            server->serve();
            return !network().isBusy();
        })));
    }
};

// Buying is refused while the id is still on its way and works on the same visit once it has come.
// The gold is already saved while the dialog announcing it is open, and the second look after
// leaving shows that closing it does not pay again.
TEST_F(CoinMarketTest, ANewProfileGetsItsIdAndCanBuyOnItsFirstVisit) {
    begin("");
    ASSERT_TRUE(run("tap \"BUY COINS\"\n until \"UNAVAILABLE\" 1\n back"));
    answerWith(R"({"ok":1,"id":"fresh"})");
    EXPECT_EQ(CCProfile::create("Ana")->getServerSessionId(), "fresh");

    ASSERT_TRUE(run(R"(wait 0.1
                       tap "BUY COINS"
                       until "3.99 $" 1
                       tap frame monton_oro_3.png
                       until "PAY" 1
                       tap "PAY"
                       until "Your purchase of 24000 gold" 1)"));
    EXPECT_EQ(savedGold(), 24000);
    ASSERT_TRUE(run("back\n wait 0.1\n back\n until \"24000\" 1\n wait 1"));
    EXPECT_FALSE(market());
    EXPECT_TRUE(sights::node<ShopLayer>());
    EXPECT_EQ(savedGold(), 24000);
}

// Only the pack whose product id is in the list gets a price; the id "other" matches none, so
// three packs keep the placeholder. The tap on icono_monedas.png must not open a second market
// over the first. Leaving right after choosing a pack must keep the payment dialog from turning up
// a second later.
TEST_F(CoinMarketTest, UnlistedPacksShowNoPriceAndLeavingAtOnceCancelsThePurchase) {
    begin();
    market()->purchaseListDownloaded(
        {PurchaseObject({std::string(kGoldPacks[1].productId), "2 €"}), PurchaseObject({"other", "9 €"})});
    ASSERT_TRUE(run("tap frame icono_monedas.png\n tap \"BUY COINS\""));
    EXPECT_EQ(sights::nodes<CoinMarket>().size(), 1u);
    EXPECT_EQ(std::ranges::count(sights::all(), "--,--", &Sight::name), 3);
    ASSERT_TRUE(run("tap \"2 €\"\n back\n wait 1"));
    EXPECT_FALSE(market() || shows("PAY"));
}

// The value posted with kPurchaseWait decides: 0 opens the waiting window and 1 closes it. A touch
// at 160 20, which does close the code window in another test, must leave this one standing. A
// deferred or failed purchase has to take the waiting window away itself, as no 1 is posted before
// it.
TEST_F(CoinMarketTest, AStoresProgressReportsOpenAndCloseTheirWindows) {
    begin();
    notifications().post(notification::kPurchaseWait, 0);
    ASSERT_TRUE(run("tap 160 20\n wait 0.1"));
    EXPECT_TRUE(shows("Processing..."));
    notifications().post(notification::kPurchaseWait, 1);
    EXPECT_FALSE(shows("Processing..."));

    for (const auto& [name, text] : {std::pair{notification::kPurchaseDeferred, "pending approval"},
                                     std::pair{notification::kPurchaseFailed, "could not be completed"}}) {
        notifications().post(notification::kPurchaseWait, 0);
        notifications().post(name);
        EXPECT_TRUE(shows(text) && !shows("Processing...")) << name;
    }
    market()->purchaseListError("No prices", 6, "Store");
    EXPECT_TRUE(shows("No prices\nStore: 6"));
}

// The back key pressed just after the watched video must not cost the player the reward, so its
// dialog still has to appear.
TEST_F(CoinMarketTest, OnlyAWholeVideoPays) {
    begin();
    const std::string watch = "wait 0.1\n tap \"FREE COINS\"\n tap \"YES\"\n wait 0.1\n";
    ASSERT_TRUE(run(watch + "tap \"DISMISS\"\n until \"see the whole ad\" 1\n tap \"CLOSE\""));
    EXPECT_EQ(savedGold(), 0);
    ASSERT_TRUE(run(watch + "tap \"WATCH\"\n wait 0.1\n back\n until \"You have earned 250\" 1\n back\n wait 1"));
    EXPECT_EQ(savedGold(), 250);
}

/// A story of free gold, in Ana's open market, told in letters:
///   v  she asks for a video    w  she watches it to its end    d  she dismisses it    l  its end is never heard of
///   p  the pause before the reward's dialog                     r  that dialog shows   k  she closes it
///   x  another screen takes the shop's place, the video playing on as a phone's does
///   c  a screen covers the shop, and goes                       o  she goes to the shop and its market again
struct VideoStory {
    const char* events;
    int gold;
};

// GoogleTest finds this by its name and signature and uses it to describe a story in failure
// messages.
void PrintTo(const VideoStory& story, std::ostream* out) {
    *out << story.events << " pays " << story.gold;
}

class VideoStoryTest : public CoinMarketTest, public testing::WithParamInterface<VideoStory> {
protected:
    // Looks in the director's overlay and not in the running scene, so the video is still found
    // after x has replaced the shop.
    static PlatformDialog* video() { return sights::node<PlatformDialog>(director().getOverlay()); }

    void act(char event) {
        constexpr int kDismiss = 0;
        constexpr int kWatch = 1;
        switch (event) {
            case 'v': ASSERT_TRUE(run("wait 0.1\n tap \"FREE COINS\"\n tap \"YES\"\n wait 0.1")); break;
            case 'w': video()->choose(kWatch); break;
            case 'd': video()->choose(kDismiss); break;
            // Removing the dialog without a choice means neither answer is ever reported.
            case 'l': video()->removeFromParent(); break;
            // With the short wait after the switch this makes 0.3 seconds, still ahead of the
            // reward's dialog.
            case 'p': player.wait(0.2f); break;
            case 'r': player.wait(1); break;
            case 'k':
                for (auto* dialog : sights::nodes<PopUpDialog>()) dialog->myKeyBackClicked();
                break;
            case 'x': director().replaceScene(Scene::create()); break;
            case 'c':
                director().pushScene(Scene::create());
                player.wait(0.1f);
                director().popScene();
                break;
            case 'o':
                enterShop();
                openMarket();
                break;
        }
        player.wait(0.1f);
    }
};

// A helper's failed ASSERT only leaves that helper, so the wrapper is what stops the story. The
// last second lets a late or double payment land before storage and session are compared.
TEST_P(VideoStoryTest, AWholeVideoPaysOnceWhateverBecomesOfTheMarket) {
    begin();
    for (const char event : std::string(GetParam().events)) ASSERT_NO_FATAL_FAILURE(act(event));
    player.wait(1);
    EXPECT_EQ(savedGold(), GetParam().gold);
    EXPECT_EQ(CCSharedProfile::getSessionProfile()->getCoins(), GetParam().gold);
}

// In vxwovwrk the first video ends with no shop on screen and still pays, so with the second the
// total is 500. In vxlovwrk the first is lost, and only the second's 250 may count. The letters
// serve as the test's name, so a story must be unique and hold letters, digits or underscores
// only.
INSTANTIATE_TEST_SUITE_P(Stories, VideoStoryTest,
                         testing::Values(VideoStory{"vwrk", 250}, VideoStory{"vdrk", 0}, VideoStory{"vxw", 250},
                                         VideoStory{"vxd", 0}, VideoStory{"vwpx", 250}, VideoStory{"vwrx", 250},
                                         VideoStory{"vwrck", 250}, VideoStory{"vxwovwrk", 500},
                                         VideoStory{"vxlovwrk", 250}, VideoStory{"vxlovdrk", 0}),
                         [](const testing::TestParamInfo<VideoStory>& info) { return info.param.events; });

// An error answer pays nothing even if it names gold, a negative amount counts as a failure, and a
// body that is not JSON is shown as a lost connection. Closing each message must bring back a
// usable code window, because the next round types into it without opening it again.
TEST_F(CoinMarketTest, AFailedCodePaysNothingAndOffersANewWindow) {
    begin();
    ASSERT_TRUE(run("tap \"PROMOTIONAL CODE\""));
    const std::pair<const char*, const char*> failures[] = {
        {R"({"ok":0,"error":1})", "Invalid promocode: Already used."},
        {R"({"ok":0,"error":2})", "Not a valid promocode."},
        {R"({"ok":0,"error":3})", "It's no longer valid."},
        {R"({"ok":0,"error":7,"gold":50})", "Operation: 1, ErrorCode: 7."},
        {R"({"ok":1,"gold":-5})", "Unknown Error."},
        {"<html>", "NO CONNECTION"},
    };
    for (const auto& [body, text] : failures) {
        sendCode();
        answerWith(body);
        EXPECT_TRUE(shows(text)) << body;
        ASSERT_TRUE(run("tap \"CLOSE\"\n wait 0.1"));
    }
    // The code typed as gift goes out in capitals, together with the id of the player.
    EXPECT_EQ(lastRequest.query, (std::map<std::string, std::string>{{"u", "ana-id"}, {"code", "GIFT"}}));
    EXPECT_EQ(savedGold(), 0);
    ASSERT_TRUE(run("tap \"CANCEL\"\n until \"FREE COINS\" 1"));
}

// Each way out may close only the code window; the options must be there again for the next round,
// and a further back then closes the market.
TEST_F(CoinMarketTest, EveryWayOutOfTheCodeWindowLeadsBackToTheOptions) {
    begin();
    for (const char* wayOut : {"back", "tap \"CANCEL\"", "tap 160 20"}) {
        ASSERT_TRUE(run(std::string("tap \"PROMOTIONAL CODE\"\n") + wayOut + "\n wait 0.1")) << wayOut;
        EXPECT_FALSE(sights::node<PromoCodeWindow>()) << wayOut;
        EXPECT_TRUE(shows("PROMOTIONAL CODE") && shows("FREE COINS")) << wayOut;
    }
    ASSERT_TRUE(run("back\n wait 0.5"));
    EXPECT_FALSE(market());
}

// Neither a missing amount nor one sent as a string pays or raises a message. The window then has
// to take another code, which the third one proves with a numeric 300.
TEST_F(CoinMarketTest, ACodeAcceptedWithoutGoldLeavesTheWindowOpenForAnother) {
    begin();
    ASSERT_TRUE(run("tap \"PROMOTIONAL CODE\""));
    for (const char* body : {R"({"ok":1})", R"({"ok":1,"gold":"50","id":"other"})"}) {
        sendCode();
        answerWith(body);
        player.wait(0.5f);
        EXPECT_TRUE(shows("PROMOCODE") && !shows("CLOSE")) << body;
    }
    EXPECT_TRUE(sights::node<PromoCodeWindow>());
    EXPECT_EQ(savedGold(), 0);
    sendCode();
    answerWith(R"({"ok":1,"gold":300})");
    EXPECT_TRUE(did(player.until([] { return shows("you get 300 gold coins"); }, 1)));
}

// Ana begins without an id, so the pending request is the one for it; an ok alone does not make
// her able to buy.
TEST_F(CoinMarketTest, AnAnswerWithoutAnIdIsAFailure) {
    begin("");
    answerWith(R"({"ok":1})");
    ASSERT_TRUE(run("until \"Unknown Error.\" 1\n tap \"CLOSE\"\n wait 0.1\n tap \"BUY COINS\""));
    EXPECT_TRUE(shows("UNAVAILABLE"));
}

struct OfflineMarketTest : CoinMarketTest {
    OfflineMarketTest() : CoinMarketTest(false) {}
};

TEST_F(OfflineMarketTest, NothingIsOnOfferAndThePlayerCanGoOn) {
    begin("");
    ASSERT_TRUE(run("until \"NO CONNECTION\" 1\n back\n wait 0.1"));
    EXPECT_FALSE(shows("BUY COINS"));
    ASSERT_TRUE(run(R"(tap "FREE COINS"
                       tap "YES"
                       until "There is no ad" 1
                       back
                       wait 0.1
                       tap "PROMOTIONAL CODE")"));
    sendCode();
    ASSERT_TRUE(run(R"(until "NO CONNECTION" 1
                       back
                       wait 0.1
                       tap "CANCEL"
                       tap frame icono_volver.png
                       wait 1)"));
    EXPECT_FALSE(market());
}

/// A story begins in Ana's open market and is told in letters:
///   b  she chooses a pack         p  she pays for it            .  one step, in which the store may report
///   c  she sends a code           a  the service grants it
///   x  the market is closed       o  it is opened               s  Bo takes over and opens his
///   k  the game is killed, and starts again in her shop
class GoldStoryTest : public CoinMarketTest, public testing::WithParamInterface<std::string> {
protected:
    // The half second gives dialogs that are still on their way time to appear; the back key then
    // closes them as a player would.
    void closeDialogs() {
        player.wait(0.5f);
        for (auto* dialog : sights::nodes<PopUpDialog>()) dialog->myKeyBackClicked();
        player.wait(0.1f);
    }

    // Unlike the video stories, no wait follows an event. Time passes only where an event itself
    // waits or a dot takes a step, so bp.k kills the game exactly one step after the payment.
    void act(char event) {
        constexpr int kPay = 1;
        switch (event) {
            case 'b':
                // Dialogs left by an earlier purchase would cover the button, so they are dropped
                // without being answered.
                for (auto* dialog : sights::nodes<PopUpDialog>()) dialog->removeFromParent();
                ASSERT_TRUE(run("tap \"BUY COINS\"\n tap \"0.99 $\"\n until \"PAY\" 1"));
                break;
            // Chooses directly on the overlay's dialog, which also works when the market has been
            // closed, as in bxp.
            case 'p': sights::node<PlatformDialog>(director().getOverlay())->choose(kPay); break;
            case '.': player.step(); break;
            case 'c':
                ASSERT_TRUE(run("tap \"PROMOTIONAL CODE\""));
                sendCode();
                break;
            case 'a': answerWith(R"({"ok":1,"gold":300})"); break;
            case 'x':
                while (market()) market()->myKeyBackClicked();
                break;
            case 'o': openMarket(); break;
            case 's':
                enterShop("Bo");
                player.wait(0.1f);
                // Adds the market to Bo's shop directly, without the waits and the tap of
                // openMarket.
                sights::node<ShopLayer>()->addChild(CoinMarket::create(sights::node<CCCoinControl>()));
                break;
            case 'k':
                ASSERT_TRUE(did(player.killAndRelaunch()));
                enterShop();
                break;
        }
    }
};

// After the story the coins on screen must match what is saved for the current player. Three more
// kills with the market opened between them then give an unfinished purchase the chance to arrive,
// and a finished one the chance to be wrongly paid again. Each p is worth 5000 and each a 300, so
// bpbp must end at 10000 and csa at 300 for Ana, with nothing for Bo.
TEST_P(GoldStoryTest, GoldArrivesOnceWithWhoeverPaid) {
    const std::string& story = GetParam();
    begin();
    for (const char event : story) ASSERT_NO_FATAL_FAILURE(act(event));
    closeDialogs();
    const int shown = sights::node<CCCoinControl>(market() ? market() : sights::node<Node>())->getCoins();
    EXPECT_EQ(shown, savedGold(CCSharedProfile::getSessionProfile()->getProfileName()));

    for (const char event : std::string("kokok")) ASSERT_NO_FATAL_FAILURE(act(event));
    EXPECT_EQ(savedGold(), 5000 * std::ranges::count(story, 'p') + 300 * std::ranges::count(story, 'a'));
    EXPECT_EQ(savedGold("Bo"), 0);
}

INSTANTIATE_TEST_SUITE_P(Stories, GoldStoryTest,
                         testing::Values("bp", "bk", "bpk", "bp.k", "bp..k", "bp.x", "bp.xk", "bxp", "bxp.k", "bxp..o",
                                         "bpbp", "bp.kobp", "bxp..obp", "bpkobpk", "bsp", "bsp.k", "ca", "cak", "cax",
                                         "cxa", "cxak", "cxoa", "csa", "csak", "bxp.ko"));

} // namespace
