/*
 * Tests character sheets and the opponents that are made to suit them. A sheet comes from
 * startingSheet or newHero, is changed by setters or by reading JSON, and is then compared one
 * property at a time through ofEachSpell, which checks the order of the spells too. For an
 * opponent, the player's sheet goes into OpponentGenerator, which fills a bare sheet. These are
 * plain tests that need no running game.
 */
#include "Classes/core/Ficha.h"
#include "Classes/core/Json.h"
#include "Classes/core/OpponentGenerator.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using enum Ficha::AvatarType;
using enum MagicAttack::SpellType;

// std::invoke accepts a pointer to a member function, so a call can name the getter itself. The
// element type of the vector follows from what that getter returns.
template <class Getter>
auto ofEachSpell(const Ficha& sheet, Getter get) {
    std::vector<std::invoke_result_t<Getter, MagicAttack>> values;
    for (const MagicAttack& spell : sheet.getCombatSpells()) values.push_back(std::invoke(get, spell));
    return values;
}

Ficha startingSheet(Ficha::AvatarType type) {
    // Copied out of what create returns, so that each test changes a sheet of its own.
    Ficha sheet = *Ficha::create(type, false);
    sheet.generate(1);
    return sheet;
}

Ficha newHero() {
    return startingSheet(Reradu);
}

// The sheet is not generated first: fill has to supply everything. The delta counts levels above
// the player, so 3 for a new hero makes an opponent of level 4.
Ficha opponentFor(const Ficha& player, Ficha::AvatarType type, int delta, Difficulty difficulty, bool adjust) {
    Ficha opponent = *Ficha::create(type, false);
    OpponentGenerator(player, delta, difficulty).fill(opponent, adjust);
    return opponent;
}

TEST(FichaTest, LevelsFollowFromExperience) {
    Ficha sheet;
    // Level 2 begins at 1000 and level 3 at 3000. The last pair goes back to 1500, where the
    // checks below start.
    for (const auto& [experience, level] : {std::pair{0, 1}, {999, 1}, {1000, 2}, {2999, 2}, {3000, 3}, {1500, 2}}) {
        sheet.setExperience(experience);
        EXPECT_EQ(sheet.getLevel(), level) << experience;
    }
    // 1500 is 500 into the 2000 points between the two levels, a quarter.
    EXPECT_EQ(sheet.getNextLevelPercentageEarned(), 25);
    EXPECT_EQ(sheet.nextLevelExperiencePrize(), 6000);
    // 1500 and 1499 make 2999, one short of level 3; the next point reaches 3000.
    EXPECT_FALSE(sheet.addExperience(1499));
    EXPECT_TRUE(sheet.addExperience(1));
    EXPECT_TRUE(sheet.addExperience(1)) << "the level-up waits for the resting area";
}

// The hero's special spell is Light, which every character knows. He knows it once, as he will when read back.
TEST(FichaTest, AStartingSheetIsWhatReadingItBackGives) {
    const struct {
        Ficha::AvatarType type;
        std::vector<MagicAttack::SpellType> spells;
        std::vector<bool> equipped;
    } cases[] = {
        {Reradu, {Ice, Fire, Light}, {true, false, true}},
        {Muddy, {Ice, Fire, Hit, Light}, {true, false, true, false}},
    };
    for (const auto& [type, spells, equipped] : cases) {
        const Ficha sheet = startingSheet(type);
        EXPECT_EQ(ofEachSpell(sheet, &MagicAttack::getType), spells);
        EXPECT_EQ(ofEachSpell(sheet, &MagicAttack::isSelected), equipped);

        json::Document stored;
        // Written at the root of the document, from where create reads it back.
        sheet.serializeJSON(stored, stored);
        const auto read = Ficha::create(stored);
        EXPECT_EQ(ofEachSpell(*read, &MagicAttack::getType), spells);
        EXPECT_EQ(ofEachSpell(*read, &MagicAttack::isSelected), equipped);
    }
}

TEST(FichaTest, TheTwoLightSpellsOfAnOldSaveMergeWhenReadAndLoseNothing) {
    Ficha hero = newHero();
    // Type 9 is Light and 4 is Ice. The two Lights become one, in the place of the first and with
    // the better of each: level 3, equipped, on trial. Both Ices stay, since only Light is merged,
    // and the level 7 of the second is out of range and read as 0. The hero's former spells are
    // gone.
    hero.deserializeJSON(json::parse(
        R"({"f_ce":[{"s_t":9,"s_l":1},{"s_t":4},{"s_t":9,"s_l":3,"s_s":true,"s_t_l_u":true},{"s_t":4,"s_l":7}]})"));
    EXPECT_THAT(ofEachSpell(hero, &MagicAttack::getType), ElementsAre(Light, Ice, Ice));
    EXPECT_THAT(ofEachSpell(hero, &MagicAttack::getLevel), ElementsAre(3, 0, 0));
    EXPECT_TRUE(hero.getCombatSpells()[0].isSelected());
    EXPECT_TRUE(hero.getCombatSpells()[0].isTestLevelUp());
}

TEST(FichaTest, OnlyANewSpellIsLearnt) {
    Ficha hero = newHero();
    // Fire is known already and adds no entry, whereas Sand is new and goes to the front.
    hero.learnSpell(MagicAttack::create(Fire, 3));
    hero.learnSpell(MagicAttack::create(Sand, 0));
    EXPECT_THAT(ofEachSpell(hero, &MagicAttack::getType), ElementsAre(Sand, Ice, Fire, Light));
}

TEST(FichaTest, TheDarkSideAndZiroruHaveTheirOwnNamesSpellsAndPictures) {
    EXPECT_EQ(Ficha::avatarNameString(Aby, true), "DARK ABY");
    // Ziroru's name does not change on the dark side, and neither does Muddy's special spell,
    // while Reradu's does.
    EXPECT_EQ(Ficha::avatarNameString(Ziroru, true), "ZIRORU");
    EXPECT_EQ(Ficha::getSpeciaSpell(Reradu, true), Darkness);
    EXPECT_EQ(Ficha::getSpeciaSpell(Muddy, true), Hit);
    EXPECT_EQ(Ficha::avatarNameSpriteFile(Ziroru, false), "selector_reradu_oscuro.png");
    // A type outside the enum gets a stand-by picture.
    EXPECT_EQ(Ficha::avatarNameSpriteFile(static_cast<Ficha::AvatarType>(40), false), "interrogante_selector.png");
}

TEST(OpponentTest, SpellLevelsAndLifeFollowTheDifficulty) {
    // The same hero and the same delta of 6 throughout, so the differences come from the
    // difficulty. Normal and VeryHard give equal figures here.
    const struct {
        Difficulty difficulty;
        std::vector<int> levels;
        int life;
    } cases[] = {
        {Difficulty::Zen, {0, 0, 1, 1}, 500},      {Difficulty::VeryEasy, {0, 0, 1, 1}, 502},
        {Difficulty::Easy, {3, 3, 2, 1}, 505},     {Difficulty::Normal, {3, 3, 2, 2}, 710},
        {Difficulty::VeryHard, {3, 3, 2, 2}, 710},
    };
    Ficha hero = newHero();
    hero.setLifePoints(500);
    for (const auto& [difficulty, levels, life] : cases) {
        const Ficha opponent = opponentFor(hero, Roger, 6, difficulty, true);
        EXPECT_THAT(ofEachSpell(opponent, &MagicAttack::getType), ElementsAre(Ink, Poison, Ice, Light));
        EXPECT_THAT(ofEachSpell(opponent, &MagicAttack::isSelected), ElementsAre(true, true, false, false));
        EXPECT_EQ(ofEachSpell(opponent, &MagicAttack::getLevel), levels);
        EXPECT_EQ(opponent.getLifePoints(), life);
    }
}

TEST(OpponentTest, EachLevelBuysOnePointOrOneStepOfLife) {
    // Chance decides how the purchases are split, not how many there are, so the sum must hold for
    // any seed.
    for (int seed = 0; seed < 20; ++seed) {
        engine::seedRandom(seed);
        const Ficha opponent = opponentFor(newHero(), Muddy, 3, Difficulty::Zen, false);
        // The 3 taken off is one point each for attack, defense and critic.
        const float points = opponent.getAttack() + opponent.getDefense() + opponent.getCritic() - 3;
        // A step of life is 10 points. Two points bought and 20 life above the level's own make 2
        // + 2 = 4, the opponent's level.
        EXPECT_EQ(points + (opponent.getLifePoints() - Ficha::lifeAtLevel(4)) / 10, 4);
    }
    Ficha champion = newHero();
    champion.setAttack(40);
    // From Easy on, the opponent keeps up with the player's attack of 40; VeryEasy leaves it near
    // what its level buys.
    EXPECT_EQ(opponentFor(champion, Muddy, 0, Difficulty::Easy, false).getAttack(), 40);
    EXPECT_LT(opponentFor(champion, Muddy, 0, Difficulty::VeryEasy, false).getAttack(), 4);
}

TEST(OpponentTest, SpellsThatThePlayerBringsAreReplacedAndTheSpecialKeepsItsRank) {
    Ficha hero = newHero();
    // The hero equips Light and type 3, and knows two more spells.
    hero.deserializeJSON(json::parse(R"({"f_ce":[{"s_t":9,"s_s":true},{"s_t":3,"s_s":true},{"s_t":7},{"s_t":11}]})"));
    const Ficha twin = opponentFor(hero, Reradu, 2, Difficulty::Hard, true);
    // Ink and Sand may come in either order, as chance picks them. Light stays although the hero
    // brings it, being Reradu's special.
    EXPECT_THAT(ofEachSpell(twin, &MagicAttack::getType),
                testing::AnyOf(ElementsAre(Ink, Sand, Light, Fire), ElementsAre(Sand, Ink, Light, Fire)));
    // Ink and Sand have the same level, so one list serves both orders.
    EXPECT_THAT(ofEachSpell(twin, &MagicAttack::getLevel), ElementsAre(1, 1, 2, 0));
}

} // namespace
