// Whatever has happened to a stored profile, the game loads it, plays with it and saves one that loads the same.
// A test's name holds its seed. For a long run: QUILLMOOR_SEEDS=1-500 play-tests --gtest_filter='*DamagedProfile*',
// or QUILLMOOR_FUZZ_SECONDS=300 for five minutes of each test and seed.

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/LevelDefinition.h"
#include "Classes/core/SettingKeys.h"
#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/storage/Settings.h"
#include "platform/GoldPacks.h"
#include "tests/support/GameFixture.h"
#include "tests/support/JsonMutator.h"
#include "tests/support/Seeds.h"
#include "tools/drive/Autoplay.h"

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

class DamagedProfileTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    DamagedProfileTest() { seedRandom(GetParam()); }

    std::string storeDamagedDocument() {
        const std::string document = mutator.mutate(documentAfter(mutator.below(CCProfile::kWorldCount + 1)));
        settings().setString(settingKeys::kProfiles, kName);
        settings().setString(settingKeys::kDefaultProfile, kName);
        settings().setString(kName, document);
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
        EXPECT_TRUE(did(player.checkResources()));
        if (const auto profile = CCSharedProfile::getSessionProfile()) expectPlayable(*profile);
    }

    static void expectPlayable(const CCProfile& profile) {
        ASSERT_TRUE(profile.getActiveAvatar());
        for (const auto& sheet : profile.getFichas()) {
            EXPECT_GT(sheet->getLifePoints(), 0);
            EXPECT_EQ(std::ssize(sheet->getSelectedSpells()), Ficha::kSelectedSpellCount);
        }
        for (const ItemData& stack : profile.getItems()) EXPECT_GT(stack.getQuantity(), 0);
        const auto gains = profile.getNextLevelUpdate();
        EXPECT_TRUE(gains == CCProfile::kGainsNotDrawn || std::ranges::min(gains) >= 0);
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
        // A starting hero's two Light spells become one at the first reading.
        CCProfile::create(kName)->saveProfile();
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

} // namespace
