#include "Classes/core/Routes.h"

#include "Classes/frontend/CCLogoSplash.h"
#include "Classes/frontend/CCProfileEditor.h"
#include "Classes/ui/SheetEditor.h"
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

// Gap: the resting area is not built yet.
Scene* restingArea(float, bool, bool) {
    return Scene::create();
}

// Gap: the coin market is not built yet.
Node* coinMarket(CCCoinControl*) {
    return Node::create();
}

// Gap: the character editor is not built yet.
SheetEditor* sheetEditor(std::shared_ptr<Ficha>, CCCoinControl*, LevelUpListener*) {
    struct Blank final : SheetEditor {
        void showSpellsTab() override {}
        void listenKeys(bool) override {}
        bool closePanel() override { return false; }
    };
    return make<Blank>();
}

Node* difficultyEditor(const std::string& profileName) {
    return CCProfileEditor::createForDifficulty(profileName);
}

// Gap: the end of the game is not built yet.
Node* endOfGame() {
    return Node::create();
}

} // namespace routes
