#include "app/Screens.h"

#include "Classes/adventure/GameLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/online/VersusSelector2.h"
#include "Classes/tester/TesterScene.h"
#include "Classes/ui/SoundSwitches.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "Classes/versus/CCVersusSelector.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace screens {
namespace {

using Arguments = std::span<const int>;

struct Screen {
    std::string_view name;
    std::string_view beneath; ///< Where leaving it leads.
    std::size_t argumentCount;
    Scene* (*build)(Arguments); ///< Null for arguments out of range.
};

Scene* level(int world, int number) {
    const bool exists =
        world >= 0 && world < CCProfile::kWorldCount && number >= 0 && number < CCProfile::kLevelsPerWorld;
    return exists ? GameLayer::scene(0, world, number) : nullptr;
}

Scene* monsterDuel(Arguments arguments) {
    const int world = arguments[0];
    return world >= 0 && world < CCProfile::kWorldCount ? CCGameVersusGUI::monsterScene(world) : nullptr;
}

/// The castle's fights are numbered from 0 in the order they are met: the eight monsters, then Ziroru.
Scene* castleDuel(Arguments arguments) {
    const int fight = arguments[0];
    if (fight == CCProfile::kWorldCount) return CCGameVersusGUI::castleScene(CCProfile::kCastleRows - 1, 0);
    if (fight < 0 || fight > CCProfile::kWorldCount) return nullptr;
    return CCGameVersusGUI::castleScene(fight / CCProfile::kCastlePointsPerRow, fight % CCProfile::kCastlePointsPerRow);
}

// clang-format off
constexpr Screen kScreens[] = {
    {"title", "", 0, [](Arguments) { return PresentationScene::scene(); }},

    // map, castle
    {"map", "title", 0, [](Arguments) { return routes::worldMap(); }},
    {"castle", "title", 0, [](Arguments) { return routes::castleMap(); }},
    {"ending", "title", 0, [](Arguments) { return Scene::with(routes::endOfGame()); }},

    // level
    {"level", "map", 2, [](Arguments at) { return level(at[0], at[1]); }},

    // duel, versus
    {"versus", "map", 0, [](Arguments) { return CCVersusSelector::scene(0); }},
    {"tutorial", "title", 0, [](Arguments) { return CCGameVersusGUI::tutorialScene(); }},
    {"duel", "map", 1, monsterDuel},
    {"castle-duel", "castle", 1, castleDuel},

    // rest, shop
    {"rest", "title", 0, [](Arguments) { return routes::restingArea(0, false, false); }},
    {"shop", "map", 0, [](Arguments) { return routes::shop(); }},

    // lobby
    {"lobby", "title", 0, [](Arguments) { return VersusSelector2::scene(0); }},

    // tester
    {"tester", "", 0, [](Arguments) { return TesterScene::scene(); }},
};
// clang-format on

const Screen* find(std::string_view name) {
    const auto* found = std::ranges::find(kScreens, name, &Screen::name);
    return found == std::end(kScreens) ? nullptr : found;
}

/// Its throw-away profile must be gone before the next screen is built.
void closeTester() {
    const Scene* running = director().getRunningScene();
    if (Node* tester = running ? running->getChildByTag<TesterScene>(kNoTag) : nullptr) tester->removeFromParent();
}

void ensureProfile() {
    if (CCSharedProfile::getSessionProfile()) return;
    const auto profile = CCProfile::create("Player");
    profile->setTutorial(true);
    profile->saveProfile();
    CCSharedProfile::setSessionProfile(profile);
}

/// Puts the scene on the stack, and first what lies beneath it.
void stack(const Screen& screen, Scene* scene) {
    if (const Screen* beneath = find(screen.beneath)) {
        stack(*beneath, beneath->build({}));
        director().pushScene(scene);
    } else {
        director().popToRootScene();
        director().replaceScene(scene);
    }
}

} // namespace

bool open(std::string_view name, Arguments arguments) {
    const Screen* screen = find(name);
    if (!screen || arguments.size() != screen->argumentCount) return false;

    closeTester();
    // What the splash would have done on the way.
    SoundSwitches::load();
    if (name != "tester") ensureProfile();

    Scene* scene = screen->build(arguments);
    if (scene) stack(*screen, scene);
    return scene != nullptr;
}

} // namespace screens
