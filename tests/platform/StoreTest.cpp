/*
 * Checks that a purchase pays its buyer once, however often the store reports it and whenever the
 * game is killed. Most tests play the store themselves: they post its answers to the bridge, step
 * so that the game handles them, and look at the pending lists of the profiles, some of them after
 * a restart. A mock store counts the requests that go the other way. The last suite runs whole
 * purchases through the sandbox's own store and compares the coins that were saved.
 */
#include "Classes/core/CrossPlatformIAP.h"
#include "platform/desktop/SandboxPlatform.h"
#include "tests/platform/PlatformFixture.h"

using namespace engine;
using namespace testing;

namespace {

using StoreOperation = PlatformListener::StoreOperation;
using Purchases = std::vector<StorePurchase>;

const std::string kSmallPack(kGoldPacks[0].productId);
const std::string kLargePack(kGoldPacks[3].productId);

// The expectations set on it are checked when it is destroyed, which happens when another platform
// is installed or the fixture stops.
struct MockStore : Platform {
    MOCK_METHOD(void, askForProducts, (const std::string&), (override));
    MOCK_METHOD(void, consumeProducts, (const std::vector<std::string>&, const std::string&), (override));
};

class StoreTest : public PlatformFixture {
protected:
    StoreTest() {
        // Ana is the session's player, while Bo exists only as a saved profile, so tests can tell
        // paying the buyer from paying whoever is playing.
        CCSharedProfile::setSessionProfile(storeProfile("Ana", "ana-id"));
        storeProfile("Bo", "bo-id");
    }

    void report(Purchases purchases, StoreOperation operation = StoreOperation::Purchase) {
        // The answer is only posted here; the step after it delivers it to the game.
        Platform::answer(&PlatformListener::pendingResponse, purchases, operation);
        step();
    }
};

TEST_F(StoreTest, PricesAreAskedForUntilSomeHaveArrived) {
    // There are three requests below but two reach the store: the first answer was empty, so the
    // second asks again, and the third finds prices already there.
    EXPECT_CALL(install<MockStore>(), askForProducts("ana-id")).Times(2);
    overhear({"n_p_c"});
    const std::vector<StoreProduct> answers[] = {{}, {{kSmallPack, "1.5 €"}, {kLargePack, "$8"}}, {}};
    for (const auto& products : answers) {
        CrossPlatformIAP::askForPrices("ana-id");
        Platform::answer(&PlatformListener::pricesResponse, products);
        step();
    }
    EXPECT_THAT(_heard, ElementsAre("n_p_c"));
    // The late empty answer has not wiped the prices. A price is read from the number that leads
    // its text, so 1.5 € gives 1.5 and $8 gives 0.
    EXPECT_THAT(CrossPlatformIAP::getPrices(),
                ElementsAre(Property(&PurchaseObject::getPrize, 1.5f), Property(&PurchaseObject::getPrize, 0)));
}

TEST_F(StoreTest, OperationsAreStoredOnceWithTheirBuyerAndOnlyThoseAreConsumed) {
    auto& store = install<MockStore>();
    EXPECT_CALL(store, consumeProducts(ElementsAre(kSmallPack), "ana-id")).Times(AtLeast(1));
    EXPECT_CALL(store, consumeProducts(ElementsAre(kLargePack), "bo-id")).Times(AtLeast(1));
    overhear({"n_p_o_pur", "n_p_o_ref", "n_p_o_can"});

    for (int repetition = 0; repetition < 2; ++repetition) {
        // The stranger matches no saved profile, so that purchase is neither stored nor consumed;
        // consuming it would be a call the mock does not expect.
        report({{kSmallPack, "ana-id"}, {kLargePack, "bo-id"}, {kLargePack, "stranger"}});
        report({{kLargePack, "ana-id"}}, StoreOperation::Refund);
    }
    report({{kSmallPack, "bo-id"}}, StoreOperation::Cancellation);
    report({});
    report({{kLargePack, "ana-id"}}, StoreOperation{7});

    // Each of the two rounds notifies a purchase and a refund, and the cancellation comes last.
    // The empty report and the unknown operation notify nothing.
    EXPECT_THAT(_heard, ElementsAre("n_p_o_pur", "n_p_o_ref", "n_p_o_pur", "n_p_o_ref", "n_p_o_can"));
    // The report came twice but is stored once.
    EXPECT_THAT(*CrossPlatformIAP::getPendingPurchases(), ElementsAre(kSmallPack));
    // The rest is read after a restart, so it must have been saved and not just held in memory.
    restart();
    EXPECT_THAT(*CrossPlatformIAP::getPendingRefounds(), ElementsAre(kLargePack));
    EXPECT_THAT(CCProfile::create("Bo")->getPendingPurchases(), ElementsAre(kLargePack));
    EXPECT_THAT(CCProfile::create("Bo")->getPendingCancellations(), ElementsAre(kSmallPack));
}

TEST_F(StoreTest, ReportsNeedNoSessionProfileAndLogNoUserId) {
    // Without a session profile there is nobody to credit, but the purchase must still find its
    // buyer among the saved profiles.
    CCSharedProfile::reset();
    testing::internal::CaptureStderr();
    report({{kSmallPack, "bo-id"}});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("bo-id")));
    EXPECT_EQ(CrossPlatformIAP::getPendingPurchases(), nullptr);
    EXPECT_EQ(CrossPlatformIAP::creditPendingPurchases(), 0);
    EXPECT_THAT(CCProfile::create("Bo")->getPendingPurchases(), ElementsAre(kSmallPack));
}

TEST_F(StoreTest, APurchaseThatTheStoreConsumesByItselfReachesItsBuyer) {
    // No purchase was reported before, so this confirmation is the first the game hears of it.
    Platform::answer(&PlatformListener::consumptionCompleted, Purchases{{kLargePack, "bo-id"}});
    step();
    EXPECT_EQ(CrossPlatformIAP::creditPendingPurchases(), 0);
    EXPECT_THAT(CCProfile::create("Bo")->getPendingPurchases(), ElementsAre(kLargePack));
}

TEST_F(StoreTest, APurchaseRepeatedAfterItWasCreditedPaysNothing) {
    report({{kSmallPack, "ana-id"}});
    EXPECT_EQ(CrossPlatformIAP::creditPendingPurchases(), 5000);
    restart();
    // The store must be asked again to consume it, or it would go on reporting it, but the credit
    // is remembered across the restart and the second payment is 0.
    EXPECT_CALL(install<MockStore>(), consumeProducts(ElementsAre(kSmallPack), "ana-id"));
    report({{kSmallPack, "ana-id"}});
    EXPECT_EQ(CrossPlatformIAP::creditPendingPurchases(), 0);
}

TEST_F(StoreTest, TheStoreIsRemindedOnlyOfPurchasesThatItHasNotConfirmedAndNoRequestAwaits) {
    auto& store = install<MockStore>();
    // Of the two calls, one comes with the report and one with the reminder after the requests are
    // forgotten. The mock fails on any other, such as one that names the large pack.
    EXPECT_CALL(store, consumeProducts(ElementsAre(kSmallPack), "ana-id")).Times(2);
    report({{kSmallPack, "ana-id"}});
    // The request made by the report is still awaiting its answer, so this reminder sends nothing.
    CrossPlatformIAP::consumeUnconfirmed(*CrossPlatformIAP::getPendingPurchases());

    CrossPlatformIAP::free();
    // The store has not reported this pack, so the reminder must pass over it though it is
    // pending.
    CrossPlatformIAP::getPendingPurchases()->push_back(kLargePack);
    CrossPlatformIAP::consumeUnconfirmed(*CrossPlatformIAP::getPendingPurchases());
    Platform::answer(&PlatformListener::consumptionCompleted, Purchases{{kSmallPack, "ana-id"}});
    step();
    CrossPlatformIAP::consumeUnconfirmed(*CrossPlatformIAP::getPendingPurchases());
}

TEST_F(StoreTest, AConsumptionThatNamesNoBuyerPaysNobodyElseAndAllowsTheNextPurchase) {
    // Cy has an empty id, which an empty buyer would match if ids were simply compared.
    storeProfile("Cy", "");
    for (int purchase = 0; purchase < 2; ++purchase) {
        CrossPlatformIAP::purchaseProduct(kSmallPack, "ana-id");
        report({{kSmallPack, "ana-id"}});
        // This confirmation lets the second round count as a new purchase; without it, the same
        // report would be a repeat that pays nothing.
        Platform::answer(&PlatformListener::consumptionCompleted, Purchases{{kSmallPack, ""}});
        step();
        EXPECT_EQ(CrossPlatformIAP::creditPendingPurchases(), 5000);
    }
    EXPECT_THAT(CCProfile::create("Cy")->getPendingPurchases(), IsEmpty());
}

/// A story is told in letters: b buys a pack, a dot is one step, c credits what is pending, r reminds the store of what
/// is pending as the castle does, and k kills the game.
class SandboxPurchaseTest : public StoreTest, public WithParamInterface<std::string> {
protected:
    void openSandbox() { install<SandboxPlatform>(DesktopServices{}, "Player"); }

    void act(char event) {
        if (event == '.') step();
        if (event == 'c') CrossPlatformIAP::creditPendingPurchases();
        // The list is null when there is no session profile.
        if (event == 'r' && CrossPlatformIAP::getPendingPurchases()) {
            CrossPlatformIAP::consumeUnconfirmed(*CrossPlatformIAP::getPendingPurchases());
        }
        if (event == 'k') {
            // The restart drops the platform, so the sandbox must be opened again before the story
            // goes on.
            restart();
            openSandbox();
        }
        if (event == 'b') {
            CrossPlatformIAP::purchaseProduct(kSmallPack, "ana-id");
            // Paying follows at once without a step, so in the story bb both packs are paid for
            // before any answer arrives.
            tap("PAY");
        }
    }
};

TEST_P(SandboxPurchaseTest, EachPaysExactlyOnce) {
    openSandbox();
    // Six steps let the answers settle before the credit and the kill. The second round would
    // reveal a purchase paid again after a restart, or one that arrives only then.
    for (const char event : GetParam() + "......ck......ck") act(event);
    // The profile is loaded anew, so saved coins are what counts. The story b.kb has two purchases
    // and must give 10000.
    EXPECT_EQ(CCProfile::create("Ana")->getCoins(), 5000 * std::ranges::count(GetParam(), 'b'));
    EXPECT_EQ(CCProfile::create("Bo")->getCoins(), 0);
}

// One story cannot be told apart from a repeated report: the same pack paid for again, and the game killed, both within
// the one step between the store consuming the first and saying so.
INSTANTIATE_TEST_SUITE_P(Stories, SandboxPurchaseTest,
                         Values("b", "bk", "b.k", "b.ck", "b..ck", "bb", "b.b", "b.cb", "b..b", "b.kb", "b.ckb",
                                "b..bk", "bkb", "bbk", "bb..ck", "br", "b.r", "b.rk", "b.r.k", "bkr", "bk.r", "b.kr",
                                "b.k.r", "brb", "b.cr", "bb.r"));

} // namespace
