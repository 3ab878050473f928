/*
 * Checks the arithmetic of combat with made-up sheets and given rolls instead of chance. Each test
 * joins a sheet with potion counts into a combatant, calls one rule and compares the result at a
 * limit and just beyond it.
 */
#include "Classes/versus/CombatRules.h"

#include "Classes/core/Ficha.h"

#include <gtest/gtest.h>

namespace {

using enum MagicAttack::SpellType;
using combat::ShieldOutcome;

Ficha sheetWith(float attack, float defense, float critic) {
    Ficha sheet;
    sheet.setAttack(attack);
    sheet.setDefense(defense);
    sheet.setCritic(critic);
    return sheet;
}

TEST(CombatRulesTest, DamageIsTheSpellsPlusALimitedAdvantagePlusPotions) {
    struct Case {
        float attack, defense;
        int attackPotions, defensePotions, level, damage;
    };
    // Fire deals 3 at level 0 and 9 at level 3.
    constexpr Case kCases[] = {
        {4, 4, 0, 0, 0, 3}, {6, 4, 0, 0, 0, 5}, {10, 2, 0, 0, 0, 6},  {1, 9, 0, 0, 3, 6},
        {1, 9, 0, 0, 0, 2}, {4, 4, 2, 1, 0, 4}, {10, 2, 5, 0, 0, 11}, {4, 4, 0, 9, 3, 2},
    };
    // With base 3, attack 10 against defense 2 gives 6, so the advantage of 8 counts as 3. Attack
    // 1 against 9 takes 3 from a base of 9, but a base of 3 still deals 2 and not 0. Nine defense
    // potions against a base of 9 also leave 2.
    for (const Case& test : kCases) {
        // The 50s sit in the values that must not matter, so a rule that read the wrong side's
        // sheet would miss the expected damage.
        const Ficha caster = sheetWith(test.attack, 50, 0);
        const Ficha target = sheetWith(50, test.defense, 0);
        EXPECT_EQ(combat::damage(Fire, test.level, {caster, {.attack = test.attackPotions}},
                                 {target, {.defense = test.defensePotions}}),
                  test.damage)
            << "case " << &test - kCases;
    }
}

TEST(CombatRulesTest, ACriticalHitCountsTheTargetsCriticAndTheCastersPotions) {
    const Ficha casterSheet = sheetWith(0, 0, 40);
    const Ficha targetSheet = sheetWith(0, 0, 3);
    const combat::Combatant caster{casterSheet, {.critic = 1}};
    const combat::Combatant target{targetSheet, {.critic = 9}};
    // The limit is 30, and a roll equal to it still hits. The caster's own critic of 40 and the
    // target's 9 potions must not count.
    EXPECT_TRUE(combat::isCritical(Fire, 1, caster, target, 20 + 6 + 4));
    EXPECT_FALSE(combat::isCritical(Fire, 1, caster, target, 20 + 6 + 4 + 1));
}

TEST(CombatRulesTest, AShieldHoldsUpToItsOwnLevelOrByACriticalBlock) {
    const Ficha sheet = sheetWith(0, 0, 2);
    // An equal level holds whatever the roll, even 99. Against a higher level the roll decides:
    // with a critic of 2, a roll of 2 blocks and 3 does not.
    EXPECT_EQ(combat::testShield(2, 2, {sheet}, 99), ShieldOutcome::Absorbed);
    EXPECT_EQ(combat::testShield(2, 3, {sheet}, 3), ShieldOutcome::Broken);
    EXPECT_EQ(combat::testShield(0, 3, {sheet}, 2), ShieldOutcome::CriticalBlock);
    // Three critic potions raise the highest roll that blocks from 2 to 7.
    EXPECT_EQ(combat::testShield(0, 3, {sheet, {.critic = 3}}, 7), ShieldOutcome::CriticalBlock);
    EXPECT_EQ(combat::testShield(0, 3, {sheet, {.critic = 3}}, 8), ShieldOutcome::Broken);
}

TEST(CombatRulesTest, ATrialAddsALevelButNeverPassesTheHighest) {
    for (const auto& [level, expected] : {std::pair{0, 1}, {2, 3}, {3, 3}}) {
        MagicAttack spell = MagicAttack::create(Ice, level);
        spell.setTestLevelUp(true);
        EXPECT_EQ(combat::castLevel(spell), expected);
    }
}

} // namespace
