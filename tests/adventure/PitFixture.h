/*
 * Digs a pit on an empty stage and listens to it in both roles, as observer of the boxes and as
 * listener to their contents. Statuses land in `reports` and effects, as words, in `effects`, in
 * the order they come. A test must call dig or digLevel before boxOf, which needs the pit.
 */
#pragma once

#include "Classes/adventure/BoxContentListener.h"
#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/CCBoxContent.h"
#include "engine/base/Random.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

/// A pit on an empty screen, and a record of what its boxes and their contents report.
class PitFixture : public GameFixture, public PhysicBoxObserver, public BoxContentListener {
protected:
    static constexpr int kField = 0;
    static constexpr int kVolcano = 7;
    static constexpr engine::Vec2 kOnTheFloor{160, 100};

    void dig(const BoxPit::Layout& layout) {
        // The old pit goes while its stage is still there. The fixed seed makes each dig alike,
        // and the records are emptied last, so that they start with the test's own boxes.
        pit.reset();
        screen = emptyStage();
        engine::seedRandom(1);
        pit.emplace(*screen, layout, this);
        reports.clear();
        effects.clear();
    }
    void digLevel(int world) { dig(BoxPit::Layout::level(world)); }
    engine::Ref<PhysicsBox> boxOf(CCBoxContent* content, engine::Vec2 position = kOnTheFloor) {
        return pit->createBox(content, position);
    }
    static CCBoxContent* ingredient(int value = 0) { return CCBoxContent::createContent(0.1f, value); }

    // The list does not say which box spoke; with several boxes, ask each for its status.
    void statusChanged(PhysicsBox*, Status status) override { reports.push_back(status); }
    void timeExtenderAction() override { effects.push_back("more time"); }
    void lifeExtenderAction() override { effects.push_back("more life"); }
    void timeTrapAction() override { effects.push_back("less time"); }
    void lifeTrapAction() override { effects.push_back("less life"); }
    void testTrapLayer() override { effects.push_back("trap"); }
    // Noted and no more: the pit is left as it is.
    void removeBox(PhysicsBox*, bool) override { effects.push_back("box out of play"); }

    engine::Layer* screen = nullptr;
    std::optional<BoxPit> pit;
    std::vector<Status> reports;
    std::vector<std::string> effects;
};
