/*
 * Checks how fighters cast, take and shake off spells by running the animations and reading what
 * comes out: wounds and sequences logged by the fixture, the name of a fighter's current frame,
 * looping sounds and the nodes on stage. Spells enter either through cast, which plays the whole
 * throw, or through sufferSpell and sufferCritic, which start at the victim and skip the flight.
 * EverySpellTest repeats its checks for each spell type; the other tests cover single rules such
 * as shields, poison, falls and gestures.
 */
#include "Classes/versus/MagicBolt.h"
#include "engine/audio/Audio.h"
#include "tests/versus/SparringFixture.h"

#include <map>

using namespace engine;

namespace {

using Status = VersusAvatar::Status;
using Strikes = MagicAttack::Strikes;

constexpr int kFinished = CCSequenceListener::kFinished;
/// Longer than any cast with all that follows it.
constexpr float kAftermathSeconds = 9;

class VersusAvatarTest : public SparringFixture {
protected:
    // Cuts the frame name at its last underscore: Reradu_celebracion_5.png leaves
    // Reradu_celebracion, which is no idle stem. Running actions are required too, so a sprite
    // stuck on an idle picture fails. The stems fit only the light Reradu and the dark Muddy that
    // SetUp enters.
    bool isIdle(int side) const {
        const std::string frame = pose(side);
        const std::string stem = frame.substr(0, frame.rfind('_'));
        return fighters[side]->getAvatarSprite()->hasActions() && (stem == "Reradu" || stem == "jabali_oscuro");
    }
    bool untilWounded() {
        return player.until([&] { return !wounds.empty(); }, 5);
    }
    /// Leaves a rumbling bolt in the air, and player 0 burning, blind and poisoned twice over.
    void startEverythingThatLingers() {
        for (const SpellType type : {SpellType::Poison, SpellType::Poison, SpellType::Fire, SpellType::Darkness}) {
            fighters[0]->sufferCritic(type, 3, true);
        }
        cast(1, SpellType::Magma, 0);
        player.wait(0.5f);
        // A failed assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(sights::node<MagicBolt>());
        // The two poisons and the bolt hold a loop each; fire and darkness add none.
        ASSERT_EQ(audio().countLoops(), 3);
        // Half a second is too short for a first tick, so any wound a caller finds was dealt after
        // this point.
        ASSERT_TRUE(wounds.empty());
    }
};

class EverySpellTest : public VersusAvatarTest, public testing::WithParamInterface<int> {
protected:
    static DamageKind laterDamageKind(SpellType type) {
        if (type == SpellType::Fire || type == SpellType::Magma) return DamageKind::Burn;
        if (type == SpellType::Poison) return DamageKind::Poison;
        return type == SpellType::Lighting ? DamageKind::Electrocution : DamageKind::Hit;
    }

    /// The two fighters are evenly matched, so the impact deals the spell's own damage.
    static std::vector<Wound> expectedWounds(int target, SpellType type, int level, bool critical) {
        if (type == SpellType::Shield) return {};
        // The impact is never expected to deal less than 2, even where the spell's own damage is
        // smaller.
        std::vector<Wound> expected{{target, std::max(MagicAttack::getDamage(type, level), 2), DamageKind::Hit}};
        // Later strikes follow only a confirmed critic, and they come after the impact in the log.
        // Five strikes of 2, for instance, make six wounds: one Hit, then five of the spell's
        // later kind.
        const int strikes = critical ? MagicAttack::getEffectTimesDamage(type, level, Strikes::Count) : 0;
        const int each = MagicAttack::getEffectTimesDamage(type, level, Strikes::DamageEach);
        expected.insert(expected.end(), strikes, {target, each, laterDamageKind(type)});
        return expected;
    }

    /// The largest that each picture of the spell is drawn while it plays out, cast by the fighter on the right. A
    /// shield is shown absorbing a weak blow.
    std::map<std::string, Size> picturesOf(SpellType type, int level) {
        std::map<std::string, Size> largest;
        cast(1, type, level);
        if (type == SpellType::Shield) cast(0, SpellType::Hit, 0);
        // The condition never holds, so the lambda keeps sampling the stage until the time is up.
        // Width and height grow separately, so a stored size need not belong to a single moment.
        player.until(
            [&] {
                for (const Sight& sight : sights::all()) {
                    if (sight.kind != Sight::Kind::Frame || isFighterItself(sight.node)) continue;
                    Size& size = largest[sight.name];
                    size = {std::max(size.width, sight.bounds.width), std::max(size.height, sight.bounds.height)};
                }
                return false;
            },
            kAftermathSeconds);
        // Takes away a shield that is left over, so that the next level starts without one.
        fighters[1]->getLifeControl()->reset();
        return largest;
    }
    // The fighters' own pictures are on stage during every spell and would be compared as if they
    // were part of it.
    bool isFighterItself(const Node* node) const {
        return std::ranges::any_of(fighters, [node](const VersusAvatar* fighter) {
            return node == fighter->getAvatarSprite() || node == fighter->getAvatarShadowSprite();
        });
    }
};

TEST_P(EverySpellTest, DealsItsDamageAtEveryLevelPlainAndCriticalAndLeavesNothingBehind) {
    const auto type = static_cast<SpellType>(GetParam());
    // Both fighters stay exposed for the whole test, so a hit asks for a critic every time and
    // confirmsCritics decides whether the fixture grants it. The plain rounds are thus critics
    // left unanswered.
    expose(0);
    expose(1);
    // Taken before the first cast, so a bolt or effect that outlives its spell raises the later
    // count.
    const int nodesAtRest = countNodes();
    for (int level = 0; level <= MagicAttack::kMaxLevel; ++level) {
        for (const auto& [caster, critical] : {std::pair{0, false}, {1, false}, {0, true}, {1, true}}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", caster " << caster << ", critical " << critical);
            wounds.clear();
            confirmsCritics = critical;
            cast(caster, type, level);
            player.wait(kAftermathSeconds);

            EXPECT_EQ(wounds, expectedWounds(1 - caster, type, level, critical));
            EXPECT_EQ(fighters[caster]->isShielded(), type == SpellType::Shield);
            EXPECT_TRUE(isIdle(0) && isIdle(1)) << pose(0) << ", " << pose(1);
            EXPECT_EQ(fighters[1 - caster]->getStatus(), Status::Normal);
            EXPECT_EQ(fighters[1 - caster]->getAvatarSprite()->getColor(), kWhite);
            EXPECT_EQ(audio().countLoops(), 0);
            // The shield must still be up for the check above; it goes here so that the next round
            // starts without one.
            fighters[caster]->getLifeControl()->reset();
            if (type != SpellType::Shield) {
                EXPECT_EQ(countNodes(), nodesAtRest);
            }
        }
    }
}

// Only the weakest level is smaller, and the two strong levels look alike. Lightning's beam reaches from one fighter
// to the other at every level, and shields are not sized by level at all.
TEST_P(EverySpellTest, DrawsItsTwoStrongLevelsAlikeAndOnlyItsWeakestSmaller) {
    const auto type = static_cast<SpellType>(GetParam());
    const float weakest = type == SpellType::Lighting || type == SpellType::Shield ? 1 : 0.6f;
    std::array<std::map<std::string, Size>, MagicAttack::kMaxLevel + 1> levels;
    for (int level = 0; level <= MagicAttack::kMaxLevel; ++level) levels[level] = picturesOf(type, level);

    const auto expectAlike = [](const auto& smaller, const auto& larger, float ratio) {
        int compared = 0;
        for (const auto& [frame, size] : smaller) {
            // Levels may use different pictures, so only shared frames are measured. The count at
            // the end keeps the test from passing with nothing compared.
            if (!larger.contains(frame)) continue;
            ++compared;
            const Size expected = larger.at(frame) * ratio;
            // The margin is 3 percent plus half a unit: with 100 at the larger level and a ratio
            // of 0.6, 60 is expected and 57.7 to 62.3 passes.
            EXPECT_NEAR(size.width, expected.width, 0.03f * expected.width + 0.5f) << frame;
            EXPECT_NEAR(size.height, expected.height, 0.03f * expected.height + 0.5f) << frame;
        }
        EXPECT_GT(compared, 0);
    };
    {
        SCOPED_TRACE("levels 0 and 1");
        expectAlike(levels[0], levels[1], weakest);
    }
    SCOPED_TRACE("levels 2 and 3");
    expectAlike(levels[3], levels[2], 1);
}

// Range leaves out its end, so the values run from 0 to kTypeCount - 1, and a new spell type is
// tested as soon as it is counted there.
INSTANTIATE_TEST_SUITE_P(, EverySpellTest, testing::Range(0, MagicAttack::kTypeCount));

TEST_F(VersusAvatarTest, EveryCharacterHasAllItsPicturesOnBothSides) {
    for (int type = 1; type <= 10; ++type) {
        for (const bool dark : {false, true}) {
            enter(1, static_cast<AvatarType>(type), dark);
            // The shortened _oscur fits either ending, oscuro or oscura. Type 10 must show no such
            // frame even when it is created dark.
            EXPECT_EQ(pose(1).find("_oscur") != std::string::npos, dark && type != 10) << pose(1);
            player.step();
        }
    }
}

TEST_F(VersusAvatarTest, LightningsBeamIsTheSameArcWhicheverSideCastsIt) {
    std::array<bool, 2> mirrored{};
    for (const int caster : {0, 1}) {
        cast(caster, SpellType::Lighting, 0);
        ASSERT_TRUE(player.untilFrame("rayo_0_0.png", 3));
        mirrored[caster] = dynamic_cast<const Sprite&>(*sights::findFrame("rayo_0_0.png")->node).isFlippedX();
        // The first beam must be gone, or the search for the second would find it.
        player.wait(kAftermathSeconds);
    }
    EXPECT_EQ(mirrored[0], mirrored[1]);
}

TEST_F(VersusAvatarTest, ACastCutShortThrowsNothing) {
    cast(0, SpellType::Fire, 3);
    player.wait(0.3f);
    // This cast comes 0.3 seconds into the first, before the fire is thrown, so one Hit of 3 is
    // all that may arrive.
    cast(0, SpellType::Hit, 1);
    player.wait(kAftermathSeconds);
    EXPECT_EQ(wounds, (std::vector<Wound>{{1, 3, DamageKind::Hit}}));
}

TEST_F(VersusAvatarTest, AShieldAbsorbsOneSpellOrBreaksAndWeakensIt) {
    // sufferSpell is answered at once, without a step in between. Level 2 against level 2 is
    // absorbed whole; level 3 breaks the shield and hurts like Fire of level 1, the 3 - 2 left
    // over.
    cast(1, SpellType::Shield, 2);
    fighters[1]->sufferSpell(SpellType::Fire, 2);
    EXPECT_TRUE(wounds.empty());
    EXPECT_FALSE(fighters[1]->isShielded());

    cast(1, SpellType::Shield, 2);
    fighters[1]->sufferSpell(SpellType::Fire, 3);
    EXPECT_EQ(wounds, (std::vector<Wound>{{1, MagicAttack::getDamage(SpellType::Fire, 1), DamageKind::Hit}}));

    wounds.clear();
    // From here every block by player 1 is critical, which lets a level 0 shield stop a level 3
    // fire. The exposure is not taken back, so this case has to come last.
    expose(1);
    cast(1, SpellType::Shield, 0);
    fighters[1]->sufferSpell(SpellType::Fire, 3);
    player.wait(0.2f);
    EXPECT_TRUE(wounds.empty());
    EXPECT_TRUE(showsFrame("Icono_critico_vs.png"));
}

TEST_F(VersusAvatarTest, AFadingShieldDoesNotSpoilTheNextCast) {
    cast(1, SpellType::Shield, 0);
    fighters[1]->sufferSpell(SpellType::Hit, 0);
    // Cast while the used-up shield is still fading. The end of that fade must not pull the caster
    // out of the concentrating pose, which is therefore checked at each of 70 steps before the
    // spell has to land.
    cast(1, SpellType::Fire, 3);
    for (int step = 0; step < 70; ++step) {
        player.step();
        ASSERT_NE(pose(1).find("concentrado"), std::string::npos) << step;
    }
    EXPECT_TRUE(untilWounded());
}

TEST_F(VersusAvatarTest, HindrancesLastTheirTimeAndANewHitEndsAllButBlindness) {
    struct Case {
        SpellType type;
        int side;
        Status status;
        float seconds;
    };
    // Seconds count from the moment the status shows, not from the critic. Light appears twice
    // because its length depends on the side: 3.2 seconds for player 0, 1.5 for player 1.
    constexpr Case kCases[] = {
        {SpellType::Ice, 0, Status::Frozen, 2.0f + 4 * 0.09f},
        {SpellType::Sand, 0, Status::SeaSick, 3.1f},
        {SpellType::Light, 0, Status::Blind, 1 + 2.2f},
        {SpellType::Light, 1, Status::Blind, 1.5f},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(&test - kCases);
        VersusAvatar& victim = *fighters[test.side];
        const auto afflict = [&] {
            victim.sufferCritic(test.type, 3, test.side == 0);
            return player.until([&] { return victim.getStatus() == test.status; }, 1);
        };
        ASSERT_TRUE(afflict());
        const double start = player.getSeconds();
        ASSERT_TRUE(player.until([&] { return victim.getStatus() == Status::Normal; }));
        EXPECT_NEAR(player.getSeconds() - start, test.seconds, 0.05);

        ASSERT_TRUE(afflict());
        // The timed run above ended the status, so it was brought back first. A plain Hit now ends
        // ice and sand early but leaves blindness, which the reset clears before the next case.
        victim.sufferSpell(SpellType::Hit, 0);
        EXPECT_EQ(victim.getStatus(), test.status == Status::Blind ? Status::Blind : Status::Normal);
        victim.reset();
    }
}

TEST_F(VersusAvatarTest, EachPoisonKeepsItsOwnDamageAndSound) {
    fighters[1]->sufferCritic(SpellType::Poison, 0, false);
    fighters[1]->sufferCritic(SpellType::Poison, 3, false);
    player.wait(3.5f);
    // By 3.5 seconds one poison has run out while the other still sounds; 3 seconds later both are
    // silent. Together they deal two ticks of 1 and five of 2, so neither takes over the other's
    // strength or length.
    EXPECT_EQ(audio().countLoops(), 1);
    player.wait(3);
    EXPECT_EQ(audio().countLoops(), 0);
    EXPECT_EQ(std::ranges::count(wounds, 1, &Wound::damage), 2);
    EXPECT_EQ(std::ranges::count(wounds, 2, &Wound::damage), 5);
}

TEST_F(VersusAvatarTest, BoltsPoisonAndBurnsEndWhenANewFightBeginsOrTheFightersLeave) {
    // Each ending must also remove the bolt, though player 1 threw it and the first two act on
    // player 0. Leaving the scene has to stay last: it takes the fighters away, and every round
    // begins by resetting one.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"restart", [&] { fighters[0]->reset(); }},
        {"replaced fighter", [&] { enter(0, AvatarType::Reradu, false); }},
        {"scene left", [&] { emptyStage(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        fighters[0]->reset();
        ASSERT_NO_FATAL_FAILURE(startEverythingThatLingers());
        end();
        // One frame is enough for sounds, bolts and layers to go; the long wait afterwards shows
        // that no tick was still pending.
        player.step();
        EXPECT_EQ(audio().countLoops(), 0);
        EXPECT_FALSE(sights::node<MagicBolt>());
        EXPECT_FALSE(sights::node<ColorLayer>());
        player.wait(kAftermathSeconds);
        EXPECT_TRUE(wounds.empty());
    }
}

// The rules take no more damage after a fall, so only the ticks are still reported, and they are ignored.
TEST_F(VersusAvatarTest, BoltsPoisonAndBurnsRunTheirCourseAfterAFall) {
    ASSERT_NO_FATAL_FAILURE(startEverythingThatLingers());
    // Gives player 1 a burn as well, so that ticks are expected from the winner and the loser
    // alike.
    fighters[1]->sufferCritic(SpellType::Fire, 3, false);
    fighters[0]->startLoseAnimation();
    fighters[1]->startWinAnimation();
    player.step();
    EXPECT_EQ(audio().countLoops(), 3);
    EXPECT_TRUE(sights::node<MagicBolt>());
    EXPECT_TRUE(sights::node<ColorLayer>());

    player.wait(kAftermathSeconds);
    EXPECT_EQ(audio().countLoops(), 0);
    EXPECT_FALSE(sights::node<MagicBolt>());
    EXPECT_FALSE(sights::node<ColorLayer>());
    EXPECT_GT(std::ranges::count(wounds, 0, &Wound::player), 0);
    EXPECT_GT(std::ranges::count(wounds, 1, &Wound::player), 0);
    EXPECT_EQ(std::ranges::count(wounds, DamageKind::Hit, &Wound::kind), 0) << "a bolt struck a fighter";
}

TEST_F(VersusAvatarTest, TheLastBlowAndTheSpellsStillInTheAirPlayOutAndNothingDisturbsTheFinalPoses) {
    woundsKill = true;
    confirmsCritics = true;
    expose(1);
    cast(1, SpellType::Magma, 0);
    cast(0, SpellType::Ice, 0);
    ASSERT_TRUE(untilWounded());
    // Both bolts still exist when the first blow lands. That blow is player 0's ice; the magma
    // arrives in a finished fight and adds no wound.
    EXPECT_EQ(sights::nodes<MagicBolt>().size(), 2u);

    player.wait(kAftermathSeconds);
    EXPECT_EQ(wounds.size(), 1u);
    EXPECT_EQ(pose(0), "Reradu_celebracion_5.png");
    EXPECT_EQ(pose(1), "jabali_oscuro_derrota_3.png");
}

TEST_F(VersusAvatarTest, PotionsAndTirednessLastUntilTheCelebrationIsTakenBack) {
    fighters[0]->addPotionEffect(ItemData::Items::AttackPotion);
    fighters[0]->addPotionEffect(ItemData::Items::AttackPotion);
    fighters[1]->addPotionEffect(ItemData::Items::DefensePotion);
    fighters[0]->setTired(true);
    cast(0, SpellType::Fire, 0);
    player.wait(3);
    // Fire at level 0 deals 3, the two attack potions add 2 and the defence potion takes 1, which
    // makes 4.
    EXPECT_EQ(wounds, (std::vector<Wound>{{1, 3 + 2 - 1, DamageKind::Hit}}));
    EXPECT_TRUE(pose(0).starts_with("Reradu_cansado_"));

    fighters[0]->startWinAnimation();
    player.wait(1);
    // reverseCelebration starts the way back and returns its length in seconds; the extra 0.1 lets
    // the idle pose set in.
    player.wait(fighters[0]->reverseCelebration() + 0.1f);
    EXPECT_EQ(fighters[0]->getExtraAttack(), 0);
    EXPECT_TRUE(isIdle(0));
}

TEST_F(VersusAvatarTest, TheShadowLeavesABeatenFighterLight) {
    fighters[1]->startLoseAnimation();
    fighters[1]->quitarSombraAnimation(36, this);
    ASSERT_TRUE(player.until([&] { return !sequences.empty(); }));
    // At the first report the sheet is already light and the defeat pose has changed from
    // jabali_oscuro to jabali; the caller's own sequence, 36, ends only after that.
    EXPECT_FALSE(fighters[1]->getAvatarData()->isShadow());
    EXPECT_EQ(pose(1), "jabali_derrota_1.png");
    player.wait(kAftermathSeconds);
    EXPECT_EQ(sequences, (decltype(sequences){{VersusAvatar::kShadowGone, 1}, {36, kFinished}}));
}

TEST_F(VersusAvatarTest, EveryGestureReportsItsEndOnce) {
    using Gesture = void (VersusAvatar::*)(int, CCSequenceListener*);
    // Each gesture gets a new number: were an earlier one to report late, its old number would
    // spoil the comparison.
    int id = 0;
    for (const Gesture gesture :
         {&VersusAvatar::empezarHechizoQuitarSombra, &VersusAvatar::terminarHechizoQuitarSombra,
          &VersusAvatar::tutorialDesaparece, &VersusAvatar::tutorialAparece, &VersusAvatar::tutorialEnfrenta,
          &VersusAvatar::tutorialSonrie, &VersusAvatar::celebracionEstrella, &VersusAvatar::tutorialBebePocion,
          &VersusAvatar::castleDisappear}) {
        sequences.clear();
        (fighters[1]->*gesture)(++id, this);
        player.wait(4);
        EXPECT_EQ(sequences, (decltype(sequences){{id, kFinished}}));
    }
}

} // namespace
