#include "Classes/core/Routes.h"

#include "Classes/frontend/CCLogoSplash.h"
#include "Classes/frontend/CCProfileEditor.h"
#include "Classes/frontend/RestScene.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace routes {

Scene* splash() {
    return CCLogoSplash::scene();
}

// Gap: the world map is not built yet.
Scene* worldMap() {
    return Scene::create();
}

// Gap: the castle map is not built yet.
Scene* castleMap() {
    return Scene::create();
}

// Gap: the shop is not built yet.
Scene* shop() {
    return Scene::create();
}

Scene* restingArea(float delay, bool inCastle, bool pushed) {
    return RestScene::scene(delay, inCastle, pushed);
}

// Gap: the coin market is not built yet.
Node* coinMarket(CCCoinControl*) {
    return Node::create();
}

SheetEditor* sheetEditor(std::shared_ptr<Ficha> sheet, CCCoinControl* gold, LevelUpListener* listener) {
    return ProfileTabEditor::create(std::move(sheet), gold, listener);
}

Node* difficultyEditor(const std::string& profileName) {
    return CCProfileEditor::createForDifficulty(profileName);
}

// Gap: the end of the game is not built yet.
Node* endOfGame() {
    return Node::create();
}

} // namespace routes
