#include "tools/server/multiplayer/ServerDuel.h"

#include "Classes/adventure/PhysicsBox.h"
#include "Classes/core/Ficha.h"

using namespace protocol;

std::unique_ptr<HostedDuel> ServerDuel::create(DuelSeating seating) {
    return std::make_unique<ServerDuel>(std::move(seating), std::random_device{}());
}

ServerDuel::ServerDuel(DuelSeating seating, unsigned seed)
    : _seating(std::move(seating)),
      _random(seed),
      _seats{Seat(*this, kLeftPlayer), Seat(*this, kRightPlayer)},
      _rules(CCGameEngine::Role::Master, _seats[kLeftPlayer], &_seats[kRightPlayer]) {
    _rules.setRandomSource([this] { return static_cast<int>(_random()); });
}

// What the devices ask

// A device speaks for its own player alone, but for the host's reports on both fighters.
void ServerDuel::act(int sender, const PlayerAction& action) {
    const int speaker = isFightersReport(action.action) ? kLeftPlayer : action.player;
    if (_over || sender != speaker) return;
    // Spells of the fight before a restart may still land on the host, and what they did must not carry over.
    if (isFightersReport(action.action) && _behind[sender]) return;
    carryOut(action);
    flush();
}

void ServerDuel::carryOut(const PlayerAction& action) {
    const int player = action.player;
    switch (action.action) {
        case UserAction::Ready: return _behind[player] ? void(_behind.reset(player)) : arrive(player);
        case UserAction::PresentationEnded: _presented[player] = _arrived.all(); return;
        case UserAction::Pause: return setPausing(player, true);
        case UserAction::Resume: return setPausing(player, false);
        case UserAction::Restart: return restart(player);
        case UserAction::Leave: _over = true; break;
        // The rival of a player who has paused has no window in the way, and must not get free turns for it.
        case UserAction::TapBox:
            if (_pausing.any()) return;
            break;
        // A potion is gone from the bag by now, so it counts even while the rival still watches the presentation.
        case UserAction::UseItem:
            if (!_presented[player]) return;
            break;
        default:
            if (!isFighting()) return;
    }
    _rules.userAction(player, action.action, action.element, action.extra);
}

void ServerDuel::arrive(int player) {
    if (!_arrived[player] && _arrived.set(player).all()) tellBoth(player, Effect::StartPresentation, player);
}

void ServerDuel::setPausing(int player, bool pausing) {
    const bool wasPaused = _pausing.any();
    _pausing[player] = pausing;
    if (_pausing.any() != wasPaused) tellBoth(player, pausing ? Effect::Paused : Effect::Resumed, player);
}

// It is asked from the pause window, which closes. A restart sets the pits running, whoever else is still pausing.
// Each device says when it has started the new fight, and is behind until then.
void ServerDuel::restart(int player) {
    setPausing(player, false);
    if (!isFighting()) return;
    _rules.userAction(player, UserAction::Restart, player, kNoArgument);
    _behind.set();
    if (_pausing.any()) tellBoth(rivalOf(player), Effect::Paused, rivalOf(player));
}

// Time

void ServerDuel::update(float seconds) {
    if (!isFighting()) return;
    _pit.advance(_rules, seconds);
    if (_pausing.none()) {
        for (const int id : _pit.heatUp(seconds)) tellBoth(kNoArgument, Effect::ExplodeBox, id);
        _rules.update();
    }
    flush();
}

std::optional<float> ServerDuel::drawHeat() {
    if (_seating.mapId != PhysicsBox::kVolcano) return std::nullopt;
    return static_cast<float>(
        std::uniform_int_distribution(PhysicsBox::kShortestHeat, PhysicsBox::kLongestHeat)(_random));
}

// What the devices are told

void ServerDuel::tellBoth(int player, Effect effect, int element) {
    for (Seat& seat : _seats) seat.engineCommand(player, effect, element, kNoArgument);
}

void ServerDuel::flush() {
    for (Seat& seat : _seats) seat.flush();
}

ServerDuel::Seat::Seat(ServerDuel& duel, int player)
    : _duel(duel), _player(player), _life(player, duel._seating.sheets[player]->getLifePoints()) {}

std::vector<MagicAttack> ServerDuel::Seat::getSelectedCombatSpell() const {
    return _duel._seating.sheets[_player]->getSelectedSpells();
}

// The rules take the left side for the one that has the boxes.
void ServerDuel::Seat::engineCommand(int player, Effect effect, int element, int extra) {
    _life.follow(player, effect, element);
    if (_player == kLeftPlayer) _duel._pit.apply(_duel._rules, player, effect, element, extra);
    _unsent.push_back({player, effect, element, extra});
    if (effect != Effect::FightOver) return;

    flush();
    send(ScoreSummary{_life.getLife(), _duel._rules.getHits(_player), _duel._rules.getCombos(_player)});
    _duel._over = true;
}

void ServerDuel::Seat::createBoxAtPosition(int id, bool, int x, int y, int content) {
    if (_player == kLeftPlayer) _duel._pit.add(id, _duel.drawHeat());
    flush();
    send(NewBox{id, x, y, content});
}

void ServerDuel::Seat::flush() {
    if (_unsent.size() == 1) send(_unsent.front());
    if (_unsent.size() > 1) send(CommandBatch{_unsent});
    _unsent.clear();
}
