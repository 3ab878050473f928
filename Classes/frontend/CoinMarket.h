#pragma once

#include "Classes/core/PurchaseObject.h"
#include "Classes/core/ServerControl.h"
#include "Classes/ui/SphereButton.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <string>
#include <vector>

class CCCoinControl;
class VideoOffer;

/// The three ways to more gold, laid over whatever screen is showing: the store, a promotional code and a video.
///
/// Gold that was paid for or redeemed is saved before the player is told of it, so leaving early never loses any; a
/// video watched to its end pays as the market goes, or when it ends if the market has gone by then.
class CoinMarket final : public engine::Layer,
                         public SpriteButtonListener,
                         public SphereButtonListener,
                         public ServerControlListener {
public:
    enum class Mode { Options = 0, GoldPacks = 1, PromoCode = 2 };

    /// The opener hides while the market is up, and shows the new total afterwards.
    static CoinMarket* create(CCCoinControl* opener) { return engine::make<CoinMarket>(opener); }
    explicit CoinMarket(CCCoinControl* opener);

    // Pages
    void showOptionsMenu();
    void marketPayMethod();
    void promoCodeMethod();
    /// Goes back to the options, and from there out of the market.
    void myKeyBackClicked();

    // The store
    void purchaseListDownloaded(std::vector<PurchaseObject> products);
    void purchaseListError(std::string_view text, int code, std::string_view detail);
    void purchaseProduct(std::string_view productId);
    /// In a moment, credits what the store delivered while no market was open. Every market does so as it opens,
    /// whoever opened it, and only then.
    void emulateConsumption();
    /// Reminds the store of those of these purchases that it has yet to let go of. Their gold comes as for any other.
    void makeProductConsumption(const std::vector<std::string>& productIds);
    /// Credits the session profile's pending purchases, if it has any, and thanks the player.
    void productConsumptionCompleted();

    void doAction(SpriteButton* button) override;
    void sphereCallBack(SphereButton*) override { myKeyBackClicked(); }
    void HTTPResult(ServerControl::ServerRequest request, const ServerAnswer* answer) override;

private:
    void onEnter() override;
    void onExit() override;
    void setScreenKeys(bool enabled);

    void showPage(Mode mode, Node* page);
    void hideMenu();
    void tell(std::string_view title, std::string_view text, engine::Id command);

    void listenPurchases();
    void askForPrices();
    void buyPack(int pack);
    void setWaitDialog(int progress);
    void deferredPurchaseDialog();
    void purchaseError();

    void redeem(const std::string& code);
    void announcePromoGold(int gold);
    void showFailure(ServerControl::ServerRequest request, const ServerAnswer& answer);

    engine::Handle _sheet;
    engine::Weak<CCCoinControl> _opener;
    CCCoinControl* _gold;
    VideoOffer* _freeGold;
    Mode _mode = Mode::Options;
    engine::Weak<Node> _page;
    std::vector<PurchaseObject> _prices;
    std::vector<engine::Handle> _observers;
    engine::Listener _touches;
    engine::Listener _keys;
};
