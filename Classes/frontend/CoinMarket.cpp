/*
 * Runs the screen where gold is had in three ways: bought, for a promotional code, or for watching
 * an ad. showPage swaps the options, the packs and the code window, and _mode remembers which was
 * shown last; dialogs come back through doAction with their command. Store reports arrive as
 * notifications between onEnter and onExit, and prices are asked for only once the profile has a
 * user id. Gold from codes and ads goes through creditGold to the profile that asked, even if the
 * market has closed by then.
 */
#include "Classes/frontend/CoinMarket.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "Classes/core/NotificationNames.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/GoldPacksPage.h"
#include "Classes/frontend/PromoCodeWindow.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/ui/VideoOffer.h"
#include "engine/Engine.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"

#include <algorithm>

using namespace engine;

namespace {

using ServerRequest = ServerControl::ServerRequest;
using PromoError = ServerControl::PromoError;

// doAction has no answer to None, so a dialog with that command leaves the page behind it as it
// is.
enum class Command { None = -10, Retry = 2, FreeGold = 6, BuyGold = 14, PromoCode = 15, Redeemed = 19, Failed = 22 };
// The gold counter stands above the code window and the wait window, so the balance stays in view
// there, while the dialogs go over it.
enum class Z { Background = -1, Page = 0, BackButton = 1, CodeWindow = 10, Gold = 12, ListError = 50, Dialogs = 200 };
enum class Tag { ListError = 3, WaitWindow = 24 };
enum class WaitProgress { Begins = 0, Ends = 1 };

constexpr int kFreeGold = 250;
constexpr float kStorePause = 0.2f;
constexpr float kOptionSize = 18;
constexpr float kOptionGap = 20;

/// Carries the amount, an int, which the session profile holds already.
constexpr std::string_view kPromoGoldArrived = "promoGoldArrived";

struct Refusal {
    PromoError error;
    const char* reason;
};

constexpr Refusal kRefusals[] = {
    {PromoError::AlreadyUsed, translatable("Already used.")},
    {PromoError::Invalid, translatable("Not a valid promocode.")},
    {PromoError::Expired, translatable("It's no longer valid.")},
};

// Asked anew each time, because the session can change profiles while an answer is awaited.
std::shared_ptr<CCProfile> profile() {
    return CCSharedProfile::getSessionProfile();
}

Node* makeOptions(SpriteButtonListener* listener) {
    auto* page = Node::create();
    auto* heading = page->addChild(labels::shadowed(translate("Ways to get extra gold:"), 20));
    heading->setShadowPos({2, -1});
    heading->setPosition({screenWidth() / 2, screenHeight() - 90});

    std::vector options = {buttons::blue(Command::BuyGold, translate("BUY COINS"), listener, kOptionSize),
                           buttons::blue(Command::PromoCode, translate("PROMOTIONAL CODE"), listener, kOptionSize),
                           buttons::blue(Command::FreeGold, translate("FREE COINS"), listener, kOptionSize)};
    // Measured while all three buttons are in the list, so the width is the same with and without
    // a store.
    const float width = std::ranges::max(options, {}, &Node::getWidth)->getWidth() + 20;
    // The purchase button has to stay first in the list, because the first is what goes when there
    // is no store.
    if (StaticUtils::getInfo(Platform::Info::HasStore) == 0) options.erase(options.begin());

    float y = heading->getBoundingBox().y - 40;
    for (SpriteButton* option : options) {
        page->addChild(option)->setWidth(width);
        option->setPosition({screenWidth() / 2, y});
        y -= option->getHeight() + kOptionGap;
    }
    return page;
}

VideoOffer* makeFreeGoldOffer(std::function<void()> pay) {
    const VideoOffer::Texts texts{
        .title = translate("FREE COINS"),
        .question = format(translate("Do you want to see an ad to earn %d free coins?"), kFreeGold),
        .leftEarly = format(translate("You have to see the whole ad to earn %d free coins."), kFreeGold),
        .reward = format(translate("You have earned %d coins."), kFreeGold),
    };
    auto* offer = VideoOffer::create(Advertising::AdvertisingZone::FreeGold, texts, std::move(pay));
    offer->setRewardOutlivesScreen(true);
    offer->setAsksAgain(false);
    offer->setExcusesMissingVideo(true);
    return offer;
}

/// 0 for anything but a success.
int promoGoldIn(const ServerAnswer* answer) {
    // No answer, an error, a missing amount and a negative one all count as 0.
    return answer && answer->isOk() ? std::max(0, answer->getInt("gold").value_or(0)) : 0;
}

/// The player may have changed profiles while waiting. Null when the asker has been deleted.
std::shared_ptr<CCProfile> latestCopyOf(const CCProfile& asker) {
    const std::string& name = asker.getProfileName();
    // The session's own object comes first: gold put into a second copy would be lost when the
    // session saves its old amount.
    if (profile() && profile()->getProfileName() == name) return profile();
    // The list is checked so that saving the gold cannot bring a deleted profile back.
    return std::ranges::count(CCSharedProfile::loadProfileList(), name) > 0 ? CCProfile::create(name) : nullptr;
}

/// Answers whether the gold went to the session profile.
bool creditGold(const CCProfile& asker, int gold) {
    const auto winner = latestCopyOf(asker);
    if (!winner) return false;
    winner->addCoins(gold);
    winner->saveProfile();
    // Compares the objects, not the names; false tells the callers to leave the counters on the
    // screen alone.
    return winner == profile();
}

std::string describeFailure(ServerRequest request, std::optional<int> error) {
    if (!error) return translate("Something has gone wrong. Unknown Error.");
    const auto* refusal = std::ranges::find(kRefusals, PromoError{*error}, &Refusal::error);
    if (refusal != std::end(kRefusals)) return format(translate("Invalid promocode: %s"), translate(refusal->reason));
    return format(translate("Something has gone wrong. Operation: %d, ErrorCode: %s."), static_cast<int>(request),
                  std::to_string(*error));
}

} // namespace

CoinMarket::CoinMarket(CCCoinControl* opener)
    : _sheet(pictures().loadSheet("coin_market.plist")),
      _opener(opener),
      _gold(addChild(CCCoinControl::create(profile()->getCoins(), false), Z::Gold)),
      _freeGold(addChild(makeFreeGoldOffer([market = Weak(this), asker = profile()] {
                             // creditGold stands first in the condition, so the gold is paid even
                             // when the market has gone; the market is needed only to show it. The
                             // asker is the profile from when the market opened.
                             if (creditGold(*asker, kFreeGold) && market) market->_gold->showChange(kFreeGold);
                         }),
                         Z::Dialogs)),
      _touches(listenAsCover()),
      _keys(listenToBackKey([this] { after(0.01f, [this] { myKeyBackClicked(); }); })) {
    addChild(Sprite::create("Fondo_comprar_oro.png", getCentre()), Z::Background);
    addChild(buttons::backInCorner(this), Z::BackButton);
    _gold->setAnchor(anchor::kLeft);
    _gold->mySetTouchEnabled(false);
    showOptionsMenu();
}

void CoinMarket::onEnter() {
    setScreenKeys(false);
    if (_opener) _opener->hide();
    // The observers are in place before prices are asked for, so not even a quick answer is
    // missed.
    listenPurchases();
    _observers.push_back(notifications().observe(
        this, kPromoGoldArrived, [this](const std::any& gold) { announcePromoGold(std::any_cast<int>(gold)); }));

    if (profile()->getServerSessionId().empty()) {
        // The prices then wait for HTTPResult, which asks for them once the id has been stored.
        ServerControl::create(ServerRequest::UserId, this);
    } else {
        askForPrices();
    }
    // Picks up purchases that were still pending when the market opened, without waiting for a
    // report.
    emulateConsumption();
}

void CoinMarket::onExit() {
    // Each onEnter adds its observers again, so without this a second entry would hear every
    // report twice.
    _observers.clear();
    setScreenKeys(true);
    if (_opener) _opener->show();
}

void CoinMarket::setScreenKeys(bool enabled) {
    if (auto* screen = dynamic_cast<Layer*>(getParent())) screen->setKeypadEnabled(enabled);
}

// Pages

void CoinMarket::showOptionsMenu() {
    showPage(Mode::Options, makeOptions(this));
}

void CoinMarket::marketPayMethod() {
    // _prices stays empty until a list has arrived, and the options remain on the screen
    // meanwhile.
    if (_prices.empty()) {
        return tell(translate("UNAVAILABLE"),
                    translate("At this moment the purchases are unavailable, if you have a suitable internet "
                              "connection, try again later."),
                    Command::None);
    }
    auto* page = GoldPacksPage::create([this](int pack) { buyPack(pack); });
    page->fillMarketValues(_prices);
    showPage(Mode::GoldPacks, page);
}

void CoinMarket::promoCodeMethod() {
    auto* window = PromoCodeWindow::create([this](const std::string& code) { redeem(code); });
    window->setSpriteButtonListener(this);
    showPage(Mode::PromoCode, window);
}

void CoinMarket::showPage(Mode mode, Node* page) {
    hideMenu();
    _mode = mode;
    _page = addChild(page, mode == Mode::PromoCode ? Z::CodeWindow : Z::Page);
}

// _mode keeps its value, and doAction depends on that: after a refused code the window is gone,
// yet the mode still says PromoCode and a fresh window opens.
void CoinMarket::hideMenu() {
    if (_page) _page->removeFromParent();
}

void CoinMarket::tell(std::string_view title, std::string_view text, Id command) {
    addChild(PopUpDialog::create(title, text, command, this), Z::Dialogs);
}

void CoinMarket::myKeyBackClicked() {
    // From a page the key leads back to the options, and only from there out of the market.
    if (_mode != Mode::Options) return showOptionsMenu();
    // The opener was hidden while gold came in, so its counter is set to the present amount before
    // it shows again.
    if (_opener) _opener->setCoins(profile()->getCoins());
    removeFromParent();
}

void CoinMarket::doAction(SpriteButton* button) {
    const Id command = button->getCommandId();
    if (command == Command::BuyGold) marketPayMethod();
    if (command == Command::PromoCode) promoCodeMethod();
    if (command == Command::FreeGold) _freeGold->ask();
    if (command == Command::Failed && _mode == Mode::PromoCode) promoCodeMethod();
    if (command == Command::Redeemed || command == PopupCommand::Cancel) showOptionsMenu();
}

// The store

// The market listens for as long as it is up: a report may answer any purchase, even one from an earlier run.
void CoinMarket::listenPurchases() {
    const auto on = [this](std::string_view name, auto callback) {
        _observers.push_back(notifications().observe(this, name, callback));
    };
    on(notification::kPricesArrived, [this] {
        if (!profile()->getServerSessionId().empty()) purchaseListDownloaded(CrossPlatformIAP::getPrices());
    });
    on(notification::kPurchasesPending, [this] { productConsumptionCompleted(); });
    on(notification::kProductsConsumed, [this] { productConsumptionCompleted(); });
    on(notification::kPurchaseFailed, [this] { purchaseError(); });
    on(notification::kPurchaseDeferred, [this] { deferredPurchaseDialog(); });
    on(notification::kPurchaseWait, [this](const std::any& payload) {
        // The pointer form gives null for a payload of another type, where the other form would
        // throw.
        if (const int* progress = std::any_cast<int>(&payload)) setWaitDialog(*progress);
    });
}

// Only a profile with a user id is shown prices, because that id is how a purchase finds its buyer.
void CoinMarket::askForPrices() {
    // Shows the prices already known, then asks for new ones, which come back through
    // kPricesArrived.
    purchaseListDownloaded(CrossPlatformIAP::getPrices());
    CrossPlatformIAP::askForPrices(profile()->getServerSessionId());
}

void CoinMarket::purchaseListDownloaded(std::vector<PurchaseObject> products) {
    _prices = std::move(products);
    // Prices may arrive while the packs are showing; on any other page the cast gives null and the
    // list waits in _prices.
    if (auto* page = dynamic_cast<GoldPacksPage*>(_page.get())) page->fillMarketValues(_prices);
}

void CoinMarket::purchaseListError(std::string_view text, int code, std::string_view detail) {
    const std::string message = format("%s\n%s: %d", text, detail, code);
    getParent()->addChild(PopUpDialog::create(translate("Error"), message, Command::Retry, nullptr, true), Z::ListError,
                          Tag::ListError);
}

void CoinMarket::buyPack(int pack) {
    // The wait belongs to the market, not to the page, which showOptionsMenu removes at once.
    after(kStorePause, [this, pack] { purchaseProduct(kGoldPacks[pack].productId); });
    showOptionsMenu();
}

void CoinMarket::purchaseProduct(std::string_view productId) {
    CrossPlatformIAP::purchaseProduct(std::string(productId), profile()->getServerSessionId());
}

void CoinMarket::emulateConsumption() {
    after(kStorePause, [this] { productConsumptionCompleted(); });
}

// The saved list is credited whether or not the store has let go, so that a store that never answers costs no gold.
void CoinMarket::makeProductConsumption(const std::vector<std::string>& productIds) {
    CrossPlatformIAP::consumeUnconfirmed(productIds);
}

void CoinMarket::productConsumptionCompleted() {
    // Several reports and the check at opening lead here, so a call with nothing pending has to
    // pass without a message.
    if (profile()->getPendingPurchases().empty()) return;
    const int gold = CrossPlatformIAP::creditPendingPurchases();
    _gold->showChange(gold);
    after(kStorePause, [this, gold] {
        tell(translate("PURCHASES"),
             format(translate("Your purchase of %d gold coins has been received correctly."), gold), Command::None);
    });
}

void CoinMarket::setWaitDialog(int progress) {
    if (Id(progress) == WaitProgress::Ends) removeChildByTag(Tag::WaitWindow);
    // A repeated beginning keeps the window that is up, and a number other than 0 or 1 changes
    // nothing.
    if (Id(progress) != WaitProgress::Begins || getChildByTag(Tag::WaitWindow)) return;
    addChild(PopUpDialog::create(translate("WAIT"), translate("Processing...")), Z::CodeWindow, Tag::WaitWindow)
        ->setAsWaitWindow();
}

void CoinMarket::deferredPurchaseDialog() {
    removeChildByTag(Tag::WaitWindow);
    tell(translate("WAITING FOR APPROVAL"),
         translate("Thank you! Please continue using Quillmoor while your purchase is pending approval from your "
                   "family delegate."),
         Command::None);
}

void CoinMarket::purchaseError() {
    removeChildByTag(Tag::WaitWindow);
    tell(translate("ERROR"), translate("The purchase could not be completed. Please try again later."), Command::None);
}

// The web service

// The service spends the code when it answers, so its gold is credited whichever screen is showing by then.
void CoinMarket::redeem(const std::string& code) {
    // The answer may come after the market has closed, so the callback holds it weakly and keeps
    // the asker itself.
    const auto settle = [market = Weak(this), opener = _opener, asker = profile()](const ServerAnswer* answer) {
        const bool isOpen = market && market->isRunning();
        const int gold = promoGoldIn(answer);
        if (gold == 0) {
            if (isOpen) market->HTTPResult(ServerRequest::PromoCode, answer);
        } else if (creditGold(*asker, gold)) {
            // Whichever market is on the screen announces the gold, be it this one or one opened
            // since.
            notifications().post(kPromoGoldArrived, gold);
            if (!isOpen && opener) opener->showChange(gold);
        }
    };
    ServerControl::create(ServerRequest::PromoCode, settle, code);
}

void CoinMarket::announcePromoGold(int gold) {
    _gold->showChange(gold);
    // Gold can arrive after the player has left the code window; the page that is showing then
    // stays.
    if (_mode == Mode::PromoCode) hideMenu();
    tell("PROMO CODE", format(translate("Congratulations, you get %d gold coins from your promotional code."), gold),
         Command::Redeemed);
}

void CoinMarket::HTTPResult(ServerRequest request, const ServerAnswer* answer) {
    if (!isRunning()) return;
    if (!answer) {
        return tell(translate("NO CONNECTION"),
                    translate("You need a suitable internet connection to make any operations in this section."),
                    Command::None);
    }
    // The service took the code and granted nothing, so the window stays for another one.
    if (request == ServerRequest::PromoCode && answer->isOk() && !answer->getInt("gold")) return;
    const std::string userId = answer->getString("id").value_or("");
    // Only a user id that was granted goes on from here; a refused code, a refused id and an empty
    // one all end in showFailure.
    if (request != ServerRequest::UserId || !answer->isOk() || userId.empty()) return showFailure(request, *answer);

    profile()->setServerSessionId(userId);
    profile()->saveProfile();
    askForPrices();
}

void CoinMarket::showFailure(ServerRequest request, const ServerAnswer& answer) {
    // For a code the dialog's Failed command opens a new window; on the other pages it changes
    // nothing.
    if (_mode == Mode::PromoCode) hideMenu();
    tell(translate("ERROR"), describeFailure(request, answer.getInt("error")), Command::Failed);
}
