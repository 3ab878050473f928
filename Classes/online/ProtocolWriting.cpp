/*
 * Turns a Request or a Report into its text frame. The overload of `fill` for the held type writes
 * the payload and answers the op, and `write` then puts the two together. Objects and lists inside
 * a payload go through Nested, which adapts a plain value to the JSON writer. The keys must match
 * those in the reading code, where relayed and direct forms of the same event use different ones.
 */
#include "Classes/core/Ficha.h"
#include "Classes/core/Json.h"
#include "Classes/online/Protocol.h"
#include "Classes/online/ProtocolOps.h"
#include "platform/BuildSettings.h"

namespace protocol {
namespace {

using json::ObjectWriter;

constexpr int kLoginByToken = 0;

/// Adds an object that `fill` writes, or a list with one for each item.
template <class Item>
class Nested final : public JSONSerializable {
public:
    using Fill = void (*)(ObjectWriter&, const Item&);

    static void add(ObjectWriter& out, const char* key, const Item& item, Fill fill) {
        out.add(key, Nested(item, fill));
    }

    static void addList(ObjectWriter& out, const char* key, std::span<const Item> items, Fill fill) {
        // The wrappers point into `items`, so the span's elements must stay in place until the
        // list has been added.
        std::vector<Nested> list;
        for (const Item& item : items) list.push_back(Nested(item, fill));
        out.add(key, list);
    }

    // The interface asks for both directions, but these wrappers serve writing alone.
    void deserializeJSON(const json::Value&) override {}
    void serializeJSON(json::Value& object, json::Document& document) const override {
        ObjectWriter out(object, document);
        _fill(out, *_item);
    }

private:
    // Private, so that wrappers come from add and addList, where the item outlives the pointer to
    // it.
    Nested(const Item& item, Fill fill) : _item(&item), _fill(fill) {}

    const Item* _item;
    Fill _fill;
};

// Pieces of payloads

void addNetworks(ObjectWriter& out, const Account& only) {
    // A single account still goes out as a list, a span of one, because the reader expects a list
    // and takes its last entry.
    Nested<Account>::addList(out, "networks", {&only, 1}, [](ObjectWriter& entry, const Account& account) {
        entry.add("network", account.network);
        entry.add("networkId", account.networkId);
    });
}

void addContact(ObjectWriter& out, const Contact& contact) {
    out.add("sessionId", contact.sessionId);
    addNetworks(out, contact.account);
}

void addFriend(ObjectWriter& out, const Friend& known) {
    out.add("sessionId", known.contact.sessionId);
    out.add("name", known.name);
    out.add("pictureURL", known.pictureUrl);
    out.add("status", known.presence);
    addNetworks(out, known.contact.account);
}

void addCommand(ObjectWriter& out, const EngineCommand& command) {
    // All four numbers are written, even those that are none: the reader takes an explicit -1 and
    // a missing key alike.
    out.add("sp", command.player);
    out.add("eff", command.effect);
    out.add("ele", command.element);
    out.add("ext", command.extra);
}

void addEvent(ObjectWriter& out, const EngineCommand& command) {
    // A relayed event sits in an object of its own, and the key of that object tells the reader
    // which kind it is.
    Nested<EngineCommand>::add(out, "engineCommand", command, addCommand);
}

void addEvent(ObjectWriter& out, const NewBox& relayed) {
    Nested<NewBox>::add(out, "createBox", relayed, [](ObjectWriter& event, const NewBox& box) {
        event.add("boxId", box.id);
        // Goes out as 1 or 0, not as a JSON boolean.
        event.add("translucent", box.translucent ? 1 : 0);
        event.add("x", box.x);
        event.add("y", box.y);
        event.add("contentIndex", box.content);
    });
}

void addEvent(ObjectWriter& out, const PlayerAction& relayed) {
    Nested<PlayerAction>::add(out, "remoteAction", relayed, [](ObjectWriter& event, const PlayerAction& action) {
        event.add("player", action.player);
        event.add("action", action.action);
        // The short keys belong to the relayed form. The direct form further down writes "element"
        // and "extra".
        event.add("ele", action.element);
        event.add("ext", action.extra);
    });
}

// Payloads. Each answers the op that it goes under.

Op fill(ObjectWriter&, const Ignored&) {
    // The readers have no case for this op, so it comes back as Ignored.
    return Op::None;
}

Op fill(ObjectWriter& out, const Invitation& invitation) {
    addContact(out, invitation.contact);
    return Op::Invitation;
}

Op fill(ObjectWriter& out, const CharacterChoice& choice) {
    addContact(out, choice.contact);
    out.add("ficha", choice.sheet);
    return Op::Character;
}

Op fill(ObjectWriter& out, const RoomNews& news) {
    out.add("sessionId", news.sessionId);
    out.add("player_inform", news.code);
    return Op::RoomNews;
}

Op fill(ObjectWriter& out, const Relay& relay) {
    // A report may leave the contact out, but readRequest refuses a relay without one.
    if (relay.contact) addContact(out, *relay.contact);
    // The overload is chosen by the type of the event, so a new kind of event does not compile
    // until it has its addEvent.
    std::visit([&out](const auto& event) { addEvent(out, event); }, relay.event);
    return Op::Relay;
}

Op fill(ObjectWriter& out, const Login& login) {
    out.add("logType", kLoginByToken);
    out.add("token", login.token);
    out.add("gcm", buildSettings::kLoginGcm);
    out.add("status", login.presence);
    return Op::Login;
}

Op fill(ObjectWriter& out, const PresenceChoice& choice) {
    out.add("status", choice.presence);
    return Op::Presence;
}

Op fill(ObjectWriter& out, const InvitationAnswer& answer) {
    addContact(out, answer.contact);
    out.add("result", answer.accepted ? InvitationResult::kAccepted : InvitationResult::kRefused);
    return Op::InvitationAnswer;
}

Op fill(ObjectWriter& out, const RoomRequest& request) {
    addContact(out, request.contact);
    // A fixed value: reading a RoomRequest looks at the contact alone.
    out.add("result", InvitationResult::kAccepted);
    return Op::EnterRoom;
}

Op fill(ObjectWriter& out, const PlayerAction& action) {
    out.add("player", action.player);
    out.add("action", action.action);
    out.add("element", action.element);
    out.add("extra", action.extra);
    return Op::PlayerAction;
}

Op fill(ObjectWriter& out, const Welcome& welcome) {
    out.add("name", welcome.name);
    out.add("pictureURL", welcome.pictureUrl);
    Nested<Friend>::addList(out, "friends", welcome.friends, addFriend);
    // The same op as the login that it answers. The direction of the message tells the two apart,
    // which is why requests and reports have separate readers.
    return Op::Login;
}

Op fill(ObjectWriter& out, const PresenceNews& news) {
    out.add("sessionId", news.contact.sessionId);
    out.add("status", news.presence);
    addNetworks(out, news.contact.account);
    return Op::Presence;
}

Op fill(ObjectWriter& out, const InvitationResult& result) {
    out.add("sessionId", result.sessionId);
    out.add("result", result.result);
    return Op::InvitationAnswer;
}

Op fill(ObjectWriter& out, const RoomOpening& opening) {
    out.add("sessionId", opening.sessionId);
    out.add("playerId", opening.playerId);
    out.add("mapId", opening.mapId);
    return Op::EnterRoom;
}

Op fill(ObjectWriter& out, const EngineCommand& command) {
    // Here the numbers lie directly in the payload, without the "engineCommand" object of the
    // relayed form.
    addCommand(out, command);
    return Op::EngineCommand;
}

Op fill(ObjectWriter& out, const NewBox& box) {
    out.add("boxId", box.id);
    out.add("x", box.x);
    out.add("y", box.y);
    // The relayed form calls this "contentIndex", and readBox is told which of the two to expect.
    out.add("contentId", box.content);
    return Op::NewBox;
}

Op fill(ObjectWriter& out, const CommandBatch& batch) {
    Nested<EngineCommand>::addList(out, "commands", batch.commands, addCommand);
    return Op::CommandBatch;
}

Op fill(ObjectWriter& out, const ScoreSummary& score) {
    out.add("life", score.life);
    out.add("hits", score.hits);
    out.add("combos", score.combos);
    return Op::ScoreSummary;
}

/// A relayed event goes to the server under one op and comes back under another.
template <class Message>
std::string write(const Message& message, Op relayOp) {
    // The payload is built with the document's allocator, so it must not outlive the document.
    json::Document document;
    json::Value payload;
    ObjectWriter out(payload, document);
    // Comes before the op is written, because filling the payload is what yields the op.
    const Op op = std::visit([&out](const auto& kind) { return fill(out, kind); }, message);

    // A relay is op 15 on its way to the server and op 4 on its way back, where 15 means a score
    // summary.
    ObjectWriter(document, document).add("op", std::holds_alternative<Relay>(message) ? relayOp : op);
    // The document takes over the payload's content, so nothing may be written through `out` after
    // this.
    document.AddMember("payload", payload, document.GetAllocator());
    return json::toCompactText(document);
}

} // namespace

std::string writeRequest(const Request& request) {
    return write(request, Op::Relay);
}

std::string writeReport(const Report& report) {
    return write(report, Op::Character);
}

} // namespace protocol
