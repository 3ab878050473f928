// Whatever has happened to a stored profile, the game loads it, plays with it and saves one that loads the same.
// A test's name holds its seed. For a long run: QUILLMOOR_SEEDS=1-500 play-tests --gtest_filter='*DamagedProfile*',
// or QUILLMOOR_FUZZ_SECONDS=300 for five minutes of each test and seed.

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/map/MapPoint.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Settings.h"
#include "platform/GoldPacks.h"
#include "tests/support/GameFixture.h"
#include "tests/support/JsonMutator.h"
#include "tests/support/Seeds.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/Monkey.h"

using namespace engine;

namespace {

constexpr const char* kName = "Ana";
constexpr int kUsualSeeds = 4;
constexpr int kDocumentsPerSeed = 50;
constexpr int kTapsPerScreen = 12;
/// Against an opponent with more life than this, a duel would take hours.
constexpr int kMostLifeToFight = 300;

std::string documentOf(const CCProfile& profile) {
    json::Document document;
    profile.serializeJSON(document, document);
    return json::toCompactText(document);
}

void passWorlds(CCProfile& profile, int worlds) {
    for (int world = 0; world < worlds; ++world) {
        profile.worldMapPoints[world].fill({{true, false, true}, PointType::TwoStars});
        profile.worldMapPoints[world][CCProfile::kLockSlot] = {.state = PointType::MonsterBeaten};

        const auto monster = Ficha::create(LevelDefinition::getMonsterForLevel(world), false);
        monster->generate(1);
        profile.addAvatar(monster);
        profile.getActiveAvatar()->learnSpell(MagicAttack::create(Ficha::getSpeciaSpell(monster->getType(), false), 1));
        profile.getActiveAvatar()->addExperience(900);
        profile.addItem(static_cast<ItemData::Items>(world + 1));
    }
}

/// The sound document of a player who has come through that many worlds.
std::string documentAfter(int worlds) {
    const auto profile = CCProfile::create();
    passWorlds(*profile, worlds);
    profile->setTutorial(true);
    profile->setCoins(2000 * worlds);
    profile->setInCastleMap(worlds == CCProfile::kWorldCount);
    profile->getActiveAvatar()->setPendingMagicPoints(10 * worlds);
    for (const auto introduce : {&CCProfile::setCoinHud, &CCProfile::setVersusOption, &CCProfile::setShopOption,
                                 &CCProfile::setRestScreenOption, &CCProfile::setMapPresentationStatus,
                                 &CCProfile::setInventoryOption, &CCProfile::setVersusTipOption}) {
        if (worlds > 0) std::invoke(introduce, profile, CCProfile::Status::Done);
    }
    if (worlds % 3 == 2) {
        profile->getPendingPurchases() = {std::string(kGoldPacks[0].productId)};
        profile->getPendingRefounds() = profile->getPendingCancellations() = profile->getPendingPurchases();
        profile->setNextLevelUpdate({1, 2, 1, 10});
    }
    return documentOf(*profile);
}

void storeAsDefault(const std::string& document) {
    settings().setString(settingKeys::kProfiles, kName);
    settings().setString(settingKeys::kDefaultProfile, kName);
    settings().setString(kName, document);
}

void expectPlayable(const CCProfile& profile) {
    ASSERT_TRUE(profile.getActiveAvatar());
    for (const auto& sheet : profile.getFichas()) {
        EXPECT_GT(sheet->getLifePoints(), 0);
        EXPECT_EQ(std::ssize(sheet->getSelectedSpells()), Ficha::kSelectedSpellCount);
    }
    for (const ItemData& stack : profile.getItems()) EXPECT_GT(stack.getQuantity(), 0);
    const auto gains = profile.getNextLevelUpdate();
    EXPECT_TRUE(gains == CCProfile::kGainsNotDrawn || std::ranges::min(gains) >= 0);
}

class DamagedProfileTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    DamagedProfileTest() { seedRandom(GetParam()); }

    std::string storeDamagedDocument() {
        const std::string document = mutator.mutate(documentAfter(mutator.below(CCProfile::kWorldCount + 1)));
        storeAsDefault(document);
        return document;
    }

    /// Taps what is in view, whatever it is and wherever that leads.
    void pokeAround() {
        player.wait(2.5f);
        for (int taps = 0; taps < kTapsPerScreen && !player.hasQuit(); ++taps) {
            const auto inView = sights::all();
            if (!inView.empty()) player.tap(mutator.pick(inView).bounds.centre());
            player.wait(0.4f);
            renderer().buildFrame(2);
        }
    }

    /// Every screen gets a damaged document of its own, since an earlier one might have mended it.
    void visit(std::string_view screen, std::vector<int> arguments = {}, std::optional<Aim> aim = {}) {
        ASSERT_TRUE(did(player.relaunch()));
        SCOPED_TRACE(std::string(screen) + " with " + storeDamagedDocument());
        ASSERT_TRUE(did(player.open(screen, arguments)));
        // A damaged hero may well lose; the end screens read and write the profile either way.
        if (aim && CCSharedProfile::getSessionProfile()->getActiveAvatar()->getLifePoints() <= kMostLifeToFight) {
            autoplay(player, *aim);
            player.wait(6);
        }
        pokeAround();
        if (const auto profile = CCSharedProfile::getSessionProfile()) expectPlayable(*profile);
    }

    /// What the screens do to a profile, all at once.
    void use(CCProfile& profile) {
        LevelDefinition::getLevelDefinition(mutator.below(CCProfile::kWorldCount), mutator.below(4));
        profile.addCoins(500);
        profile.addScore(500);
        profile.addItem(ItemData::Items::Bomb);
        profile.removeItem(ItemData::Items::XRay);
        for (const auto& sheet : profile.getFichas()) {
            sheet->addExperience(700);
            sheet->setLifePoints(sheet->getLifePoints() + 15);
            EXPECT_LT(sheet->getNextLevelPercentageEarned(), 100);
            const auto opponent = Ficha::create(Ficha::AvatarType::Ziroru, false);
            opponent->generate(*sheet, mutator.below(9), true);
            EXPECT_GE(opponent->getLifePoints(), sheet->getLifePoints());
        }
    }

    JsonMutator mutator{static_cast<unsigned>(GetParam())};
};

TEST_P(DamagedProfileTest, ItLoadsFitToPlayAndWhatIsThenSavedComesBackWhole) {
    for (Rounds rounds(kDocumentsPerSeed); !HasFailure() && rounds.more();) {
        SCOPED_TRACE(storeDamagedDocument());
        const auto profile = CCProfile::create(kName);
        CCSharedProfile::setSessionProfile(profile);
        expectPlayable(*profile);

        use(*profile);
        profile->saveProfile();
        EXPECT_EQ(documentOf(*CCProfile::create(kName)), documentOf(*profile));
    }
}

TEST_P(DamagedProfileTest, TheMenusAndMapsTakeIt) {
    for (Rounds rounds(1); !HasFailure() && rounds.more();) {
        for (const char* screen : {"title", "map", "castle", "rest", "shop", "versus"}) visit(screen);
    }
}

TEST_P(DamagedProfileTest, LevelsAndDuelsTakeIt) {
    const Aim aim = GetParam() % 2 == 0 ? Aim::Win : Aim::Lose;
    for (Rounds rounds(1); !HasFailure() && rounds.more();) {
        visit("level", {0, mutator.below(CCProfile::kLevelsPerWorld)}, aim);
        visit(GetParam() % 4 < 2 ? "duel" : "castle-duel", {mutator.below(CCProfile::kWorldCount)}, aim);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedProfileTest, seedsToTry(kUsualSeeds), testing::PrintToStringParamName());

/// Every state that a point of either map can be in, and a few that none can.
constexpr int kEveryState[] = {-1, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

/// Where a stored state may stand, in the document of a player who has come that far.
struct Place {
    const char* name;
    const char* screen;
    int worldsPassed;
    const char* member;
    std::vector<int> path; ///< To the state, within the member.
    int heroAt;            ///< Where the hero stands, so that the place is in view.

    friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

// The levels of the worlds passed are won with three stars, enough for any lock there.
const Place kPlaces[] = {
    {"ALevel", "map", 3, "p_m_w", {2, 1, CCProfile::kObjectivesPerLevel}, 12},
    {"ALock", "map", 3, "p_m_w", {2, CCProfile::kLockSlot, CCProfile::kObjectivesPerLevel}, 15},
    {"ALockAhead", "map", 2, "p_m_w", {2, CCProfile::kLockSlot, CCProfile::kObjectivesPerLevel}, 15},
    {"TheFirstFight", "castle", CCProfile::kWorldCount, "c_m_e", {0, 0}, 0},
    {"AFightTheCastleLacks", "castle", CCProfile::kWorldCount, "c_m_e", {2, 2}, 0},
};

std::string documentWith(const Place& place, int state) {
    json::Document document = json::parse(documentAfter(place.worldsPassed));
    for (int world = 0; world < place.worldsPassed; ++world) {
        for (int level = 0; level < CCProfile::kLevelsPerWorld; ++level) {
            document["p_m_w"][world][level][CCProfile::kObjectivesPerLevel].SetInt(3);
        }
    }
    json::Value* value = &document[place.member];
    for (const int index : place.path) value = &(*value)[index];
    value->SetInt(state);
    document["p_l_p_i"].SetInt(place.heroAt);
    return json::toCompactText(document);
}

/// The points that can be seen, and so tapped, in the order of their paths.
std::vector<MapPoint*> pointsInView() {
    const Rect screen = Rect::of({screenWidth(), screenHeight()});
    std::vector<MapPoint*> inView = sights::nodes<MapPoint>();
    std::erase_if(inView, [&screen](const MapPoint* point) { return !screen.contains(sights::centreOf(point)); });
    return inView;
}

class MisplacedStateTest : public GameFixture, public testing::WithParamInterface<Place> {
protected:
    /// Until the map takes taps and the castle's shadow has shown itself.
    static constexpr float kSettleSeconds = 4.5f;
    /// Long enough for a lock to open and its fog to clear, or for a walk to end somewhere else.
    static constexpr float kAftermathSeconds = 4;

    /// Opens the place's screen on the document, taps the point and sees the game through what follows.
    /// False when there is no such point in view.
    bool tapOnFreshLaunch(const std::string& document, std::size_t point) {
        EXPECT_TRUE(did(player.relaunch()));
        storeAsDefault(document);
        EXPECT_TRUE(did(player.open(GetParam().screen)));
        player.wait(kSettleSeconds);
        const auto inView = pointsInView();
        if (point >= inView.size()) return false;
        SCOPED_TRACE(testing::Message() << "the point of path index " << inView[point]->getPointPosition());
        player.tap(sights::centreOf(inView[point]));
        player.wait(kAftermathSeconds);
        if (const auto profile = CCSharedProfile::getSessionProfile()) expectPlayable(*profile);
        EXPECT_TRUE(did(Monkey(player, static_cast<std::uint32_t>(point)).leave()));
        return true;
    }
};

// Whatever state the store holds in that place, every point in view can be tapped, and the player gets away.
TEST_P(MisplacedStateTest, NoStoredStateCrashesTheMapOrTrapsThePlayer) {
    for (const int state : kEveryState) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        const std::string document = documentWith(GetParam(), state);
        for (std::size_t point = 0; !HasFailure() && tapOnFreshLaunch(document, point); ++point) {
        }
    }
}

INSTANTIATE_TEST_SUITE_P(In, MisplacedStateTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

} // namespace
