#include "Classes/core/Routes.h"

#include "Classes/ui/SheetEditor.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace routes {

// Gap: the splash is not built yet.
Scene* splash() {
    return Scene::create();
}

// Gap: the world map is not built yet.
Scene* worldMap() {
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

// Gap: the profile editor is not built yet.
Node* difficultyEditor(const std::string&) {
    return Node::create();
}

// Gap: the end of the game is not built yet.
Node* endOfGame() {
    return Node::create();
}

} // namespace routes
