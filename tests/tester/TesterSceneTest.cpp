/*
 * Plays the tester scene as a user would, by tapping its texts and arrows, and judges it by the
 * frames, labels, avatars and sounds that result. The scene has three modes in a ring, for the
 * companion, the duel and the worlds, and each test first opens the one it needs. The pickers are
 * rings too, so the tests walk them forwards with ">" and use "<" on the first entry to reach the
 * last. A few tests call the scene or an avatar directly to start something in the middle. The
 * last two follow the player's profile into the scene and out again.
 */
#include "Classes/tester/TesterScene.h"

#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/adventure/CompletionShow.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/tester/SparringRing.h"
#include "Classes/versus/MagicBolt.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class TesterSceneTest : public GameFixture {
protected:
    // Each tap moves on one mode: 0 stays with the companion, 1 gives the duel and 2 the worlds. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void open(int modeTaps = 0) {
        ASSERT_TRUE(run("open tester"));
        for (int tap = 0; tap < modeTaps; ++tap) ASSERT_TRUE(did(player.tapText("Modo ")));
    }

    /// Taps "<" or ">" of the picker that shows this text.
    testing::AssertionResult press(std::string_view arrow, std::string_view text) {
        const auto label = sights::findText(text);
        // The whole text has to match, so a press also proves that the picker stands at exactly
        // this entry.
        if (!label || label->name != text) return testing::AssertionFailure() << "no picker shows " << text;
        for (const Sight& sight : sights::all()) {
            // Every picker has arrows of the same name; the one that shares the label's parent
            // belongs to this picker.
            if (sight.name != arrow || sight.node->getParent() != label->node->getParent()) continue;
            player.tap(sights::centreOf(sight.node));
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no " << arrow << " in view beside " << text;
    }

    static bool showsAny(std::string_view framePrefix) {
        return std::ranges::any_of(sights::all(),
                                   [&](const Sight& sight) { return sight.name.starts_with(framePrefix); });
    }
    // Lets up to three seconds of play pass, and stops as soon as such a frame is in view.
    bool comesToShow(std::string_view framePrefix) {
        return player.until([&] { return showsAny(framePrefix); }, 3);
    }
    // The avatars are told apart by their order among the nodes, the left one first. They are
    // looked up at every call, so no pointer is kept across a change of character.
    static VersusAvatar* left() { return sights::nodes<VersusAvatar>().at(0); }
    static VersusAvatar* right() { return sights::nodes<VersusAvatar>().at(1); }

    // Starts the closing count directly, without a duel being fought. The experience it pays is
    // what the profile tests later look for, and the tap on the go icon has to take the end layer
    // away.
    void winTheMadeUpDuel() {
        sights::node<TesterScene>()->showRecount();
        ASSERT_TRUE(did(player.untilFrame("icono_go.png")));
        player.wait(5);
        EXPECT_GT(CCSharedProfile::getSessionProfile()->getActiveAvatar()->getExperience(), 0);
        ASSERT_TRUE(run("tap frame icono_go.png\nwait 1"));
        EXPECT_FALSE(sights::node<CCEndLevelLayer>());
    }
};

TEST_F(TesterSceneTest, TheCompanionPlaysEveryActionAndPlaysItAgain) {
    // Pairs the picker's text with the part of the frame names after "Avatar_". The order is the
    // picker's own, since the loop steps through it with ">". Several actions share their frames,
    // such as the three with "victoria".
    const std::pair<const char*, const char*> actions[] = {
        {"Aparece", "aparece"},
        {"Mira a donde pulses", "mira"},
        {"Pareja bien hecha", "alegre"},
        {"Combo Aciertos", "victoria"},
        {"Fallo", "niega"},
        {"Combo Fallos", "derrota"},
        {"Ganar Partida", "victoria"},
        {"Perder Partida", "derrota"},
        {"Completa un ingrediente", "victoria"},
        {"Limpiando", "limpiando"},
        {"Prisa", "prisa"},
        {"Lanzar granada", "bomba"},
        {"Rayos X", "xray"},
        {"Parar Tiempo", "tiempo"},
    };
    open();
    for (const auto& [name, frames] : actions) {
        SCOPED_TRACE(name);
        // Choosing an action already plays it, so it is looked for before the tap. The wait then
        // separates this first run from the replay, whose frames would otherwise be
        // indistinguishable from it.
        EXPECT_TRUE(comesToShow(format("Avatar_%s", frames)));
        player.wait(8);
        ASSERT_TRUE(did(player.tapText(name)));
        EXPECT_TRUE(comesToShow(format("Avatar_%s", frames)));
        player.wait(8);
        ASSERT_TRUE(press(">", name));
    }
    // The last ">" has led from "Parar Tiempo" round to "Aparece", and one step back must undo it.
    ASSERT_TRUE(press("<", "Aparece"));
    EXPECT_TRUE(shows("Parar Tiempo"));
}

TEST_F(TesterSceneTest, TheCompanionRecoversFromWhateverIsCutShort) {
    open();
    ASSERT_TRUE(press(">", "Aparece"));
    player.tap({300, 80});
    EXPECT_TRUE(comesToShow("Avatar_miralado"));

    // Counted from 0, number 12 is "Rayos X", which the next press relies on. The action has a
    // looping sound, and leaving it early must stop the loop as well as the movement.
    sights::node<TesterScene>()->doAction(12);
    player.wait(1);
    ASSERT_EQ(audio().countLoops(), 1);
    // Two quick steps, over "Parar Tiempo" and round to "Aparece", so that one action cuts off
    // another that has only just begun.
    ASSERT_TRUE(press(">", "Rayos X"));
    ASSERT_TRUE(press(">", "Parar Tiempo"));
    EXPECT_TRUE(comesToShow("Avatar_aparece"));
    EXPECT_EQ(audio().countLoops(), 0);
}

TEST_F(TesterSceneTest, EverySpellIsCastAtEveryLevel) {
    open(1);
    std::string spell = "Físico";
    // Each spell goes through all four levels before the next one. The level picker turns from
    // "LVL 4" back to "LVL 1" by itself, so the inner loop needs no reset.
    for (int type = 0; type < MagicAttack::kTypeCount; ++type) {
        const bool shield = static_cast<MagicAttack::SpellType>(type) == MagicAttack::SpellType::Shield;
        for (int level = 1; level <= 4; ++level) {
            const std::string levelName = format("LVL %d", level);
            SCOPED_TRACE(spell + " " + levelName);
            // Both texts cast the spell: odd levels tap its name, even ones the level.
            ASSERT_TRUE(did(player.tapText(level % 2 ? spell : levelName)));
            EXPECT_TRUE(shows("Atacar"));
            // A shield sends no bolt, so for it the full four seconds have to pass without one;
            // for the others the wait ends when the bolt appears.
            EXPECT_EQ(player.until([] { return sights::node<MagicBolt>() != nullptr; }, 4), !shield);
            player.wait(5);
            ASSERT_TRUE(press(">", levelName));
        }
        ASSERT_TRUE(press(">", spell));
        // The remainder brings the name after the last type back to the first, where the picker
        // then stands too.
        spell = MagicAttack::getSpellName(static_cast<MagicAttack::SpellType>((type + 1) % MagicAttack::kTypeCount));
    }
    ASSERT_TRUE(press("<", spell));
    ASSERT_TRUE(press("<", "LVL 1"));
    // One step back from the first entries gives the last ones, Sand and level 4.
    EXPECT_TRUE(shows(MagicAttack::getSpellName(MagicAttack::SpellType::Sand)) && shows("LVL 4"));
    EXPECT_EQ(audio().countLoops(), 0);
}

TEST_F(TesterSceneTest, EveryCharacterLosesOnEitherSideAndGivesWayUnderFire) {
    open(1);
    // Runs through the ten characters twice, first without and then with the shadow. The character
    // picker is back at type 1 after ten steps, so the second pass starts where the first did.
    for (const bool dark : {false, true}) {
        for (int type = 1; type <= 10; ++type) {
            ASSERT_EQ(right()->getAvatarName(), static_cast<Ficha::AvatarType>(type));
            EXPECT_EQ(right()->isDarkSide(), dark);
            // Casting sets the sequence picker to "Atacar", whatever the previous character left
            // there, and the presses below count on that.
            ASSERT_TRUE(run("tap \"Físico\"\nwait 2"));
            ASSERT_TRUE(press(">", "Atacar"));
            player.wait(1);
            EXPECT_TRUE(right()->isDead());
            // Moving on from the defeat has to revive the loser, or the next sequence would start
            // with a dead avatar.
            ASSERT_TRUE(press(">", "Ganar y perder"));
            EXPECT_FALSE(right()->isDead());

            ASSERT_TRUE(press(">", "Enfrentamiento"));
            ASSERT_TRUE(did(player.until([] { return sights::node<MagicBolt>() != nullptr; })));
            // The character changes while a bolt is in the air, so the avatar being replaced is
            // the one under fire.
            ASSERT_TRUE(press(">", Ficha::avatarNameString(right()->getAvatarName(), dark)));
            EXPECT_TRUE(left()->isTired());
        }
        // The button shows the present state, so its text depends on the pass. The second tap
        // takes the shadow away again, and the check below finds the first character by its light
        // name.
        ASSERT_TRUE(did(player.tapText(dark ? "Sombra" : "Sin Sombra")));
    }
    ASSERT_TRUE(press("<", "RERADU"));
    EXPECT_TRUE(shows("ZIRORU"));
}

TEST_F(TesterSceneTest, TheGatheredSpellDrivesTheShadowOut) {
    open(1);
    ASSERT_TRUE(did(player.tapText("Sin Sombra")));
    // Begins at the caster with the ring and the step SpellGathered, without going through the
    // pickers. Within eight seconds the opponent must lose its shadow and the caster must have
    // recovered.
    left()->empezarHechizoQuitarSombra(static_cast<int>(SparringRing::Sequence::SpellGathered),
                                       sights::node<SparringRing>());
    player.wait(8);
    EXPECT_FALSE(right()->isDarkSide());
    EXPECT_FALSE(left()->isTired());
}

TEST_F(TesterSceneTest, EveryWorldIsShownAndEveryIngredientDances) {
    open(2);
    // The picker offers more worlds than kWorldCount. In the surplus ones a tap on a box must
    // bring up no completed ingredient, though the music plays there as well.
    for (int world = 0; world <= 12; ++world) {
        SCOPED_TRACE(world);
        for (int box = 0; box < 4; ++box) {
            // The boxes stand 64 apart: box 0 is tapped at x = 64, box 3 at x = 256.
            player.tap({64.0f * static_cast<float>(box + 1), 70});
            EXPECT_EQ(comesToShow(format("contenido_%d_completado", box)), world < CCProfile::kWorldCount);
        }
        EXPECT_TRUE(audio().isMusicPlaying());
        ASSERT_TRUE(press(">", format("Mundo %d", world)));
        player.wait(5);
        EXPECT_FALSE(sights::node<CompletionShow>());
    }
    ASSERT_TRUE(press("<", "Mundo 0"));
    ASSERT_TRUE(press("<", "Mundo 12"));
    // A third mode tap closes the ring: the companion is back, and the world's picker and music
    // are gone.
    ASSERT_TRUE(run("tap \"Modo Cajas\"\nwait 2"));
    EXPECT_TRUE(shows("Aparece"));
    EXPECT_FALSE(shows("Mundo"));
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(TesterSceneTest, LevelCompletedStandsAboveTheBandInTheHeaderFont) {
    open(2);
    player.tap({64, 70});
    // Looks while the show is still running, as both title and band belong to it.
    player.wait(0.6f);
    const auto title = sights::findText(translate("Level Completed"));
    const auto band = sights::findFrame("textura_completado.png");
    ASSERT_TRUE(title && band);
    EXPECT_NEAR(title->bounds.centre().x, screenWidth() / 2, 1);
    // On a screen 480 high this puts the title at 240 + 82 = 322, within 1.
    EXPECT_NEAR(sights::centreOf(title->node).y, screenHeight() / 2 + 82, 1);
    EXPECT_GT(title->bounds.centre().y, band->bounds.centre().y);
    EXPECT_EQ(dynamic_cast<const Label&>(*title->node).getStyle().font, StaticUtils::popupHeaderFontName());
}

TEST_F(TesterSceneTest, ItLeavesNoProfileWhereThereWasNone) {
    open(2);
    sights::node<TesterScene>()->initPhysics();
    // The duel pays experience into a profile that exists only inside the scene, which makes this
    // the moment when something could be left behind.
    winTheMadeUpDuel();
    ASSERT_TRUE(run("tap \"Ir al juego\"\nwait 1"));
    EXPECT_TRUE(sights::node<PresentationScene>());
    EXPECT_FALSE(CCSharedProfile::getSessionProfile());
    EXPECT_TRUE(CCSharedProfile::loadProfileList().empty());
    EXPECT_FALSE(CCSharedProfile::loadDefaultProfile());
}

TEST_F(TesterSceneTest, ThePlayersProfileComesBackUntouchedByEitherWayOut) {
    ASSERT_TRUE(run("open title"));
    const std::string name = CCSharedProfile::getSessionProfile()->getProfileName();
    const std::string saved = settings().getString(name);
    ASSERT_FALSE(saved.empty());
    // Both ways out run in one test, so the second round also starts from what the first one
    // restored. The name, the experience and the stored text are compared, as the profile in
    // memory and the saved one could differ.
    for (const char* wayOut : {"tap \"Ir al juego\"\nwait 0.1", "open title"}) {
        open();
        winTheMadeUpDuel();
        ASSERT_TRUE(run(wayOut));
        EXPECT_EQ(CCSharedProfile::getSessionProfile()->getProfileName(), name);
        EXPECT_EQ(CCSharedProfile::getSessionProfile()->getActiveAvatar()->getExperience(), 0);
        EXPECT_EQ(settings().getString(name), saved);
    }
}

} // namespace
