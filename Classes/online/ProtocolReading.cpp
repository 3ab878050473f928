/*
 * Turns one text frame into a checked Request or Report, or into nothing. The reader for the op
 * walks the payload through Fields objects that share one soundness flag, and a failed check
 * clears that flag instead of stopping the walk. The message is therefore built to its end even
 * when it is wrong, and handed out if the flag has survived. Single numbers are checked against a
 * Range, and the numbers that belong to an effect or an action are then checked together against
 * its Rule.
 */
#include "Classes/core/Ficha.h"
#include "Classes/core/ItemData.h"
#include "Classes/core/Json.h"
#include "Classes/core/Text.h"
#include "Classes/online/Protocol.h"
#include "Classes/online/ProtocolOps.h"
#include "Classes/versus/AvatarListenerNew.h"
#include "Classes/versus/DuelSetup.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace protocol {
namespace {

using Effect = PlayerInterface::EngineEffect;

// Both ends are included. A bound that is left out falls back to the limit of int, so Range{0}
// holds 0 and everything above it.
struct Range {
    constexpr bool holds(int number) const { return number >= lowest && number <= highest; }

    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

/// Far above anything a player can earn, and far below what would overflow the rules' sums.
constexpr int kMostPoints = 99'999;

constexpr Range kAny;
constexpr Range kNatural{0};
constexpr Range kPlayer{kLeftPlayer, kRightPlayer};
// One range can cover "none" as well because kNoArgument is -1, right below player 0: the numbers
// that pass are -1, 0 and 1.
constexpr Range kPlayerOrNone{kNoArgument, kRightPlayer};
constexpr Range kBoxId{0};
/// Boxes are dropped between the walls, from a screen or two above the pit.
constexpr Range kBoxX{0, 320};
// Up to 1920, four heights of 480.
constexpr Range kBoxY{0, 4 * 480};
// Types count from 0, so the highest is one less than their number. Items below count from 1, and
// there the count itself is the highest.
constexpr Range kSpellType{0, MagicAttack::kTypeCount - 1};
constexpr Range kSpellLevel{0, MagicAttack::kMaxLevel};
constexpr Range kItem{1, ItemData::kTypeCount};
constexpr Range kPoints{0, kMostPoints};
constexpr Range kLife{1, kMostPoints};
constexpr Range kLifeChange{-kMostPoints, kMostPoints};
// The upper bound is tied to a named kind, so a kind numbered above Electrocution is refused until
// this line names it.
constexpr Range kDamageKind{kNoArgument, static_cast<int>(DamageKind::Electrocution)};
constexpr Range kShieldChange{-1, 1};
constexpr Range kShieldLevel{AvatarListenerNew::kNoShieldLevel, MagicAttack::kMaxLevel};
constexpr Range kComboLength{0, 9999};
constexpr Range kMap{0, DuelSetup::kLastCastleFloor};
constexpr Range kCharacter{static_cast<int>(Ficha::AvatarType::Reradu), static_cast<int>(Ficha::AvatarType::Ziroru)};
// An effect numbered above ExplodeBox spoils its message, so an effect added after it needs a new
// bound here. The same goes for kAction and SufferCritic.
constexpr Range kEffect{0, static_cast<int>(Effect::ExplodeBox)};
constexpr Range kAction{0, static_cast<int>(UserAction::SufferCritic)};

constexpr std::size_t kLongestText = 4096;
constexpr std::size_t kMostSpells = 2 * MagicAttack::kTypeCount;

/// What the numbers beside an effect or an action may be.
template <class Kind>
struct Rule {
    // The defaults serve twice: for the columns that a row leaves out, and as the whole rule of a
    // kind that has no row.
    Kind kind{};
    Range player = kPlayerOrNone;
    Range element = kAny;
    Range extra = kAny;
};

// The columns are player, element and extra. LifeChanged with player 1, element -30 and extra -1
// passes; with player -1 it fails, since that effect needs a fighter.
constexpr Rule<Effect> kEffectRules[] = {
    {Effect::OpenBox, kPlayer, kBoxId},
    {Effect::CloseBox, kPlayerOrNone, kBoxId},
    {Effect::TakeBox, kPlayer, kBoxId},
    {Effect::BoxBurst, kPlayerOrNone, kBoxId},
    {Effect::BoxHeld, kPlayerOrNone, kBoxId},
    {Effect::CastSpell, kPlayer, kSpellType},
    {Effect::LifeChanged, kPlayer, kLifeChange, kDamageKind},
    {Effect::Winner, kPlayerOrNone, kPlayer},
    {Effect::Loser, kPlayerOrNone, kPlayer},
    {Effect::ShieldChanged, kPlayer, kShieldChange, kShieldLevel},
    {Effect::ItemUsed, kPlayer, kItem},
    {Effect::ComboGrew, kPlayer, kComboLength},
    {Effect::ComboEnded, kPlayer, kComboLength},
    {Effect::ClosePair, kPlayerOrNone, kBoxId, kBoxId},
    {Effect::Critic, kPlayer, kSpellType, kSpellLevel},
    {Effect::ExplodeBox, kPlayerOrNone, kBoxId},
};

// Whoever applies an action relies on these rows, as the values are not looked at again after
// reading. An action that gains a meaning for its numbers needs its row here.
constexpr Rule<UserAction> kActionRules[] = {
    {UserAction::TapBox, kPlayer, kBoxId},
    {UserAction::ChangeLife, kPlayer, kLifeChange, kDamageKind},
    {UserAction::ChangeShield, kPlayer, kShieldChange, kShieldLevel},
    {UserAction::UseItem, kPlayer, kItem},
    {UserAction::SufferCritic, kPlayer, kSpellType, kSpellLevel},
};

// A kind without a row gets the default rule: the player must be -1, 0 or 1, and the other two
// numbers are free.
template <class Kind, std::size_t kCount>
bool obeys(const Rule<Kind> (&rules)[kCount], Kind kind, int player, int element, int extra) {
    const auto* found = std::ranges::find(rules, kind, &Rule<Kind>::kind);
    const Rule<Kind> rule = found == std::end(rules) ? Rule<Kind>{} : *found;
    return rule.player.holds(player) && rule.element.holds(element) && rule.extra.holds(extra);
}

/// One object of a message. Whatever is wrong in it spoils the whole message, and reads as a blank meanwhile.
class Fields {
public:
    // Keeps references to the object and the flag, so both must outlive it. A value that is not an
    // object counts as a fault at once.
    Fields(const json::Value& object, bool& isSound) : _object(object), _isSound(isSound) {
        require(object.IsObject());
    }

    // The flag can go from true to false here but not back, so a later good field cannot hide an
    // earlier bad one. It changes in a const method because it belongs to the caller.
    void require(bool condition) const { _isSound = _isSound && condition; }
    bool has(const char* key) const { return _object.IsObject() && _object.HasMember(key); }
    const json::Value& operator[](const char* key) const { return json::member(_object, key); }
    Fields object(const char* key) const { return {(*this)[key], _isSound}; }

    // A number that fails its check is still returned. Callers may store it, since the message is
    // thrown away in the end, but must not use it as an index or a divisor while reading.
    int number(const char* key, Range range = kAny) const {
        int number = 0;
        require(json::read((*this)[key], number, range.lowest, range.highest));
        return number;
    }

    // A key that is left out means kNoArgument and is no fault. A key that is there must hold a
    // number, and an explicit -1 gives the same result as leaving it out.
    int numberOrNone(const char* key) const { return has(key) ? number(key) : kNoArgument; }

    // Without a range, any int becomes a value of the enum, even one that has no name: a presence
    // of 9 is accepted. Code that switches on such a value must be ready for the unnamed ones.
    template <class Enum>
    Enum named(const char* key, Range range = kAny) const {
        return static_cast<Enum>(number(key, range));
    }

    // The limit counts bytes, not letters, so accented text reaches it with fewer than 4096
    // characters.
    std::string text(const char* key) const {
        std::string text;
        require(json::read((*this)[key], text) && text.size() <= kLongestText);
        return text;
    }

    // The items share the flag of the message, so one wrong item spoils everything.
    template <class Item>
    std::vector<Item> list(const char* key, Item (*readItem)(const Fields&)) const {
        require((*this)[key].IsArray());
        std::vector<Item> items;
        for (const json::Value& each : json::elements((*this)[key])) items.push_back(readItem({each, _isSound}));
        return items;
    }

    /// Like `list`, but an item that is wrong in itself is only left out.
    template <class Item>
    std::vector<Item> soundItems(const char* key, Item (*readItem)(const Fields&)) const {
        require((*this)[key].IsArray());
        std::vector<Item> items;
        for (const json::Value& each : json::elements((*this)[key])) {
            // Each item gets a flag of its own, so its faults stay with it. Of three commands with
            // a wrong second one, the first and third are kept, in that order. A missing list is
            // still a fault of the whole message.
            bool isSound = true;
            Item item = readItem({each, isSound});
            if (isSound) items.push_back(std::move(item));
        }
        return items;
    }

private:
    const json::Value& _object;
    bool& _isSound;
};

// Players

Account readOneAccount(const Fields& in) {
    return {in.named<NetworkType>("network"), in.text("networkId")};
}

/// Of several accounts the last one counts.
Account readAccount(const Fields& in) {
    const std::vector<Account> accounts = in.list("networks", readOneAccount);
    // Reading goes on after a failed check, so the empty list must also be kept away from back(),
    // which needs at least one element.
    in.require(!accounts.empty());
    return accounts.empty() ? Account{} : accounts.back();
}

Contact readContact(const Fields& in) {
    return {in.text("sessionId"), readAccount(in)};
}

Friend readFriend(const Fields& in) {
    // A friend may have a null session and then gets an empty id. The contacts read by readContact
    // must have a text there.
    const std::string sessionId = in["sessionId"].IsNull() ? "" : in.text("sessionId");
    return {{sessionId, readAccount(in)}, in.text("name"), in.text("pictureURL"), in.named<Presence>("status")};
}

Welcome readWelcome(const Fields& in) {
    Welcome welcome{in.text("name"), in.text("pictureURL")};
    // Without a list the welcome simply brings no friends, but a list with one malformed friend
    // spoils the whole welcome.
    if (in["friends"].IsArray()) welcome.friends = in.list("friends", readFriend);
    return welcome;
}

// The room

bool checkSpell(const Fields& spell) {
    // The values are read for their checks alone. The result is a bool just so that `list` has
    // something to collect and checkSheet can count the spells.
    spell.number("s_t", kSpellType);
    spell.number("s_l", kSpellLevel);
    spell.require(spell["s_s"].IsBool() && (!spell.has("s_t_l_u") || spell["s_t_l_u"].IsBool()));
    return true;
}

/// A sheet from the store is mended where it is damaged; one from another player is refused, or the two devices
/// would fight different duels.
void checkSheet(const Fields& sheet) {
    sheet.number("f_t", kCharacter);
    sheet.number("f_l", kLife);
    sheet.text("f_n");
    for (const char* attribute : {"f_a", "f_d", "f_c"}) sheet.number(attribute, kPoints);
    for (const char* count : {"f_e", "f_p_mp", "f_p_hp"}) sheet.number(count, kNatural);
    sheet.require(sheet["f_s"].IsBool() && sheet["f_nlu"].IsBool() && sheet["f_trs"].IsUint());
    // At most two spells for each type. The count is taken after every spell has been checked.
    sheet.require(sheet.list("f_ce", checkSpell).size() <= kMostSpells);
}

CharacterChoice readCharacter(const Fields& in) {
    // The check leaves its verdict in the flag and does not stop the next line, so Ficha::create
    // also runs on a refused sheet. That sheet is then discarded with its message.
    checkSheet(in.object("ficha"));
    return {readContact(in), Ficha::create(in["ficha"])};
}

RoomNews readRoomNews(const Fields& in) {
    return {in.text("sessionId"), in.named<RoomCode>("player_inform")};
}

// The duel

EngineCommand readCommand(const Fields& in) {
    const EngineCommand command{in.numberOrNone("sp"), in.named<Effect>("eff", kEffect), in.numberOrNone("ele"),
                                in.numberOrNone("ext")};
    // The ranges above test each number alone; this tests them against the effect. Element 5 is a
    // number like any other, but ShieldChanged takes only -1, 0 or 1.
    in.require(obeys(kEffectRules, command.effect, command.player, command.element, command.extra));
    return command;
}

// The spell's type has one key in a relayed box and another in a box sent directly, so the caller
// names it. `translucent` is not read and stays false.
NewBox readBox(const Fields& in, const char* contentKey) {
    return {in.number("boxId", kBoxId), in.number("x", kBoxX), in.number("y", kBoxY),
            in.number(contentKey, kSpellType)};
}

// Unlike in a command, both numbers must be present here, with -1 written out for none. Their keys
// also depend on whether the action is relayed.
PlayerAction readAction(const Fields& in, const char* elementKey, const char* extraKey) {
    const PlayerAction action{in.number("player", kPlayer), in.named<UserAction>("action", kAction),
                              in.number(elementKey), in.number(extraKey)};
    in.require(obeys(kActionRules, action.action, action.player, action.element, action.extra));
    return action;
}

/// The first event that is there is the only one that counts. The numbers of a command that are left out are none.
std::optional<Relay::Event> readEvent(const Fields& in) {
    if (in.has("engineCommand")) return readCommand(in.object("engineCommand"));
    if (in.has("createBox")) return readBox(in.object("createBox"), "contentIndex");
    if (in.has("remoteAction")) return readAction(in.object("remoteAction"), "ele", "ext");
    return std::nullopt;
}

Relay readRelayRequest(const Fields& in) {
    const auto event = readEvent(in);
    in.require(event.has_value());
    // The blank event, an EngineCommand as the first alternative, fills the place until the
    // message is dropped. Calling value() on the empty optional would throw.
    return {readContact(in), event.value_or(Relay::Event{})};
}

/// Whoever a relayed event names, it comes from the opponent, so the name is not read.
Report readCharacterOrRelay(const Fields& in) {
    // One op carries both kinds from the server. A payload without an event is taken for a
    // character choice and must then hold a contact and a sheet.
    const auto event = readEvent(in);
    if (!event) return readCharacter(in);
    return Relay{std::nullopt, *event};
}

// Messages

Request readRequestPayload(Op op, const Fields& in) {
    switch (op) {
        case Op::Login: return Login{in.text("token"), in.named<Presence>("status")};
        case Op::Invitation: return Invitation{readContact(in)};
        case Op::Presence: return PresenceChoice{in.named<Presence>("status")};
        case Op::Character: return readCharacter(in);
        case Op::RoomNews: return readRoomNews(in);
        case Op::InvitationAnswer:
            // Any number other than kAccepted counts as a refusal, so a 2 refuses.
            return InvitationAnswer{readContact(in), in.number("result") == InvitationResult::kAccepted};
        case Op::EnterRoom: return RoomRequest{readContact(in)};
        case Op::PlayerAction: return readAction(in, "element", "extra");
        case Op::Relay: return readRelayRequest(in);
        // An op without a case is ignored rather than dropped, though its payload must still be an
        // object.
        default: return Ignored{};
    }
}

Report readReportPayload(Op op, const Fields& in) {
    switch (op) {
        case Op::Login: return readWelcome(in);
        case Op::Invitation: return Invitation{readContact(in)};
        case Op::Presence: return PresenceNews{readContact(in), in.named<Presence>("status")};
        case Op::Character: return readCharacterOrRelay(in);
        case Op::RoomNews: return readRoomNews(in);
        // The number is passed on as it came, so a result other than kRefused and kAccepted can
        // reach the game.
        case Op::InvitationAnswer: return InvitationResult{in.text("sessionId"), in.number("result")};
        case Op::EnterRoom: return RoomOpening{in.text("sessionId"), in.number("playerId"), in.number("mapId", kMap)};
        case Op::EngineCommand: return readCommand(in);
        case Op::NewBox: return readBox(in, "contentId");
        // One command that cannot be shown must not hide the others.
        case Op::CommandBatch: return CommandBatch{in.soundItems("commands", readCommand)};
        case Op::ScoreSummary: return ScoreSummary{in.number("life"), in.number("hits"), in.number("combos")};
        default: return Ignored{};
    }
}

template <class Message>
std::optional<Message> read(std::string_view text, Message (*readPayload)(Op, const Fields&)) {
    const json::Document document = json::parse(text);
    // A zero byte anywhere condemns the message before its fields are read.
    bool isSound = text.find('\0') == text.npos;
    const Fields top(document, isSound);
    const Op op = top.named<Op>("op");
    // Runs even if the op was malformed. The flag is looked at after this call, once every reader
    // has had its say.
    Message message = readPayload(op, top.object("payload"));
    if (isSound) return message;

    engine::log(format("Dropped a malformed multiplayer message (op %d)", static_cast<int>(op)));
    return std::nullopt;
}

} // namespace

std::optional<Request> readRequest(std::string_view text) {
    return read(text, readRequestPayload);
}

std::optional<Report> readReport(std::string_view text) {
    return read(text, readReportPayload);
}

} // namespace protocol
