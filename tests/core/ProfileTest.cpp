/*
 * Tests how a profile is stored, read back, listed and deleted, and how its amounts and items
 * behave. Profiles share one key-value store with the game's other settings: each lies under its
 * own name as compact JSON, beside a list of names and the name of the default. Most tests plant a
 * document with load, or create a profile, and then compare documentOf or the store itself. What
 * cannot be read must end as in a new profile and never stop the loading.
 */
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Json.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Items = ItemData::Items;

// The first element is written before the counting, so a count of 0 or less still gives one.
std::string listOf(int times, const std::string& element) {
    std::string list = element;
    while (--times > 0) list += "," + element;
    return list;
}

/// A document in which nothing is at its default.
std::string playedDocument() {
    // An untouched world: four levels in state 8, then the lock in state 10, none with an
    // objective met.
    const std::string fresh = "[" + listOf(4, "[0,0,0,8]") + ",[0,0,0,10]]";
    // The members stand in the order in which saving writes them, for the test compares bytes. A
    // new member needs its place here, with a value other than its default.
    return R"({"pn":"Ana","pfl":true,"pfn":"Ana \"B\"","pft":"","pfc":true,"s_s_id":"u7","cs":3,"vs":2,"ss":1,"rss":3,)"
           R"("p_dif":4,"mps":3,"pis":2,"pvit":1,"tutorial":true,"p_sh_a":true,"pc":1234,"score":99,"p_l_p_i":6,)"
           R"("i_a_c":2,"n_a_a_u":3,"a_a_u_a":true,"n_l_u":[1,0,2,10],)"
           R"("p_m_w":[[[1,1,1,3],[1,0,1,2],[0,0,0,9],[0,0,0,8],[0,0,0,13]],)" +
           listOf(7, fresh) +
           R"(],"i_c_m":true,"c_m_e":[[17,17,18],[16,16,16],[16,16,16],[16,16,16]],)"
           R"("p_it":[{"i_l":-1,"i_t":7,"i_q":2},{"i_l":-1,"i_t":1,"i_q":5}],)"
           R"("p_av":[{"f_t":1,"f_s":true,"f_n":"RERADU","f_a":4,"f_d":5,"f_c":6,"f_e":3200,"f_ce":[)"
           R"({"s_l":2,"s_t":4,"s_s":true,"s_t_l_u":false},{"s_l":1,"s_t":9,"s_s":true,"s_t_l_u":true}],)"
           R"("f_p_mp":12,"f_p_hp":1,"f_l":100,"f_trs":4000000000,"f_nlu":true}],)"
           R"("p_pnd_p":["a","b"],"p_pnd_c":["c"],"p_pnd_r":["d"]})";
}

std::string documentOf(const CCProfile& profile) {
    json::Document document;
    profile.serializeJSON(document, document);
    return json::toCompactText(document);
}

class ProfileTest : public GameFixture {
protected:
    // Plants the text in the store as it is, without any check, and lists the name, so that create
    // reads the document instead of starting anew.
    static std::shared_ptr<CCProfile> load(const std::string& document) {
        settings().setString("profiles", "Ana");
        settings().setString("Ana", document);
        return CCProfile::create("Ana");
    }
};

TEST_F(ProfileTest, AStoredDocumentIsWrittenBackByteForByte) {
    const auto profile = load(playedDocument());
    EXPECT_EQ(profile->getCoins(), 1234);
    // Three stars from the first level and two from the second.
    EXPECT_EQ(profile->getWorldStars(0), 5);
    EXPECT_EQ(profile->getItemQuantity(Items::XRay), 5);
    // Takes the planted text away, so that what is compared next can only come from saveProfile.
    settings().erase("Ana");
    profile->saveProfile();
    EXPECT_EQ(settings().getString("Ana"), playedDocument());
}

TEST_F(ProfileTest, TheLoginTokenAndEmptyListsAreNotStored) {
    const auto profile = CCProfile::create("Ana");
    profile->setFBName("Ana");
    // The token's member is still written, but empty.
    profile->setFBToken("secret");
    profile->getPendingCancellations().push_back("pack");
    const std::string document = documentOf(*profile);
    EXPECT_THAT(document, HasSubstr(R"("pft":"")"));
    EXPECT_THAT(document, HasSubstr(R"("p_pnd_c":["pack"])"));
    // The lists without an entry leave out their keys altogether, while the one with a
    // cancellation is there.
    EXPECT_THAT(document, Not(testing::ContainsRegex("secret|p_it|p_pnd_p")));
}

TEST_F(ProfileTest, DamagedMembersLeaveTheirDefaults) {
    const std::string fresh = documentOf(*CCProfile::create("Ana"));
    // Each text is wrong in its own way: cut off, not an object, nested very deeply, or with
    // members of a wrong type, range or length. A score of 99999999999 does not fit an int and
    // gives the default, not the largest int. In the list of points, the sixth, [1,1,1,3], is well
    // formed but lies beyond the lock in the fifth place, and is dropped.
    const std::string damaged[] = {
        "",
        R"({"pc":12)",
        "[1,2]",
        std::string(100000, '['),
        R"({"pfl":3,"pfn":7,"pfc":true,"p_m_w":"x","c_m_e":[1,[null]],"p_it":{},"p_av":7,"p_pnd_p":[1]})",
        R"({"pc":-5,"score":99999999999,"p_dif":6,"cs":4,"n_a_a_u":4,"p_l_p_i":-1,"tutorial":1})",
        R"({"n_l_u":[1,2,3]})",
        R"({"n_l_u":[1,2,3,"4"]})",
        R"({"p_m_w":[[[2,-1,"1",5,7],[],[0,0,0,17],3,[0,0,0,11],[1,1,1,3]]],"c_m_e":[[3,19,15,17],[],[],[],[17]]})",
        R"({"p_it":[{"i_t":11},{"i_t":2,"i_q":0},5],"p_av":[{"f_t":99},null]})",
    };
    // Cut to 99 characters, or a failure would print all 100000 brackets.
    for (const std::string& document : damaged) EXPECT_EQ(documentOf(*load(document)), fresh) << document.substr(0, 99);
}

// A level, a lock and a castle fight each keep what they can be in, and take anything else as a new profile has them.
TEST_F(ProfileTest, EachPointKeepsOnlyTheStatesOfItsPlace) {
    const auto holds = [](std::initializer_list<int> states, int state) {
        return std::ranges::count(states, state) > 0;
    };
    // Runs one past the lowest and the highest state that is kept, 0 and 18. The same number goes
    // into a level, a lock and a fight: 12, for instance, stays in the lock, while the level falls
    // back to 8 and the fight to 16.
    for (int state = -1; state <= 19; ++state) {
        const std::string stored = std::to_string(state);
        const auto profile = load(R"({"p_m_w":[[],[],[[],[1,0,1,)" + stored + R"(],[],[],[0,0,0,)" + stored +
                                  R"(]]],"c_m_e":[[],[)" + stored + "]]}");
        const int level = holds({0, 1, 2, 3, 4, 8, 9}, state) ? state : 8;
        const int lock = holds({10, 12, 13}, state) ? state : 10;
        const int fight = holds({16, 17, 18}, state) ? state : 16;
        EXPECT_EQ(static_cast<int>(profile->worldMapPoints[2][1].state), level) << state;
        EXPECT_EQ(static_cast<int>(profile->worldMapPoints[2][CCProfile::kLockSlot].state), lock) << state;
        EXPECT_EQ(static_cast<int>(profile->castleMapPoints[1][0]), fight) << state;
        // A state that is refused does not cost the level its objectives.
        EXPECT_THAT(profile->worldMapPoints[2][1].objectives, ElementsAre(true, false, true));
    }
}

TEST_F(ProfileTest, EveryLoadedProfileHasAHeroAndSheetsThatCanFight) {
    // Two sheets, neither of them the hero's, who is type 1. One has no life and no spells, the
    // other three spells of which none is equipped. The hero joins as the third, and each sheet
    // ends with life and two equipped spells.
    const auto profile = load(R"({"p_av":[{"f_t":2},{"f_t":3,"f_l":90,"f_ce":[{"s_t":8},{"s_t":3},{"s_t":4}]}]})");
    ASSERT_EQ(profile->getFichas().size(), 3u);
    ASSERT_TRUE(profile->getActiveAvatar());
    for (const auto& sheet : profile->getFichas()) {
        EXPECT_GT(sheet->getLifePoints(), 0);
        EXPECT_EQ(std::ranges::count_if(sheet->getCombatSpells(), &MagicAttack::isSelected), 2);
    }
}

TEST_F(ProfileTest, SavingKeepsEachUnreadableDocumentOnce) {
    const auto profile = load("first wreck");
    // The first save puts the unreadable text aside before writing over it; the second finds
    // nothing new to keep.
    profile->saveProfile();
    profile->saveProfile();
    load("second wreck")->saveProfile();
    // No profile can be stored under a name with a comma, so these keys cannot clash with one.
    EXPECT_EQ(settings().getString("Ana,damaged 1"), "first wreck");
    EXPECT_EQ(settings().getString("Ana,damaged 2"), "second wreck");
    EXPECT_FALSE(settings().contains("Ana,damaged 3"));
}

TEST_F(ProfileTest, SavingAndDeletingKeepTheListAndTheDefault) {
    const auto first = CCProfile::create("a");
    first->setCoins(50);
    first->saveProfile();
    CCProfile::create("b")->saveProfile();
    // Saved again, the name is not listed twice and keeps its place, but becomes the default once
    // more.
    first->saveProfile();
    // After a new start, what is read has to come from the store.
    ASSERT_TRUE(did(player.relaunch()));
    EXPECT_EQ(settings().getString("profiles"), "a,b");
    EXPECT_EQ(CCSharedProfile::loadDefaultProfile()->getCoins(), 50);

    first->deleteProfile();
    EXPECT_THAT(CCSharedProfile::loadProfileList(), ElementsAre("b"));
    // The default is not passed on to the profile that remains.
    EXPECT_FALSE(CCSharedProfile::loadDefaultProfile());
    // The document outlives the deletion, yet a new profile of that name starts from nothing, as
    // the name is off the list.
    EXPECT_TRUE(settings().contains("a"));
    EXPECT_EQ(CCProfile::create("a")->getCoins(), 0);
}

TEST_F(ProfileTest, ANameThatWouldWreckTheStoreIsNeverSaved) {
    // An empty name, one that the comma would split in the list, two keys of the game's own and
    // one with a prefix that the game uses.
    for (const char* name : {"", "a,b", "profiles", "music", "fbImage_1"}) {
        CCProfile::create(name)->saveProfile();
        EXPECT_FALSE(settings().contains(name)) << name;
    }
    // Not even the list was begun by these attempts.
    EXPECT_FALSE(settings().contains("profiles"));
}

TEST_F(ProfileTest, ADefaultThatCouldNeverBeSavedIsNoDefault) {
    for (const char* name : {"profiles", "Dmg,Keep", "fbImage_2"}) {
        settings().setString("default_profile", name);
        ASSERT_TRUE(did(player.relaunch()));
        // Launching is what picks up the default profile, and with such a name it must leave the
        // session empty.
        player.launch();
        EXPECT_FALSE(CCSharedProfile::getSessionProfile()) << name;
        CCProfile::create("Ana")->saveProfile();
        // The next good save takes the place of the bad default.
        EXPECT_EQ(settings().getString("default_profile"), "Ana") << name;
    }
}

TEST_F(ProfileTest, NoProfileMayTakeAKeyThatTheGameStoresUnder) {
    // Each key as the game and its platform parts write it, each prefix with what follows it there.
    const char* const stored[] = {"profiles",
                                  "default_profile",
                                  "music",
                                  "sound",
                                  "last",
                                  "open_count",
                                  "VERSUS_DIFICULTY",
                                  "last_connected_status",
                                  "sandbox_is_logged_in",
                                  "sandbox_unconsumed_purchases",
                                  "store_receipt:gold_pack_1:u7",
                                  "fbImage_10203"};
    for (const char* key : stored) EXPECT_FALSE(CCProfile::isStorableName(key)) << key;
    // Being the beginning of a reserved key does not make a name reserved.
    for (const char* name : {"Ana", "store", "sandbox", "fbImage"}) EXPECT_TRUE(CCProfile::isStorableName(name));
}

TEST_F(ProfileTest, AmountsSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const auto profile = CCProfile::create();
    // The second round would overflow an int if the amounts were simply added.
    for (int times = 0; times < 2; ++times) {
        profile->addCoins(kMost);
        // The score is 0 at the start, and taking one away leaves it there.
        profile->addScore(-1);
        profile->getActiveAvatar()->addExperience(kMost);
    }
    EXPECT_EQ(profile->getCoins(), kMost);
    EXPECT_EQ(profile->getScore(), 0);
    EXPECT_EQ(profile->getActiveAvatar()->getExperience(), kMost);
    // The threshold of the next level stops at the same limit instead of wrapping round.
    EXPECT_EQ(profile->getActiveAvatar()->getNextLevelExperience(), kMost);
}

TEST_F(ProfileTest, ItemsStackInTheOrderTheyWereGot) {
    const auto profile = CCProfile::create();
    // The second CriticPotion joins the first, in front of XRay: type 10 with a quantity of 2,
    // then type 1. The Bomb between them vanishes with its last piece, so a second removal finds
    // none.
    for (const Items item : {Items::CriticPotion, Items::Bomb, Items::XRay, Items::CriticPotion})
        profile->addItem(item);
    EXPECT_TRUE(profile->removeItem(Items::Bomb));
    EXPECT_FALSE(profile->removeItem(Items::Bomb));
    EXPECT_THAT(documentOf(*profile), HasSubstr(R"("p_it":[{"i_l":-1,"i_t":10,"i_q":2},{"i_l":-1,"i_t":1,"i_q":1}])"));
}

TEST_F(ProfileTest, PlayingAgainClearsTheMapsAndKeepsTheRest) {
    // Begins with five stars, a changed castle and the castle map open, so that each check below
    // sees something cleared.
    const auto profile = load(playedDocument());
    profile->resetForPlayAgain();
    EXPECT_EQ(profile->getWorldStars(0), 0);
    EXPECT_FALSE(profile->worldMapPoints[0][0].objectives[0]);
    EXPECT_EQ(profile->worldMapPoints[0][CCProfile::kLockSlot].state, PointType::LockClosed);
    EXPECT_EQ(profile->castleMapPoints[0][0], PointType::CastleNotPassed);
    EXPECT_FALSE(profile->isInCastleMap());
    EXPECT_EQ(profile->getCoins(), 1234);
}

} // namespace
