/*
 * Requests are written out as text and handed to a MultiplayerService in memory, and each Client
 * plays the socket that the service answers, parsing every message into a report. The fixture logs
 * in Ann, Bob and Eve and learns their contacts from the welcomes. A room then passes through
 * invitation, answer, characters and readiness to the start of the duel, when the service calls
 * the fixture's factory. The factory keeps the seating and returns a duel that only notes who
 * acted, so the tests judge the service by reports, seatings and senders.
 */
#include "Classes/core/Ficha.h"
#include "tools/server/multiplayer/MultiplayerService.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::IsEmpty;

namespace {

// Keeps each message both parsed and as raw text. A message that readReport cannot read makes
// value() throw, so a malformed answer fails the test even if nobody looks at it.
struct Client final : SocketPeer {
    void send(std::string text) override {
        // Parsing has to come first, because the next line moves the text away.
        reports.push_back(readReport(text).value());
        texts.push_back(std::move(text));
    }
    // Closing only raises the flag. The service hears of a disconnection when a test calls
    // onDisconnect itself.
    void close() override { isClosed = true; }

    /// Takes all unread reports of this kind.
    template <class Kind>
    std::vector<Kind> take() {
        std::vector<Kind> found;
        for (const Report& report : reports) {
            if (const auto* wanted = std::get_if<Kind>(&report)) found.push_back(*wanted);
        }
        // Reports of other kinds stay in their order, so a test can take one kind and then check
        // that nothing else came. The raw texts are untouched.
        std::erase_if(reports, [](const Report& report) { return std::holds_alternative<Kind>(report); });
        return found;
    }

    Contact contact;
    std::vector<Report> reports;
    std::vector<std::string> texts;
    bool isClosed = false;
};

/// Notes who acted, and is over when somebody leaves.
struct NotingDuel final : HostedDuel {
    explicit NotingDuel(std::vector<int>& senders) : senders(senders) {}

    void act(int sender, const PlayerAction& action) override {
        senders.push_back(sender);
        // A Leave makes isOver() true, but the duel stays with the service until a later update().
        over = action.action == UserAction::Leave;
    }
    void update(float) override {}
    bool isOver() const override { return over; }

    // A reference into the fixture, so the notes can still be read after the service has dropped
    // the duel.
    std::vector<int>& senders;
    bool over = false;
};

class MultiplayerServiceTest : public testing::Test {
protected:
    // The order of the logins matters. Eve comes last, so her welcome lists Ann at 0 and Bob at 1,
    // while Ann's latest welcome is the one that announces Eve. Reports left from this exchange
    // are removed so that each test starts with empty lists.
    MultiplayerServiceTest() {
        say(ann, Login{"sandbox:Ann"});
        say(bob, Login{"sandbox:Bob"});
        say(eve, Login{"sandbox:Eve"});
        const std::vector<Friend> others = eve.take<Welcome>().at(0).friends;
        ann.contact = others.at(0).contact;
        bob.contact = others.at(1).contact;
        eve.contact = ann.take<Welcome>().back().friends.at(0).contact;
        bob.reports.clear();
    }

    void say(Client& client, const Request& request) { service.onMessage(client, writeRequest(request)); }

    // Ann invites and so becomes the left player, Bob the right one. Eve's reports are left alone,
    // because some tests read what she was told about the seating.
    void seatAnnAndBob() {
        say(ann, Invitation{bob.contact});
        say(bob, InvitationAnswer{ann.contact, true});
        ASSERT_EQ(ann.take<RoomOpening>().size(), 1u);
        ann.reports.clear();
        bob.reports.clear();
    }

    // The life points serve as a mark by which a test recognises the sheet in a seating.
    static std::shared_ptr<Ficha> sheet(int life) {
        const auto made = Ficha::create(Ficha::AvatarType::Reradu, false);
        made->setLifePoints(life);
        return made;
    }

    // This list and the next are declared before the service, whose factory and duels write to
    // them, and so outlive it.
    std::vector<DuelSeating> seatings;
    std::vector<int> senders;
    MultiplayerService service{[this](DuelSeating seating) {
        seatings.push_back(std::move(seating));
        return std::make_unique<NotingDuel>(senders);
    }};
    Client ann, bob, eve;
};

TEST_F(MultiplayerServiceTest, OnlySandboxLoginsCountAndTheNewerOfTwoWins) {
    Client stranger, annAgain;
    // Without a login the invitation must go nowhere, and Ann's empty list below proves it.
    say(stranger, Invitation{ann.contact});
    say(stranger, Login{"some-real-token"});
    EXPECT_TRUE(stranger.isClosed);
    EXPECT_THAT(ann.reports, IsEmpty());

    say(annAgain, Login{"sandbox:Ann"});
    EXPECT_TRUE(ann.isClosed);
    // The old socket reports its end only after the new one has taken over. That must not mark Ann
    // as gone, so Bob's last news of her is still Connected.
    service.onDisconnect(ann);
    EXPECT_EQ(bob.take<PresenceNews>().back().presence, Presence::Connected);
    EXPECT_THAT(bob.take<Welcome>(), IsEmpty()) << "a friend who returns is not listed twice";
}

TEST_F(MultiplayerServiceTest, NoRoomOpensWithoutAStandingInvitation) {
    // An answer to no invitation, a request for a room with somebody who did not ask, and an
    // invitation to oneself all leave Ann undisturbed.
    say(eve, InvitationAnswer{ann.contact, true});
    say(eve, RoomRequest{ann.contact});
    say(eve, Invitation{eve.contact});
    EXPECT_THAT(ann.reports, IsEmpty());

    // This invitation is real, but it lapses once Ann sits in a room with Bob.
    say(ann, Invitation{eve.contact});
    seatAnnAndBob();
    EXPECT_EQ(eve.take<PresenceNews>().back().presence, Presence::Playing);
    eve.reports.clear();
    say(eve, InvitationAnswer{ann.contact, true});
    say(eve, Invitation{bob.contact});
    EXPECT_EQ(eve.take<InvitationResult>().size(), 2u) << "both are refused";
    EXPECT_THAT(eve.reports, IsEmpty());
    EXPECT_THAT(bob.reports, IsEmpty());
}

TEST_F(MultiplayerServiceTest, ARoomIsClosedToOutsiders) {
    seatAnnAndBob();
    eve.reports.clear();
    // Both directions are tried: the outsider speaks to a player, and a player speaks to the
    // outsider.
    for (const auto& [from, to] : {std::pair{&eve, &ann}, std::pair{&ann, &eve}}) {
        say(*from, RoomNews{to->contact.sessionId, RoomCode::Left});
        say(*from, CharacterChoice{to->contact, sheet(80)});
        say(*from, Relay{to->contact, PlayerAction{kRightPlayer, UserAction::Pause}});
        EXPECT_THAT(to->reports, IsEmpty());
    }
}

/// A character, a room code or a relayed event reaches the opponent with the payload that its sender wrote.
TEST_F(MultiplayerServiceTest, WhatOnePlayerTellsTheOtherGoesOnAsItWasWritten) {
    seatAnnAndBob();
    // Seating clears only the parsed reports, so the raw texts need clearing here.
    bob.texts.clear();
    const Request told[] = {
        CharacterChoice{bob.contact, sheet(80)},
        RoomNews{bob.contact.sessionId, RoomCode::Ready},
        Relay{bob.contact, EngineCommand{kRightPlayer, PlayerInterface::EngineEffect::LifeChanged, -7, 2}},
    };
    std::vector<std::string> expected;
    for (const Request& request : told) {
        say(ann, request);
        const std::string text = writeRequest(request);
        // Only the part from the payload on is compared, since the op in front of it may change on
        // the way. A text without a payload would make substr throw.
        expected.push_back(text.substr(text.find("\"payload\"")));
    }
    std::vector<std::string> payloads;
    for (const std::string& text : bob.texts) payloads.push_back(text.substr(text.find("\"payload\"")));
    EXPECT_EQ(payloads, expected);
    EXPECT_EQ(bob.take<Relay>().size(), 1u) << "an event of op 15 arrives as op 4";
}

TEST_F(MultiplayerServiceTest, ARoomHandsItsPlayersToOneDuelAndFreesThemQuietlyAfterIt) {
    seatAnnAndBob();
    // Bob has done all he can, but Ann has neither chosen nor said she is ready, so his start has
    // no effect.
    say(bob, CharacterChoice{ann.contact, sheet(90)});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::Ready});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::DuelStarts});
    EXPECT_THAT(seatings, IsEmpty());

    say(ann, CharacterChoice{bob.contact, sheet(80)});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::DuelStarts});
    EXPECT_THAT(seatings, IsEmpty()) << "Ann has not said that she is ready";
    say(ann, RoomNews{bob.contact.sessionId, RoomCode::Ready});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::DuelStarts});
    // Both players may announce the start; the second announcement must not open a second duel.
    say(ann, RoomNews{bob.contact.sessionId, RoomCode::DuelStarts});
    ASSERT_EQ(seatings.size(), 1u);
    EXPECT_EQ(seatings[0].sheets[kLeftPlayer]->getLifePoints(), 80);
    EXPECT_EQ(seatings[0].sheets[kRightPlayer]->getLifePoints(), 90);

    say(eve, PlayerAction{kLeftPlayer, UserAction::Pause});
    // Bob names the left player in his action, yet the duel is told the right one: the seat comes
    // from the connection, not from the message. Eve's action before it reaches no duel at all.
    say(bob, PlayerAction{kLeftPlayer, UserAction::Leave});
    EXPECT_EQ(senders, std::vector{kRightPlayer});
    // The finished duel is cleared away here. Ann hears nothing of it, Eve learns that the players
    // are free, and the new seating below shows that they really are.
    service.update(0);
    EXPECT_THAT(ann.take<PresenceNews>(), IsEmpty());
    EXPECT_EQ(eve.take<PresenceNews>().back().presence, Presence::Connected);
    seatAnnAndBob();
}

/// Ann said she was ready, withdrew and chose again, while Bob, who had heard only her first word, started the duel.
TEST_F(MultiplayerServiceTest, TheDuelIsFoughtWithTheCharactersShownAtTheLastReady) {
    seatAnnAndBob();
    say(ann, CharacterChoice{bob.contact, sheet(80)});
    say(ann, RoomNews{bob.contact.sessionId, RoomCode::Ready});
    say(ann, RoomNews{bob.contact.sessionId, RoomCode::NoLongerReady});
    // No Ready follows this choice, so 150 never counts and Ann fights with 80. Bob says Ready
    // after 90 and again after 100, so his later sheet counts.
    say(ann, CharacterChoice{bob.contact, sheet(150)});
    say(bob, CharacterChoice{ann.contact, sheet(90)});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::Ready});
    say(bob, CharacterChoice{ann.contact, sheet(100)});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::Ready});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::DuelStarts});
    ASSERT_EQ(seatings.size(), 1u);
    EXPECT_EQ(seatings[0].sheets[kLeftPlayer]->getLifePoints(), 80);
    EXPECT_EQ(seatings[0].sheets[kRightPlayer]->getLifePoints(), 100);
    EXPECT_EQ(ann.take<RoomNews>().back().code, RoomCode::DuelStarts);

    // Nothing changes a duel that has begun.
    ann.reports.clear();
    say(bob, CharacterChoice{ann.contact, sheet(200)});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::Ready});
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::DuelStarts});
    EXPECT_THAT(ann.take<CharacterChoice>(), IsEmpty());
    EXPECT_EQ(seatings.size(), 1u);
}

TEST_F(MultiplayerServiceTest, ADuelStartedJustAfterTheOpponentLeftIsToldSo) {
    seatAnnAndBob();
    say(bob, RoomNews{ann.contact.sessionId, RoomCode::Left});
    // Drops the news of Bob's departure, so the one report counted below can only be the answer to
    // Ann's late start.
    ann.reports.clear();
    say(ann, RoomNews{bob.contact.sessionId, RoomCode::DuelStarts});
    EXPECT_EQ(ann.take<PresenceNews>().size(), 1u);
}

// The server serves this many players at once and remembers as many who have left; enough come and go after them
// that the first are forgotten too.
constexpr int kPresentAtMost = 256;
// 2 * 256 + 20 gives 532 names.
constexpr int kMoreThanEverPresent = 2 * kPresentAtMost + 20;

/// The server has room for as many players at once as it can serve, however many have come and gone before them.
TEST_F(MultiplayerServiceTest, ThoseWhoLeftMakeRoomForNewNames) {
    for (int each = 0; each < kMoreThanEverPresent; ++each) {
        Client passer;
        say(passer, Login{"sandbox:Passer" + std::to_string(each)});
        ASSERT_FALSE(passer.isClosed) << "name " << each;
        ASSERT_EQ(passer.take<Welcome>().size(), 1u) << "name " << each;
        // Each passer leaves before it goes out of scope, as the service would otherwise go on
        // knowing a client that no longer exists.
        service.onDisconnect(passer);
    }

    // Ann, Bob and Eve are still here, so the full house is theirs and that many more, less one.
    std::vector<Client> crowd(kPresentAtMost - 3);
    for (std::size_t each = 0; each < crowd.size(); ++each)
        say(crowd[each], Login{"sandbox:Guest" + std::to_string(each)});
    EXPECT_TRUE(std::none_of(crowd.begin(), crowd.end(), [](const Client& guest) { return guest.isClosed; }));
    Client late, again;
    say(late, Login{"sandbox:Late"});
    EXPECT_TRUE(late.isClosed) << "one more than the server serves";
    service.onDisconnect(crowd.front());
    // The name refused a moment ago is welcome now; being turned away does not use it up.
    say(again, Login{"sandbox:Late"});
    EXPECT_FALSE(again.isClosed) << "the one who left made room";
    for (Client& guest : crowd) service.onDisconnect(guest);
}

/// An invitation whose host has gone, however long ago, is refused when it is accepted.
TEST_F(MultiplayerServiceTest, AnInvitationOutlivesItsHostOnlyToBeRefused) {
    say(ann, Invitation{bob.contact});
    ASSERT_EQ(bob.take<Invitation>().size(), 1u);
    service.onDisconnect(ann);
    say(bob, InvitationAnswer{ann.contact, true});
    EXPECT_EQ(bob.take<InvitationResult>().at(0).result, InvitationResult::kRefused);

    // Pushes Ann out of the service's memory of those who left. The same answer must then still be
    // refused under her session id, not met with silence.
    for (int each = 0; each < kMoreThanEverPresent; ++each) {
        Client passer;
        say(passer, Login{"sandbox:Passer" + std::to_string(each)});
        service.onDisconnect(passer);
    }
    say(bob, InvitationAnswer{ann.contact, true});
    const auto answers = bob.take<InvitationResult>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].sessionId, ann.contact.sessionId);
    EXPECT_EQ(answers[0].result, InvitationResult::kRefused);
    EXPECT_THAT(bob.take<RoomOpening>(), IsEmpty());
}

} // namespace
