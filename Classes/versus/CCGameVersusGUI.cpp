/*
 * Prepares the duels of the adventure, the tutorial, free play and play with a peer, and settles
 * who referees them. The static methods each fill a DuelSetup and wrap the new duel in a scene.
 * The constructor then looks at the peer: without one the rules run locally, with one the engine's
 * role and the order of its sides follow from the mode.
 */
#include "Classes/versus/CCGameVersusGUI.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/versus/CCGameEngine.h"

using namespace engine;

namespace {

constexpr int kFirstCastleLevel = 4;

// The enemy's sheet is generated from the hero's, so the hero is fetched first.
DuelSetup adventureAgainst(Ficha::AvatarType monster, int background, int level) {
    const auto hero = CCSharedProfile::getSessionProfile()->getActiveAvatar();
    const auto enemy = Ficha::create(monster, true);
    enemy->generate(*hero, level, true);
    return {.player = hero, .enemy = enemy, .background = background, .level = level};
}

} // namespace

Scene* CCGameVersusGUI::scene(const DuelSetup& setup) {
    return Scene::with(make<CCGameVersusGUI>(setup, nullptr));
}

Scene* CCGameVersusGUI::tutorialScene() {
    return scene({.background = BoxPit::kTutorial, .tutorialStep = 0});
}

// The world number serves as monster index, background and level alike.
Scene* CCGameVersusGUI::monsterScene(int world) {
    return scene(adventureAgainst(LevelDefinition::getMonsterForLevel(world), world, world));
}

Scene* CCGameVersusGUI::castleScene(int row, int point) {
    auto monster = LevelDefinition::getMonsterForLevel(row * CCProfile::kCastlePointsPerRow + point);
    // Ziroru first fights in the hero's own shape.
    if (monster == Ficha::AvatarType::Ziroru) monster = Ficha::AvatarType::Reradu;
    // Floors and levels rise together: row 2 is fought at level 6, two floors above the first.
    return scene(adventureAgainst(monster, DuelSetup::kFirstCastleFloor + row, kFirstCastleLevel + row));
}

Scene* CCGameVersusGUI::versusScene(std::shared_ptr<Ficha> player, std::shared_ptr<Ficha> enemy, int level) {
    return scene({.musicDelay = 1,
                  .player = std::move(player),
                  .enemy = std::move(enemy),
                  .mode = Mode::Versus,
                  .level = level});
}

Scene* CCGameVersusGUI::sceneMultiplayer(float delay, std::shared_ptr<Ficha> player, std::shared_ptr<Ficha> enemy,
                                         Mode mode, std::unique_ptr<RemotePlayer> peer) {
    const DuelSetup setup{
        .musicDelay = delay, .player = std::move(player), .enemy = std::move(enemy), .background = 0, .mode = mode};
    return Scene::with(make<CCGameVersusGUI>(setup, std::move(peer)));
}

CCGameVersusGUI::CCGameVersusGUI(const DuelSetup& setup, std::unique_ptr<RemotePlayer> peer)
    : DuelScene(setup, {.pit = BoxPit::Layout::duel, .stance = {}, .shopButton = true}), _peer(std::move(peer)) {
    // Tests the member, since the parameter has already been moved from.
    _peer ? refereeWithPeer() : refereeLocally();
}

void CCGameVersusGUI::refereeWithPeer() {
    if (_setup.mode == Mode::Host) {
        setReferee(std::make_unique<CCGameEngine>(CCGameEngine::Role::Master, *this, _peer.get()));
    } else {
        // A guest engine sends actions to its left side, so the peer has to come first here and
        // this screen second. The host has them the other way round.
        setReferee(std::make_unique<CCGameEngine>(CCGameEngine::Role::Guest, *_peer, this));
    }
    // Comes last because the peer is handed the referee that was set just above.
    _peer->connect(getReferee(), *this);
}
