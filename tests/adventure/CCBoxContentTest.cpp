/*
 * Opens boxes with each kind of content and follows animation, effect and box status to the end.
 * The fixture collects what happens in two lists, reports for the box's status and effects for
 * what the content did to the game. Tests let time pass with player.wait, or wait for a condition,
 * and then compare the lists, so both the events and their order are checked. Several tests take a
 * box away or shut it halfway, to show that a running animation copes.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "tests/adventure/PitFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using CCBoxContentTest = PitFixture;
using enum PhysicsBox::Status;

Sprite* pictureOf(PhysicsBox* box) {
    return sights::node<Sprite>(box->getContent());
}

TEST_F(CCBoxContentTest, ANegativeDelayPlaysForwardAndBack) {
    digLevel(kField);
    const Ref<PhysicsBox> box = boxOf(CCBoxContent::createContent(-0.1f, 2));
    box->open(false, true);
    player.wait(0.5f);
    EXPECT_EQ(pictureOf(box)->getFrame()->name, "contenido_2_0.png");

    box->getContent()->startAnimation();
    // Half a frame's time, so that each sample below falls in the middle of a frame and not on a
    // change.
    player.wait(0.05f);
    std::string numbers;
    // Character 12 of a name such as contenido_2_0.png is the frame number.
    for (int frame = 0; frame < 14; ++frame, player.wait(0.1f)) numbers += pictureOf(box)->getFrame()->name.at(12);
    // Up from 0 to 5, back down to 0, then the start of the next round. The end frames show twice
    // because each direction plays all six.
    EXPECT_EQ(numbers, "01234554321001");
}

TEST_F(CCBoxContentTest, EveryIngredientAndSpellHasItsPictures) {
    for (int world = 0; world <= kVolcano; ++world) {
        digLevel(world);
        for (int value = 0; value < 4; ++value) boxOf(ingredient(value))->open(true, value % 2 == 0);
        for (PhysicsBox* box : pit->getBoxes()) box->disappear(true);
    }
    const Handle spells = pictures().loadSheet("spells_icons.plist");
    for (int type = 0; type < MagicAttack::kTypeCount; ++type) {
        // The content's value must equal the spell's number, for every spell type.
        EXPECT_EQ(CCBoxContent::getSpellAsBoxContent(static_cast<MagicAttack::SpellType>(type))->getValue(), type);
    }
}

TEST_F(CCBoxContentTest, ASpecialActsOnceAndItsBoxVanishes) {
    const std::pair<ContentType, const char*> cases[] = {{ContentType::GiveTime, "more time"},
                                                         {ContentType::LifeBonus, "more life"},
                                                         {ContentType::TakeTime, "less time"},
                                                         {ContentType::LifeTrap, "less life"}};
    for (const auto& [type, effect] : cases) {
        digLevel(kField);
        boxOf(CCBoxContent::createSpecial(type, Vec2{20, 460}, this))->open(false, true);
        player.wait(3);
        // ElementsAre wants exactly one effect, so a special that acted twice would fail, as would
        // one left over from the previous case.
        EXPECT_THAT(effects, ElementsAre(effect));
        EXPECT_THAT(reports, ElementsAre(Opening, Open, Gone));
    }
}

TEST_F(CCBoxContentTest, UnderXRaysASpecialStaysInItsShutBox) {
    digLevel(kField);
    const Ref<PhysicsBox> box = boxOf(CCBoxContent::createSpecial(ContentType::LifeTrap, Vec2{}, this));
    box->setTransparency(true);
    player.wait(3);
    // Seeing through the box must not set the special off. Opening the same box afterwards still
    // does.
    EXPECT_EQ(box->getStatus(), Closed);
    EXPECT_THAT(effects, IsEmpty());

    box->open(true, true);
    player.wait(3);
    EXPECT_THAT(effects, ElementsAre("less life"));
}

TEST_F(CCBoxContentTest, ACoinRisesUprightFromABoxOnItsSide) {
    digLevel(kField);
    const Ref<PhysicsBox> box = boxOf(CCBoxContent::createSpecial(ContentType::Coin));
    box->setRotation(90);
    box->open(true, true);
    ASSERT_TRUE(did(player.untilText("+10")));
    // The box is turned by 90, so its content needs -90 to stand upright on the screen.
    EXPECT_FLOAT_EQ(box->getContent()->getRotation(), -90);
    ASSERT_TRUE(did(player.until([&] { return box->getStatus() == Gone; })));
    // The content's position is relative to the turned box, so it is converted to world
    // coordinates before checking that the coin rose straight up by 100.
    EXPECT_LT(distance(box->toWorld(box->getContent()->getPosition()), kOnTheFloor + Vec2{0, 100}), 0.1f);
}

TEST_F(CCBoxContentTest, TheFireTrailFliesOnWithoutItsBoxAndThenGoes) {
    digLevel(kField);
    PhysicsBox* box = boxOf(ingredient());
    const Vec2 container{200, 20};
    box->markOpen();
    box->getContent()->disappearAnimation(container);
    // The box goes while the trail is still on its way, so the trail must not depend on it.
    pit->remove(box);
    player.wait(0.55f);
    ASSERT_NE(sights::node<ParticleSystem>(), nullptr);
    EXPECT_LT(distance(sights::node<ParticleSystem>()->getPosition(), container), 0.1f);
    player.wait(0.2f);
    // 0.75 seconds after the start, the trail has cleaned itself up.
    EXPECT_EQ(sights::node<ParticleSystem>(), nullptr);
}

TEST_F(CCBoxContentTest, ATrapSpringsUnlessItsBoxIsShutInTime) {
    const std::pair<int, const char*> cases[] = {
        {1, "mud_trap.plist"}, {4, "ink_trap.plist"}, {6, "mirror_trap.plist"}};
    for (const auto& [world, sheet] : cases) {
        SCOPED_TRACE(sheet);
        digLevel(world);
        const Handle trapSheet = pictures().loadSheet(sheet);
        const Ref<PhysicsBox> box = boxOf(CCBoxContent::createMudTrap(world, this));
        box->open(true, true);
        // Shut after 0.6 seconds, the box is still in time and the trap has no effect. The same
        // box is then opened again.
        player.wait(0.6f);
        box->close();
        player.wait(3);
        EXPECT_THAT(effects, IsEmpty());

        box->open(true, true);
        // This z-order shows that the trap has sprung. From here on, closing the box no longer
        // stops it.
        ASSERT_TRUE(did(player.until([&] { return box->getZOrder() == 9; })));
        box->close();
        player.wait(3);
        EXPECT_THAT(effects, ElementsAre("box out of play", "trap"));
        EXPECT_EQ(box->getStatus(), Gone);
    }
}

TEST_F(CCBoxContentTest, TheBirdCarriesTheWormOffTheTopOfTheScreen) {
    for (const auto& [world, birdValue] : {std::pair{2, 1}, std::pair{5, 0}}) {
        digLevel(world);
        const Ref<PhysicsBox> bird = boxOf(ingredient(birdValue));
        const Ref<PhysicsBox> worm = boxOf(ingredient(birdValue + 1), {60, 100});
        // Upside down on purpose: the bird must still leave at the top, which the height check at
        // the end proves.
        bird->setRotation(180);
        bird->getContent()->specialBirdAnimation(worm->getContent(), world);
        // By now the bird has reached the worm and taken it. The bird itself needs until about 2.2
        // seconds to be gone.
        player.wait(1.2f);
        EXPECT_EQ(worm->getStatus(), Gone);
        EXPECT_THAT(pictureOf(bird)->getFrame()->name, testing::HasSubstr("especial"));
        player.wait(1);
        EXPECT_EQ(bird->getStatus(), Gone);
        EXPECT_GT(sights::centreOf(pictureOf(bird)).y, 500);
    }
}

TEST_F(CCBoxContentTest, TheBirdFliesOnWhenTheWormIsTakenAway) {
    digLevel(2);
    const Ref<PhysicsBox> bird = boxOf(ingredient(1));
    // A plain pointer, so the test does not keep the worm alive once the pit removes it.
    PhysicsBox* worm = boxOf(ingredient(2), {60, 100});
    bird->getContent()->specialBirdAnimation(worm->getContent(), 2);
    pit->remove(worm);
    // The same total time as the flight with a worm, so losing it must not hold the bird up.
    player.wait(2.2f);
    EXPECT_EQ(bird->getStatus(), Gone);
}

} // namespace
