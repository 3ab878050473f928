/*
 * Stands between the duel's sides and whoever applies the rules. The presence of _rules decides
 * every route: with it, actions go to the local rules; without it, they go to the server, whose
 * effects are scored and then handed to the sides. _active closes the online route in both
 * directions after the fight.
 */
#include "Classes/online/CCGameEngine2.h"

namespace {

constexpr int kLight = static_cast<int>(MagicAttack::SpellType::Light);
constexpr int kIce = static_cast<int>(MagicAttack::SpellType::Ice);
constexpr int kFire = static_cast<int>(MagicAttack::SpellType::Fire);
// Each spell appears twice, so all six can be paired.
constexpr int kExerciseSpells[] = {kLight, kIce, kFire, kIce, kLight, kFire};

} // namespace

CCGameEngine2::CCGameEngine2(bool online, bool host, PlayerInterface3* left, PlayerInterface3* right)
    : _sides{left, right}, _host(host) {
    if (!online) _rules.emplace(CCGameEngine::Role::Master, *left, right);
}

void CCGameEngine2::userAction(int player, UserAction action, int element, int extra) {
    if (!_rules) {
        // Fighters' reports go out from the host alone, so the server does not hear them from both
        // devices.
        if (!_active || (!_host && isFightersReport(action))) return;
        MultiplayerNetwork::getInstance()->sendUserAction(player, action, element, extra);
    } else if (action == UserAction::Ready) {
        // Offline there is no opponent to wait for, so being ready starts the presentation at
        // once.
        for (PlayerInterface3* side : _sides) {
            if (side) side->engineCommand(player, Effect::StartPresentation, element, kNoArgument);
        }
    } else {
        _rules->userAction(player, action, element, extra);
    }
}

// From the server

void CCGameEngine2::serverEngineCommand(int player, Effect effect, int element, int extra) {
    if (!_active) return;
    keepScore(player, effect, element);
    for (PlayerInterface3* side : {_sides[kRightPlayer], _sides[kLeftPlayer]}) {
        if (side) side->engineCommand(player, effect, element, extra);
    }
    // Cleared last, so that the sides still receive the end of the fight itself.
    if (effect == Effect::FightOver) _active = false;
}

void CCGameEngine2::createBoxAtPosition(int id, bool, int x, int y, int content) {
    for (PlayerInterface3* side : _sides) {
        if (side && _active) side->createBoxAtPosition(id, false, x, y, content);
    }
}

// The results card pays for hits and combos, so they are counted here as the rules count them.
void CCGameEngine2::keepScore(int player, Effect effect, int element) {
    if (effect == Effect::Restarted) _scores = {};
    // Keeps numbers that are no player's from indexing the scores.
    if (!isPlayer(player)) return;
    // The effect names the player who lost life, so the hit counts for the rival.
    if (effect == Effect::LifeChanged && element < 0) ++_scores[rivalOf(player)].hits;
    if (effect == Effect::ComboGrew) ++_scores[player].combos;
}

// Offline

void CCGameEngine2::statusChanged(const DuelBox& box) {
    if (_rules) _rules->statusChanged(box);
}

void CCGameEngine2::update() {
    if (_rules) _rules->update();
}

void CCGameEngine2::tutorial(int set) {
    if (_rules) set == kSpellExercise ? _rules->scatterExercise(kExerciseSpells) : _rules->tutorial(set);
}

std::vector<int> CCGameEngine2::getPlayerOpenBoxes(int player) const {
    return _rules ? _rules->getPlayerOpenBoxes(player) : std::vector<int>();
}
