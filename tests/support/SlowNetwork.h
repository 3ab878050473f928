#pragma once

#include "tools/server/SocketService.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

/// A phone's network between the players and a service: every message comes late, chosen ones are held back, and a
/// connection can drop at any moment. It stands in front of the service and gives it a peer of its own for each player.
///
/// Each connection keeps its order both ways, as a real one does: whatever follows a late or held message on its way
/// waits behind it. Players are numbered from 0 in the order in which they connected. Without a delay, a hold or a cut
/// a message goes through at once, so a service behind a quiet network works as it did without one.
///
/// The server's loop calls it; a test may call its own operations from another thread meanwhile.
class SlowNetwork final : public SocketService {
public:
    enum class Way { ToService, ToPlayer };

    /// A message on its way, as a hold's rule sees it.
    struct Message {
        Way way;
        int player;
        const std::string& text;
    };
    using Rule = std::function<bool(const Message&)>;
    using HoldId = int;

    explicit SlowNetwork(SocketService& service, unsigned seed = 1) : _service(service), _random(seed) {}

    /// Every message from now on takes this long each way, and up to `jitter` more, drawn from the seeded source.
    void setDelay(float seconds, float jitter = 0) {
        const Lock lock(_mutex);
        _delay = seconds;
        _jitter = jitter;
    }

    /// Keeps back every message that the rule picks from now on, each for that much longer than its delay, or without
    /// a time until `release`. The rule stays until then; a rule that should pick one message must say so itself.
    HoldId hold(Rule rule, std::optional<float> seconds = std::nullopt) {
        const Lock lock(_mutex);
        _holds.push_back({std::move(rule), seconds});
        return static_cast<HoldId>(_holds.size() - 1);
    }
    /// Lets go of what the hold has kept back and picks nothing more.
    void release(HoldId id) {
        const Lock lock(_mutex);
        _holds.at(id).rule = nullptr;
        for (Link& link : links()) {
            for (Lane* lane : {&link.toService, &link.toPlayer}) {
                for (Item& item : *lane) {
                    if (item.hold == id) item.hold.reset();
                }
            }
        }
    }
    /// How many messages the hold has picked so far.
    int caught(HoldId id) const {
        const Lock lock(_mutex);
        return _holds.at(id).caught;
    }

    /// The player's connection drops now: what is on its way is lost both ways, the service hears at once that the
    /// player has gone, and the player soon after.
    void cut(int player) {
        const Lock lock(_mutex);
        Link& link = *_links.at(player);
        if (link.isCut) return;
        link.isCut = true;
        link.toService.clear();
        link.toPlayer.clear();
        link.toService.push_back({.due = _now, .isEnd = true});
    }

    int playerCount() const {
        const Lock lock(_mutex);
        return static_cast<int>(_links.size());
    }

    // The service's side

    void onConnect(SocketPeer& peer) override {
        const Lock lock(_mutex);
        _links.push_back(std::make_unique<Link>(*this, static_cast<int>(_links.size()), peer));
        _players[&peer] = _links.back().get();
        _service.onConnect(*_links.back());
    }

    void onMessage(SocketPeer& peer, const std::string& text) override {
        const Lock lock(_mutex);
        if (Link* link = _players.at(&peer); !link->isCut) send(*link, Way::ToService, text);
    }

    void onDisconnect(SocketPeer& peer) override {
        const Lock lock(_mutex);
        Link& link = *_players.at(&peer);
        _players.erase(&peer);
        link.player = nullptr;
        link.toPlayer.clear();
        if (link.isCut) return;
        link.isCut = true;
        link.toService.push_back({.due = arrival(link.toService), .isEnd = true});
        deliver();
    }

    void update(float seconds) override {
        const Lock lock(_mutex);
        _now += seconds;
        deliver();
        _service.update(seconds);
    }

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    struct Item {
        float due = 0;
        std::optional<HoldId> hold{}; ///< Held until released while it names one.
        std::string text{};
        bool isEnd = false; ///< The connection ends here.
    };
    using Lane = std::deque<Item>;

    struct Hold {
        Rule rule;
        std::optional<float> seconds;
        int caught = 0;
    };

    /// One player's connection, and the peer that the service knows it by.
    struct Link final : SocketPeer {
        Link(SlowNetwork& network, int number, SocketPeer& player)
            : network(network), number(number), player(&player) {}

        void send(std::string text) override {
            const Lock lock(network._mutex);
            if (!isCut && !isClosing) network.send(*this, Way::ToPlayer, text);
        }
        void close() override {
            const Lock lock(network._mutex);
            if (!isOver && !isClosing) toPlayer.push_back({.due = network.arrival(toPlayer), .isEnd = true});
            isClosing = true;
            network.deliver();
        }

        SlowNetwork& network;
        const int number;
        SocketPeer* player;     ///< Null once the player's end has gone.
        bool isCut = false;     ///< Nothing more comes from the player.
        bool isClosing = false; ///< The service has hung up.
        bool isOver = false;    ///< The service has been told that the player has gone.
        Lane toService;
        Lane toPlayer;
    };

    std::vector<std::reference_wrapper<Link>> links() {
        std::vector<std::reference_wrapper<Link>> all;
        for (const auto& link : _links) all.emplace_back(*link);
        return all;
    }

    /// When a message sent now arrives: late by the delay, and never before the one ahead of it.
    float arrival(const Lane& lane) {
        float due = _now + _delay;
        if (_jitter > 0) due += std::uniform_real_distribution<float>(0, _jitter)(_random);
        return lane.empty() ? due : std::max(due, lane.back().due);
    }

    void send(Link& link, Way way, const std::string& text) {
        Lane& lane = way == Way::ToService ? link.toService : link.toPlayer;
        Item item{.due = arrival(lane), .text = text};
        for (std::size_t id = 0; id < _holds.size(); ++id) {
            Hold& hold = _holds[id];
            if (!hold.rule || !hold.rule({way, link.number, text})) continue;
            ++hold.caught;
            if (hold.seconds) {
                item.due += *hold.seconds;
            } else {
                item.hold = static_cast<HoldId>(id);
            }
            break;
        }
        lane.push_back(std::move(item));
        deliver();
    }

    /// Hands on everything that has arrived, the earliest first, whichever way it goes.
    void deliver() {
        if (_delivering) return;
        _delivering = true;
        while (Lane* lane = nextArrival()) {
            Item item = std::move(lane->front());
            lane->pop_front();
            Link& link = ownerOf(*lane);
            if (lane == &link.toService) {
                handOnToService(link, item);
            } else if (link.player) {
                item.isEnd ? link.player->close() : link.player->send(std::move(item.text));
            }
        }
        _delivering = false;
    }

    void handOnToService(Link& link, const Item& item) {
        if (link.isOver) return;
        if (!item.isEnd) return _service.onMessage(link, item.text);
        link.isOver = true;
        link.toPlayer.clear();
        _service.onDisconnect(link);
        if (link.player) link.player->close();
    }

    Lane* nextArrival() {
        Lane* next = nullptr;
        for (Link& link : links()) {
            for (Lane* lane : {&link.toService, &link.toPlayer}) {
                if (lane->empty() || lane->front().hold || lane->front().due > _now) continue;
                if (!next || lane->front().due < next->front().due) next = lane;
            }
        }
        return next;
    }

    Link& ownerOf(const Lane& lane) {
        for (Link& link : links()) {
            if (&lane == &link.toService || &lane == &link.toPlayer) return link;
        }
        std::abort();
    }

    SocketService& _service;
    mutable std::recursive_mutex _mutex;
    std::minstd_rand _random;
    float _now = 0;
    float _delay = 0;
    float _jitter = 0;
    std::vector<Hold> _holds;
    std::vector<std::unique_ptr<Link>> _links; ///< Kept to the end, so that a player's number stays its own.
    std::map<const SocketPeer*, Link*> _players;
    bool _delivering = false;
};
