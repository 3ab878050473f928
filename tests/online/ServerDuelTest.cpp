/*
 * Drives the server's duel directly, without a socket or a real clock. Tests feed it actions
 * through act() and hurt() and move its time with wait(), while its report callback fills one
 * Device per player. told() takes the effects heard since its last call and expects both devices
 * to have heard the same; boxes, by contrast, pile up for the whole test. startFight() goes
 * through the opening and discards its effects, so a test that calls it begins with a filled pit.
 */
#include "tools/server/multiplayer/ServerDuel.h"

#include "Classes/core/Ficha.h"
#include "Classes/core/ItemData.h"

#include <gmock/gmock.h>

using namespace protocol;

namespace {

using Effect = PlayerInterface::EngineEffect;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHost = kLeftPlayer;
constexpr int kGuest = kRightPlayer;
constexpr int kVolcano = 7;
constexpr int kLife = 80;

// Each seat gets a sheet with a single selected spell of its own type, which lets the tests pick
// boxes by content as fire or ice.
std::shared_ptr<Ficha> fighterWith(MagicAttack::SpellType type) {
    const auto sheet = Ficha::create(Ficha::AvatarType::Reradu, false);
    MagicAttack spell = MagicAttack::create(type, 0);
    spell.setSelected(true);
    sheet->setCombatSpells({spell});
    sheet->setLifePoints(kLife);
    return sheet;
}

/// What one device has been told, as it would read it off the wire.
struct Device {
    void hear(const Report& sent) {
        // The round trip through text makes each report a test of the wire format too: one that
        // cannot be read back fails here.
        const auto report = readReport(writeReport(sent));
        ASSERT_TRUE(report) << writeReport(sent);
        if (const auto* box = std::get_if<NewBox>(&*report)) boxes.push_back(*box);
        if (const auto* command = std::get_if<EngineCommand>(&*report)) commands.push_back(*command);
        // Batches are flattened, so the expectations need not care whether commands came singly or
        // together.
        if (const auto* batch = std::get_if<CommandBatch>(&*report)) {
            commands.insert(commands.end(), batch->commands.begin(), batch->commands.end());
        }
    }

    std::vector<NewBox> boxes;
    std::vector<EngineCommand> commands;
};

class ServerDuelTest : public testing::Test {
protected:
    void seat(int map) {
        const DuelSeating seating{{fighterWith(MagicAttack::SpellType::Fire), fighterWith(MagicAttack::SpellType::Ice)},
                                  map,
                                  [this](int player, const Report& report) { devices[player].hear(report); }};
        duel.emplace(seating, 1);
    }
    void startFight(int map = 0) {
        seat(map);
        // The outer loop runs over the steps, as both players must finish one before the next can
        // begin.
        for (const UserAction action : {UserAction::Ready, UserAction::PresentationEnded}) {
            for (const int player : {kHost, kGuest}) act(player, action);
        }
        wait(0.5f);
        told();
    }
    void act(int player, UserAction action, int element = 0) { duel->act(player, {player, action, element}); }
    // The host reports the blow whoever is struck. Damage is given as a positive number and sent
    // as a loss: 3 becomes -3.
    void hurt(int player, int damage) { duel->act(kHost, {player, UserAction::ChangeLife, -damage, 1}); }
    void wait(float seconds) {
        // A part of a tick counts as a whole one: 0.02 seconds is 1.2 ticks, so two updates run.
        for (int tick = 0; tick < seconds * 60; ++tick) duel->update(1.0f / 60);
    }

    /// The effects since the last time, which both devices must have heard alike.
    std::vector<Effect> told() {
        const auto effectsOf = [](Device& device) {
            std::vector<Effect> effects;
            // The exchange empties the device's list, so any check on commands themselves has to
            // come before told().
            for (const EngineCommand& command : std::exchange(device.commands, {})) effects.push_back(command.effect);
            return effects;
        };
        const std::vector<Effect> effects = effectsOf(devices[kHost]);
        EXPECT_EQ(effectsOf(devices[kGuest]), effects);
        EXPECT_EQ(devices[kGuest].boxes, devices[kHost].boxes);
        return effects;
    }
    // Counts from 0 in order of arrival and includes boxes that have since been taken, because
    // devices drop none. A test can therefore still name a box that is gone. The content is
    // compared first, so nth goes down only on a match; kNoArgument means there are too few.
    int boxOf(MagicAttack::SpellType type, int nth) const {
        for (const NewBox& box : devices[kHost].boxes) {
            if (box.content == static_cast<int>(type) && nth-- == 0) return box.id;
        }
        return kNoArgument;
    }
    int fire(int nth) const { return boxOf(MagicAttack::SpellType::Fire, nth); }
    int ice(int nth) const { return boxOf(MagicAttack::SpellType::Ice, nth); }

    std::array<Device, kPlayerCount> devices;
    // Declared after devices and so destroyed before them, since its callback writes into them.
    std::optional<ServerDuel> duel;
};

TEST_F(ServerDuelTest, WaitsForTheSlowerDeviceAtEachStepOfTheOpening) {
    seat(0);
    act(kHost, UserAction::Ready);
    // A second Ready from the same player must not stand in for the other player's.
    act(kHost, UserAction::Ready);
    wait(60);
    EXPECT_THAT(told(), IsEmpty());
    act(kGuest, UserAction::Ready);
    EXPECT_THAT(told(), ElementsAre(Effect::StartPresentation));

    act(kHost, UserAction::PresentationEnded);
    // A blow before the fight has begun is dropped, though it would be deadly; told() at the end
    // of the test would show it.
    hurt(kGuest, kLife);
    wait(60);
    EXPECT_THAT(devices[kHost].boxes, IsEmpty());
    act(kGuest, UserAction::PresentationEnded);
    wait(1);
    EXPECT_EQ(devices[kHost].boxes.size(), 15);
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(ServerDuelTest, PairsBoxesOnceTheyHaveOpenedAndReplacesThoseTaken) {
    startFight();
    act(kGuest, UserAction::TapBox, fire(0));
    act(kHost, UserAction::TapBox, fire(0));
    act(kGuest, UserAction::TapBox, ice(0));
    // The host's tap on the box that the guest already opened gives BoxHeld. The guest's fire and
    // ice do not match, hence the ClosePair once they have opened.
    EXPECT_THAT(told(), ElementsAre(Effect::OpenBox, Effect::BoxHeld, Effect::OpenBox));
    wait(0.3f);
    EXPECT_THAT(told(), ElementsAre(Effect::ClosePair));

    // Three taps fall due in one late tick, and pair in the order they came rather than by id.
    for (const int id : {fire(2), fire(1), ice(0)}) {
        act(kHost, UserAction::TapBox, id);
        wait(0.02f);
    }
    told();
    // One long update instead of many short ones lets the three openings end together. The two
    // fires came first, so they pair and are taken, and the ice is left without a partner.
    duel->update(0.4f);
    EXPECT_THAT(devices[kGuest].commands, testing::Contains(EngineCommand{kHost, Effect::TakeBox, fire(1)}));
    EXPECT_THAT(told(), ElementsAre(Effect::TakeBox, Effect::TakeBox, Effect::CastSpell));

    // This box was taken just above, so the tap does nothing. The 17 boxes are the first 15 and
    // the two replacements.
    act(kGuest, UserAction::TapBox, fire(1));
    wait(1);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_EQ(devices[kHost].boxes.size(), 17);
}

TEST_F(ServerDuelTest, CountsPotionsAndRestartsInDecidingWhoFalls) {
    startFight();
    // Leaves the host 1 of 80. The later blow of 10 would fell him if the restart had not restored
    // his life.
    hurt(kHost, kLife - 1);
    act(kGuest, UserAction::Restart);
    act(kHost, UserAction::Ready);
    hurt(kHost, 10);
    hurt(kGuest, 10);
    // The guest stands at 70, where a blow of 79 would be deadly. The potion brings him to 80 and
    // no higher: 79 leaves 1, and the last single point fells him.
    act(kGuest, UserAction::UseItem, static_cast<int>(ItemData::Items::MediumHealthPotion));
    hurt(kGuest, kLife - 1);
    EXPECT_FALSE(duel->isOver());
    told();

    hurt(kGuest, 1);
    EXPECT_THAT(devices[kGuest].commands, testing::Contains(EngineCommand{kGuest, Effect::Winner, kHost, 1}));
    EXPECT_THAT(told(), ElementsAre(Effect::LifeChanged, Effect::Loser, Effect::Winner, Effect::FightOver));
    EXPECT_TRUE(duel->isOver());
    act(kGuest, UserAction::Restart);
    EXPECT_THAT(told(), IsEmpty());
}

// The host hears of a restart late, and meanwhile still reports the blows of the fight before it.
TEST_F(ServerDuelTest, TakesNoReportOfTheLastFightAfterARestart) {
    startFight();
    act(kGuest, UserAction::Pause);
    act(kGuest, UserAction::Restart);
    hurt(kGuest, 3);
    duel->act(kHost, {kGuest, UserAction::ChangeShield, 1, 0});
    duel->act(kHost, {kGuest, UserAction::SufferCritic, static_cast<int>(MagicAttack::SpellType::Ice), 0});
    act(kGuest, UserAction::Ready);
    // Still dropped: the guest's Ready is not enough, as reports count again only after the host,
    // who sends them, is ready for the new fight.
    hurt(kGuest, 3);
    EXPECT_THAT(told(), ElementsAre(Effect::Paused, Effect::Resumed, Effect::Restarted));

    act(kHost, UserAction::Ready);
    hurt(kGuest, 3);
    EXPECT_THAT(devices[kGuest].commands, ElementsAre(EngineCommand{kGuest, Effect::LifeChanged, -3, 1}));
    EXPECT_THAT(told(), ElementsAre(Effect::LifeChanged)) << "and no second presentation";

    // The next restart is another, and the one after a fall none.
    act(kHost, UserAction::Restart);
    // Comes before the host's Ready and is lost. The same blow afterwards counts, so just one
    // LifeChanged is told.
    hurt(kGuest, kLife);
    act(kHost, UserAction::Ready);
    act(kGuest, UserAction::Ready);
    hurt(kGuest, kLife);
    EXPECT_THAT(told(),
                ElementsAre(Effect::Restarted, Effect::LifeChanged, Effect::Loser, Effect::Winner, Effect::FightOver));
}

TEST_F(ServerDuelTest, StaysPausedUntilNeitherPlayerIs) {
    startFight();
    act(kHost, UserAction::Pause);
    act(kGuest, UserAction::TapBox, fire(0));
    // The guest has not paused, so this cannot lift the host's pause. His own Pause after it adds
    // no second Paused, but it is remembered.
    act(kGuest, UserAction::Resume);
    act(kGuest, UserAction::Pause);
    EXPECT_THAT(told(), ElementsAre(Effect::Paused));
    act(kHost, UserAction::Restart);
    wait(1);
    // The restart ends the pause of the host who asked for it, while the guest's holds on and is
    // announced again. No box falls until he resumes, and then 15 new ones join the old 15.
    EXPECT_THAT(told(), ElementsAre(Effect::Restarted, Effect::Paused));
    EXPECT_EQ(devices[kHost].boxes.size(), 15);

    act(kGuest, UserAction::Resume);
    wait(1);
    EXPECT_THAT(told(), ElementsAre(Effect::Resumed));
    EXPECT_EQ(devices[kHost].boxes.size(), 30);
}

TEST_F(ServerDuelTest, BurstsTheVolcanosShutBoxes) {
    startFight(kVolcano);
    act(kHost, UserAction::TapBox, fire(0));
    act(kHost, UserAction::Pause);
    // Longer than the 9.5 seconds that burst the boxes below, which shows that their time stands
    // still during a pause.
    wait(20);
    EXPECT_THAT(told(), ElementsAre(Effect::OpenBox, Effect::Paused));

    act(kHost, UserAction::Resume);
    wait(9.5f);
    // Of 15 boxes the opened one is spared, so 14 burst and each is replaced once, making 29.
    EXPECT_EQ(std::ranges::count(told(), Effect::ExplodeBox), 14);
    EXPECT_EQ(devices[kHost].boxes.size(), 15 + 14);
}

TEST_F(ServerDuelTest, IgnoresWhatADeviceHasNoRightToSay) {
    startFight();
    // The first number is the device that really sends, the one inside the action is the player it
    // claims to act for. Some entries fail because the two differ, others because a guest may not
    // report such results, or because the box does not exist.
    const std::pair<int, PlayerAction> forgeries[] = {
        {kGuest, {kHost, UserAction::ChangeLife, -kLife, 1}},
        {kGuest, {kGuest, UserAction::ChangeLife, 5, 1}},
        {kGuest, {kGuest, UserAction::ChangeShield, 1, 3}},
        {kGuest, {kHost, UserAction::SufferCritic, 4, 3}},
        {kGuest, {kHost, UserAction::TapBox, fire(0)}},
        {kGuest, {kHost, UserAction::Leave, kHost}},
        {kHost, {kGuest, UserAction::UseItem, 5}},
        {kHost, {kGuest, UserAction::Pause, kGuest}},
        {kHost, {kHost, UserAction::TapBox, 9999}},
        {kHost, {kHost, UserAction::Ready, kHost}},
        {kHost, {kHost, UserAction{2}}},
    };
    for (const auto& [sender, action] : forgeries) duel->act(sender, action);
    // Gives a forgery that had been accepted time to show an effect.
    wait(1);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_FALSE(duel->isOver());
}

} // namespace
