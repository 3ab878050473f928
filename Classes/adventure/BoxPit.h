#pragma once

#include "Classes/adventure/PhysicsBox.h"
#include "engine/base/Handle.h"
#include "engine/physics/ShapeCache.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class b2World;

/// The pit in which the boxes of a level or a duel fall and pile up. It owns the physics world and holds the sheets of
/// the world's boxes, ingredients and specials. The boxes are children of the stage, of which it is a member.
class BoxPit {
public:
    /// The tutorial's background number. It plays with the field's boxes.
    static constexpr int kTutorial = -1;

    /// How a pit is built and behaves. Heights are in points.
    struct Layout {
        static Layout level(int world);
        static Layout duel(int background);
        static Layout onlineDuel(int background);
        static Layout tester();

        std::optional<int> world = {}; ///< Whose boxes fall here; a pit without one stays empty.
        float gravity = 8;             ///< Downwards, in m/s².
        float floor = 0;
        float wallHeight = 0;
        bool roofed = false;
        std::optional<float> topLine = {};
        int velocityIterations = 8;
        bool liftsNewBoxes = false; ///< A box that would start inside another starts higher up.
        bool knocks = false;        ///< Boxes are heard hitting each other.
        bool noSelfBurst = false;   ///< Hot boxes burst only when told to, as peers must agree on it.
    };

    /// The observer, if any, hears from every box.
    BoxPit(engine::Node& stage, const Layout& layout, PhysicBoxObserver* observer = nullptr);
    ~BoxPit();

    /// The sheet of the world's boxes, which has the spells as they show in a box too, so that a pile draws from one
    /// picture. Empty for a pit without a world.
    std::string getBoxSheet() const;

    /// Where a new box starts its fall: somewhere between the walls, up to a window's height above the window.
    static engine::Vec2 randomDropPoint();
    PhysicsBox* createBox(CCBoxContent* content, engine::Vec2 position, int id = 0);

    // The boxes in play, oldest first. Points are in the stage's space.

    /// A copy, so boxes may leave while it is walked.
    std::vector<PhysicsBox*> getBoxes() const { return _inPlay; }
    int getBoxCount() const { return static_cast<int>(_inPlay.size()); }
    PhysicsBox* getBox(int id) const;
    PhysicsBox* getBoxAt(engine::Vec2 point) const;
    /// Whether the centre of a box is nearer than that to the point.
    bool hasBoxNear(engine::Vec2 point, float reach) const;
    bool hasBoxRestingOnTopLine() const;
    /// Stops or restarts the heat of the volcano's boxes, for a pause or a time stop.
    void setHeating(bool heating);

    // Leaving. Asking twice for one box is harmless, and a box lives at least to the end of the frame.

    /// Takes the box out of play. It stays in the pile, and goes on reporting, while it vanishes.
    void retire(PhysicsBox* box);
    /// Takes the box out of play and silences it; it leaves the pile and the stage at the next step.
    void queueRemoval(PhysicsBox* box);
    /// Retired boxes too.
    void queueRemovalOfAll();
    /// For a scene that may not be stepping: the box leaves at once.
    void remove(PhysicsBox* box);
    void removeAll();

    // Each step moves the world, carries out the queued removals and puts the boxes where their bodies are.

    /// A level's step, the same whatever the frame took.
    void step();
    void step(float seconds);

private:
    class Knocks;

    void buildWalls();
    void buildTopLine(float height);
    void liftClear(b2Body& body);

    engine::Node& _stage;
    const Layout _layout;
    PhysicBoxObserver* const _observer;
    engine::Handle _sheets;
    engine::ShapeCache _shapes;

    std::unique_ptr<Knocks> _knocks;
    std::unique_ptr<b2World> _world;
    engine::Ref<Entity> _topLine;

    std::vector<engine::Ref<PhysicsBox>> _pile; ///< Every box that has a body.
    std::vector<PhysicsBox*> _inPlay;
    std::vector<PhysicsBox*> _removals;
};
