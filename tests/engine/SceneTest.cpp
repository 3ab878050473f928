/*
 * Checks how scenes, nodes, actions and notifications behave over time, mostly by reading one
 * journal string. Witness nodes append to it as they enter, leave and die, and news() returns the
 * text and empties it, so an expectation sees only what was written since the last call. Scene
 * changes are requested first and carried out by a later step() or wait().
 */
#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Notifications.h"
#include "tests/support/EngineFixture.h"

#include <thread>

using namespace engine;

namespace {

/// Writes "+name" on entering, "-name" on leaving and "~name" on being destroyed.
class Witness : public Node {
public:
    Witness(std::string name, std::string& journal) : _name(std::move(name)), _journal(journal) {}
    ~Witness() override { _journal += "~" + _name; }

    std::function<void()> entering = [] {};
    std::function<void()> leaving = [] {};

private:
    void onEnter() override {
        // Written before the hook runs, so whatever the hook causes comes after this entry, as in
        // "+parent+child".
        _journal += "+" + _name;
        entering();
    }
    void onExit() override {
        _journal += "-" + _name;
        leaving();
    }

    std::string _name;
    std::string& _journal;
};

// A base listed ahead of EngineFixture is built before it and destroyed after it, so a witness
// that dies while the engine is torn down still has a string to write to. A member of SceneTest
// would be gone by then.
struct Journal {
    std::string journal;
};

class SceneTest : protected Journal, public EngineFixture {
protected:
    Witness* witness(const std::string& name) { return make<Witness>(name, journal); }
    std::string news() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, AnObjectLivesToTheEndOfTheFrameOrWhileItIsKept) {
    const Weak<Node> dropped = witness("dropped");
    Ref<Node> kept = witness("kept");
    const Weak<Node> watcher = kept.get();
    step();
    EXPECT_EQ(news(), "~dropped");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(watcher, kept);

    kept = nullptr;
    EXPECT_FALSE(watcher);
}

TEST_F(SceneTest, ACoveredSceneLeavesAndPausesUntilItReturns) {
    auto* below = scene->addChild(witness("below"));
    below->run(moveBy(1, {60, 0}));
    step(10);
    news();

    director().pushScene(Scene::with(witness("above")));
    EXPECT_EQ(news(), "");
    step(100);
    EXPECT_EQ(news(), "-below+above");
    // The step that makes the change still runs the action: 10 steps before the push and 1 after
    // it, at 1 point a step, give 11, and the other 99 add nothing.
    EXPECT_NEAR(below->getX(), 11, 0.01f);

    director().popScene();
    step(100);
    EXPECT_EQ(news(), "-above+below~above");
    EXPECT_FLOAT_EQ(below->getX(), 60);
}

TEST_F(SceneTest, GoingBackToTheRootEntersNothingInBetween) {
    scene->addChild(witness("root"));
    director().pushScene(Scene::with(witness("middle")));
    step();
    director().pushScene(Scene::with(witness("top")));
    step();
    news();

    director().popToRootScene();
    step();
    EXPECT_EQ(news(), "-top+root~middle~top");

    director().popScene();
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(SceneTest, ATransitionEntersFirstLeavesLastAndHearsNoInput) {
    scene->addChild(witness("old"));
    auto* incoming = witness("new");
    const Listener keys = incoming->listenToBackKey([this] { journal += "key"; });
    news();

    director().replaceScene(Scene::with(incoming), Transition::fade(0.5f));
    wait(0.4f);
    input().keyReleased(Key::Back);
    EXPECT_EQ(news(), "+new");

    // 0.4 + 0.2 s passes the end of the 0.5 s fade, so the old scene leaves and dies, and the key
    // is now heard.
    wait(0.2f);
    input().keyReleased(Key::Back);
    EXPECT_EQ(news(), "-old~oldkey");
}

TEST_F(SceneTest, AChangeDuringATransitionStillGivesEachSceneOneEntryAndExit) {
    scene->addChild(witness("a"));
    director().pushScene(Scene::with(witness("b")), Transition::pageTurn(1));
    step(5);
    director().popScene();
    step(2);
    // Popping 5 steps into the page turn cuts it short: a still gets its exit, then b leaves and a
    // enters anew.
    EXPECT_EQ(news(), "+a+b-a-b+a~b");
}

TEST_F(SceneTest, ChildrenAddedOrRemovedByHandlersEnterAndLeaveOnce) {
    auto* parent = witness("parent");
    parent->entering = [&] { parent->addChild(witness("child")); };
    parent->leaving = [&] { parent->removeAllChildren(); };
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(news(), "+parent+child-parent-child");
}

TEST_F(SceneTest, ChildrenAreOrderedByZAndThenByAgeAndFoundByFirstTag) {
    auto* first = scene->addChild(Node::create(), 1, 0);
    auto* second = scene->addChild(Node::create(), 1, 0);
    auto* behind = scene->addChild(Node::create(), -1, -7);
    first->addChild(Node::create(), 0, 5);
    EXPECT_EQ(scene->getChildren(), (std::vector<Ref<Node>>{behind, first, second}));
    // first and second share tag 0 and the earlier one wins; tag 5 belongs to a grandchild, which
    // the search does not reach.
    EXPECT_EQ(scene->getChildByTag(0), first);
    EXPECT_EQ(scene->getChildByTag(5), nullptr);

    behind->setZOrder(1);
    scene->removeChildByTag(99);
    EXPECT_EQ(scene->getChildren(), (std::vector<Ref<Node>>{first, second, behind}));
}

TEST_F(SceneTest, NodesTurnClockwiseAboutTheirAnchorAndLayersKeepTheirCorner) {
    auto* node = scene->addChild(Node::create());
    node->setContentSize({20, 10});
    node->place(anchor::kCentre, {100, 100});
    node->setRotation(90);
    // Local (20, 5) lies 10 to the right of the centre, which a clockwise quarter turn puts 10
    // below it.
    EXPECT_LT(distance(node->toWorld({20, 5}), {100, 90}), 0.001f);
    EXPECT_TRUE(node->contains({103, 108}));
    node->setScale(0);
    EXPECT_FALSE(node->contains({100, 100}));

    auto* layer = scene->addChild(Layer::create());
    layer->setPosition({10, 0});
    EXPECT_EQ(layer->getBoundingBox(), (Rect{10, 0, 320, 480}));
    layer->setScale(0.5f);
    // Scaling works about the layer's centre, (170, 240): half of 320 by 480 around it starts at
    // (90, 120).
    EXPECT_EQ(layer->getBoundingBox(), (Rect{90, 120, 160, 240}));
}

TEST_F(SceneTest, OpacityReachesChildrenOnlyWhenAsked) {
    auto* child = scene->addChild(Node::create());
    scene->setOpacity(51);
    EXPECT_EQ(child->getDisplayedOpacity(), kOpaque);
    scene->setCascadeOpacity(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
}

TEST_F(SceneTest, NotificationsIgnoreRepeatsAndSurviveChangesWhileDelivered) {
    Handle second, late;
    Handle first = notifications().observe(&first, "news", [&] {
        journal += "first";
        // second is still due in this very post and must not run, while late joins during it and
        // first hears the next one. On the second post the same observe call is a repeat, so late
        // stays registered once.
        second.reset();
        late = notifications().observe(&late, "news",
                                       [&](const std::any& payload) { journal += std::any_cast<char>(payload); });
    });
    first = notifications().observe(&first, "news", [&] { journal += "repeat"; });
    second = notifications().observe(&second, "news", [&] { journal += "second"; });

    notifications().post("news", '1');
    notifications().post("other");
    notifications().post("news", '2');
    EXPECT_EQ(news(), "firstfirst2");
}

TEST_F(SceneTest, AStepRunsPostedWorkThenActionsThenTimersThenDrawing) {
    scene->schedule("timer", 0, [&] { journal += " timer"; });
    scene->run(call([&] { journal += " action"; }));
    // The work is registered in another order than it runs, so the journal shows the step's own
    // order; join() makes sure the posted call is queued before the step begins.
    std::thread([&] { Engine::post([&] { journal += "posted"; }); }).join();
    witness("temporary");
    Engine::current().step([&] { journal += " draw "; });
    EXPECT_EQ(news(), "posted action timer draw ~temporary");
}

} // namespace
