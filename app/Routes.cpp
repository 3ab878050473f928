/*
 * Builds screens and layers for callers that need not include the classes behind them. Each
 * function passes its arguments to a static factory and returns the result, keeping nothing
 * between calls. Showing the result is left to the caller.
 */
#include "Classes/core/Routes.h"

#include "Classes/frontend/CCLogoSplash.h"
#include "Classes/frontend/CCProfileEditor.h"
#include "Classes/frontend/CoinMarket.h"
#include "Classes/frontend/RestScene.h"
#include "Classes/frontend/ShopLayer.h"
#include "Classes/map/AnimationSequences.h"
#include "Classes/map/CastleMap.h"
#include "Classes/map/MapScene.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace routes {

Scene* splash() {
    return CCLogoSplash::scene();
}

Scene* worldMap() {
    return MapScene::scene();
}

Scene* castleMap() {
    return CastleMap::scene();
}

Scene* shop() {
    return ShopLayer::scene();
}

Scene* restingArea(float delay, bool inCastle, bool pushed) {
    return RestScene::scene(delay, inCastle, pushed);
}

Node* coinMarket(CCCoinControl* opener) {
    return CoinMarket::create(opener);
}

Node* coinMarketConsumingPurchases(CCCoinControl* opener, const std::vector<std::string>& productIds) {
    CoinMarket* market = CoinMarket::create(opener);
    // Called while the pointer still has its own type, before the market goes out as a plain Node.
    market->makeProductConsumption(productIds);
    return market;
}

SheetEditor* sheetEditor(std::shared_ptr<Ficha> sheet, CCCoinControl* gold, LevelUpListener* listener) {
    return ProfileTabEditor::create(std::move(sheet), gold, listener);
}

Node* difficultyEditor(const std::string& profileName) {
    return CCProfileEditor::createForDifficulty(profileName);
}

Node* endOfGame() {
    // A Node and not a Scene, so it needs a scene around it, as Scene::with gives the "ending"
    // screen.
    return AnimationSequences::create(AnimationSequences::Animations::END_GAME, kNoTag, nullptr);
}

} // namespace routes
