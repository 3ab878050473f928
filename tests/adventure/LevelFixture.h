/*
 * Plays a level as a player would, through taps and waits, and reaches into its pit, clock and
 * life to set up a situation quickly. SetUp launches the game and signs in a new profile; open or
 * begin then fills `level`, which the helpers for boxes, life and time depend on. A test puts
 * boxes on the floor, taps them, and reads the outcome from the level. Helpers that use
 * ASSERT_TRUE return void, as the macro demands.
 */
#pragma once

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/GameLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/ui/CCLifeControl.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

/// A level, into which a test puts the boxes that it needs beside those that fall.
class LevelFixture : public GameFixture {
protected:
    using LevelState = GameLayer::LevelState;
    using Items = ItemData::Items;
    using Box = engine::Ref<PhysicsBox>;

    // Indices of worlds as open takes them. Worlds 3 and 4 have levels too, but no name here.
    static constexpr int kField = 0;
    static constexpr int kSwamp = 1;
    static constexpr int kForest = 2;
    static constexpr int kMoor = 5;
    static constexpr int kDesert = 6;
    static constexpr int kVolcano = 7;
    static constexpr engine::Vec2 kPauseButton{290, 30};

    // The launch comes first, so that whatever session it settles on is replaced by Ada's.
    void SetUp() override {
        GameFixture::SetUp();
        player.launch();
        profile = CCProfile::create("Ada");
        profile->setTutorial(true);
        profile->setMapPresentationStatus(CCProfile::Status::Done);
        CCSharedProfile::setSessionProfile(profile);
    }

    /// Up to the objectives sheet.
    void open(int world, int number = 0) {
        ASSERT_TRUE(did(player.open("level", std::array{world, number})));
        level = sights::node<GameLayer>();
    }
    void begin(int world, int number = 0) {
        open(world, number);
        // The sheet must be left by its button before the level can be played.
        ASSERT_TRUE(did(player.tapFrame("icono_go.png")));
        ASSERT_TRUE(reaches(LevelState::Playing));
    }
    // Asks the level for its state afresh at each check, so `level` must be set by then.
    bool reaches(LevelState state, float seconds = 10) {
        return player.until([&] { return level->getState() == state; }, seconds);
    }

    /// A box in the next of four places on the floor, which is cleared for it.
    Box put(CCBoxContent* content) {
        // Gives x = 50, 122, 194, 266 in turn, and the fifth box is back at 50.
        const engine::Vec2 place{50.0f + 72.0f * static_cast<float>(_slot++ % 4), 98};
        for (PhysicsBox* box : sights::nodes<PhysicsBox>()) {
            // Places are 72 apart and the reach is 66, so a box still lying on the neighbouring
            // place is spared.
            if (distance(box->getPosition(), place) < 66) level->getPit().remove(box);
        }
        return level->getPit().createBox(content, place);
    }
    Box put(int ingredient) { return put(CCBoxContent::createContent(0.1f, ingredient)); }
    // The world matters for a trap alone; the other kinds ignore it.
    Box put(ContentType kind, int world = kSwamp) {
        return put(kind == ContentType::Trap ? CCBoxContent::createMudTrap(world, level)
                                             : CCBoxContent::createSpecial(kind, engine::Vec2{}, level));
    }
    /// Taps the box and waits until it has opened or shut.
    void tap(const Box& box) {
        player.tap(box->getPosition());
        player.wait(0.25f);
    }
    // Both boxes lie on the floor before the first is tapped, so that the two taps follow each
    // other closely.
    std::pair<Box, Box> openTwo(int first, int second) {
        const Box one = put(first);
        const Box other = put(second);
        tap(one);
        tap(other);
        return {one, other};
    }
    // The loop has no limit of its own: every pair has to count towards the container, so the
    // level must be in play.
    void fillContainer(int ingredient) {
        while (!level->getContainers()[ingredient].isFull()) openTwo(ingredient, ingredient);
    }

    void give(Items item) {
        profile->addItem(item);
        profile->setInventoryOption(CCProfile::Status::Done);
    }
    // The item must have been given first, for its picture is what gets tapped in the inventory.
    void use(Items item) {
        player.wait(0.25f);
        ASSERT_TRUE(did(player.tapFrame("boton_inventario.png")));
        ASSERT_TRUE(did(player.tapFrame(ItemData::getItemSpriteName(item))));
    }
    void choose(std::string_view button) {
        // The tap is tried only once the text has appeared, since && stops at the first failure.
        ASSERT_TRUE(did(player.untilText(button) && player.tapText(button)));
        player.wait(0.05f);
    }

    int life() const { return level->getLife()->getActualLife(); }
    int time() const { return level->getTimer()->getTime(); }
    // Adds the difference: from 30 points to 10 it adds -20. The change thus takes the same way as
    // the game's own gains and losses.
    void setLife(int points) { level->getLife()->addLife(points - life()); }
    void setTime(int seconds) { level->getTimer()->addTime(seconds - time()); }
    // The time is told in whole seconds, so the wait is a little over one: a running clock must
    // have dropped by then.
    bool clockRuns() {
        const int before = time();
        player.wait(1.1f);
        return time() < before;
    }

    std::shared_ptr<CCProfile> profile;
    // Null until open has found the level; not owned here.
    GameLayer* level = nullptr;

private:
    // Counts on through a whole test. It starts at 0 in each, as gtest builds a new fixture every
    // time.
    int _slot = 0;
};
