/*
 * Runs the physics world in which boxes fall, and keeps each box on the stage in line with its
 * body. A box enters through createBox, which makes the body and the stage child together and
 * enters the box in two lists: the pile, which owns it, and the boxes in play, which are plain
 * pointers. Leaving goes the other way, either at once or through a queue that the next step
 * empties. Each step moves the world first, then removes, then copies the positions of the bodies
 * to the boxes.
 */
#include "Classes/adventure/BoxPit.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/Worlds.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"

#include <box2d/box2d.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLastWorldWithBoxes = 11;

// Forty-five calls make one second in the world, however long the frames were.
constexpr float kFixedStep = 1.0f / 45;
constexpr int kPositionIterations = 3;

// In points
constexpr float kWallInset = 0.08f * kPointsPerMetre;
constexpr float kLift = 3 * kPointsPerMetre;
constexpr int kDropMargin = 35;

// In metres a second
constexpr float kRestingSpeed = 0.001f;
constexpr float kKnockSpeed = 1;

constexpr float kSecondsBetweenKnocks = 0.1f;

// Box2D reckons in metres and the stage in points, so lengths are converted on the way in and on
// the way out.
b2Vec2 toMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}

Vec2 positionOf(const b2Body& body) {
    return Vec2{body.GetPosition().x, body.GetPosition().y} * kPointsPerMetre;
}

float speedOf(const b2Body& body) {
    return body.GetLinearVelocity().Length();
}

b2Body& addStaticBody(b2World& world) {
    // A default definition is a static body at the origin, so edge points on it are also world
    // points.
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

b2Fixture& addEdge(b2Body& body, Vec2 from, Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    // The world copies the shape, so the local edge may go out of scope.
    return *body.CreateFixture(&edge, 0);
}

void followBody(PhysicsBox& box) {
    const b2Body& body = *box.getPhysicsBody();
    box.setPosition(positionOf(body));
    // Box2D turns counterclockwise in radians and the stage clockwise in degrees, hence the minus:
    // a quarter turn to the left becomes -90.
    box.setRotation(-toDegrees(body.GetAngle()));
}

/// Sheets and shapes are numbered from 1. Number 0 is the tutorial's, whose pictures are the field's.
int boxNumberOf(int world) {
    // World 0 gives 1 and world 11 gives 12; -1, 12 and beyond give 0.
    return world >= 0 && world <= kLastWorldWithBoxes ? world + 1 : 0;
}

std::string boxSheetOf(int world) {
    // Number 0 has shapes but no sheet of its own, so it borrows sheet 1.
    return format("mundo_%d.plist", std::max(boxNumberOf(world), 1));
}

Handle loadSheetsOf(int world) {
    return pictures().loadSheets({"common_box_content.plist", boxSheetOf(world)});
}

} // namespace

/// Sounds the boxes that hit each other hard, though never many at once.
class BoxPit::Knocks final : public b2ContactListener {
public:
    void advance(float seconds) { _silence += seconds; }

    // Called in the middle of a world step, when Box2D allows no body to be created or destroyed,
    // so nothing here may change the pile.
    void BeginContact(b2Contact* contact) override {
        const b2Body& a = *contact->GetFixtureA()->GetBody();
        const b2Body& b = *contact->GetFixtureB()->GetBody();
        const bool twoBoxes = a.GetType() == b2_dynamicBody && b.GetType() == b2_dynamicBody;
        // Floor and walls are static, so landing on them is silent. After a knock the count
        // restarts at 0: at 45 steps a second the fourth step reaches 0.089 s, still too soon, and
        // the fifth 0.111 s, enough for the next sound.
        if (!twoBoxes || _silence <= kSecondsBetweenKnocks || std::max(speedOf(a), speedOf(b)) <= kKnockSpeed) return;
        SoundUtils::playEffect(SoundEffect::BoxContact);
        _silence = 0;
    }

private:
    float _silence = 0;
};

// The layouts

BoxPit::Layout BoxPit::Layout::level(int world) {
    // The walls rise four screens because new boxes start up to two screens high and must not
    // drift out sideways.
    return {.world = world,
            .gravity = world == worlds::kSea ? 2.0f : 8.0f,
            .floor = screenHeight() / 7,
            .wallHeight = 4 * screenHeight(),
            .topLine = screenHeight() + 9,
            .velocityIterations = 10};
}

BoxPit::Layout BoxPit::Layout::duel(int background) {
    return {.world = background,
            .gravity = background == worlds::kSea ? 0.5f : 8.0f,
            .floor = background == kTutorial ? 2 * kPointsPerMetre : screenHeight() / 7,
            .wallHeight = 4 * screenHeight(),
            .liftsNewBoxes = true};
}

BoxPit::Layout BoxPit::Layout::onlineDuel(int background) {
    // Starts from the plain duel, so a change to that one's gravity, floor or walls reaches this
    // one too.
    Layout layout = duel(background);
    layout.topLine = screenHeight();
    layout.knocks = true;
    layout.noSelfBurst = true;
    return layout;
}

BoxPit::Layout BoxPit::Layout::tester() {
    // No world is named, so no sheets are loaded.
    return {
        .floor = 1.5f * kPointsPerMetre, .wallHeight = 2 * screenHeight(), .roofed = true, .topLine = screenHeight()};
}

// Building

BoxPit::BoxPit(Node& stage, const Layout& layout, PhysicBoxObserver* observer)
    : _stage(stage),
      _layout(layout),
      _observer(observer),
      _sheets(layout.world ? loadSheetsOf(*layout.world) : Handle()),
      _shapes("boxes_physics.plist"),
      _knocks(std::make_unique<Knocks>()),
      _world(std::make_unique<b2World>(b2Vec2(0, -layout.gravity))) {
    buildWalls();
    if (layout.topLine) buildTopLine(*layout.topLine);
    // The world keeps only a pointer to the listener. The listener is declared before the world
    // and so outlives it.
    if (layout.knocks) _world->SetContactListener(_knocks.get());
}

BoxPit::~BoxPit() {
    // The bodies die with the world, but boxes may live on as children of the stage and must not
    // keep pointers to them.
    for (PhysicsBox* box : _pile) box->setPhysicsBody(nullptr);
}

void BoxPit::buildWalls() {
    const float width = screenWidth();
    const float top = _layout.wallHeight;
    b2Body& walls = addStaticBody(*_world);
    addEdge(walls, {0, _layout.floor}, {width, _layout.floor});
    addEdge(walls, {kWallInset, top}, {kWallInset, 0});
    addEdge(walls, {width - kWallInset, top}, {width - kWallInset, 0});
    if (_layout.roofed) addEdge(walls, {0, top}, {width, top});
}

void BoxPit::buildTopLine(float height) {
    b2Body& body = addStaticBody(*_world);
    // A sensor notices boxes but does not hold them, so they fall through the line.
    addEdge(body, {0, height}, {screenWidth(), height}).SetSensor(true);
    // Never put on the stage; it only carries the body of the line.
    _topLine = make<Entity>();
    _topLine->setEntityType(Entity::EntityType::TopLine);
    _topLine->setPhysicsBody(&body);
}

std::string BoxPit::getBoxSheet() const {
    return _layout.world ? boxSheetOf(*_layout.world) : std::string();
}

// New boxes

Vec2 BoxPit::randomDropPoint() {
    const int height = static_cast<int>(screenHeight());
    // In a window of 320 by 480, x runs from 35 to 284 and y from 480 to 959. The window must be
    // wider than both margins together.
    const int x = kDropMargin + randomBelow(static_cast<int>(screenWidth()) - 2 * kDropMargin);
    const int y = height + randomBelow(height);
    return {static_cast<float>(x), static_cast<float>(y)};
}

PhysicsBox* BoxPit::createBox(CCBoxContent* content, Vec2 position, int id) {
    const int world = _layout.world.value_or(kTutorial);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(position);
    b2Body& body = *_world->CreateBody(&definition);
    _shapes.addFixtures(body, format("caja_mundo_%d", boxNumberOf(world)));
    // Needs the fixtures, since a body without shapes overlaps nothing. It may move the body away
    // from the position asked for.
    if (_layout.liftsNewBoxes) liftClear(body);

    auto* box = _stage.addChild(PhysicsBox::create(id, world, _layout.noSelfBurst, content), PhysicsBox::Depth::Closed);
    box->setPhysicsBody(&body);
    box->setObserver(_observer);
    // Puts the picture where the body is now, so it does not wait at the origin for the first
    // step.
    followBody(*box);
    _pile.emplace_back(box);
    _inPlay.push_back(box);
    return box;
}

// Goes up three metres at a time until nothing overlaps, so a box that is still blocked after one
// lift starts six metres higher. Not to be used during a world step.
void BoxPit::liftClear(b2Body& body) {
    while (StaticUtils::testOverlap(*_world, body)) body.SetTransform(body.GetPosition() + toMetres({0, kLift}), 0);
}

// The boxes in play

PhysicsBox* BoxPit::getBox(int id) const {
    // Ids need not be unique, as they default to 0; the oldest match wins.
    const auto found = std::ranges::find(_inPlay, id, &PhysicsBox::getId);
    return found != _inPlay.end() ? *found : nullptr;
}

PhysicsBox* BoxPit::getBoxAt(Vec2 point) const {
    const auto found = std::ranges::find_if(_inPlay, [&](PhysicsBox* box) { return box->isInBounds(point); });
    return found != _inPlay.end() ? *found : nullptr;
}

bool BoxPit::hasBoxNear(Vec2 point, float reach) const {
    return std::ranges::any_of(_inPlay, [&](PhysicsBox* box) { return distance(box->getPosition(), point) < reach; });
}

bool BoxPit::hasBoxRestingOnTopLine() const {
    if (!_topLine) return false;
    for (const b2ContactEdge* near = _topLine->getPhysicsBody()->GetContactList(); near; near = near->next) {
        // A box that is merely falling past the line is faster than this and does not count.
        if (speedOf(*near->other) < kRestingSpeed) return true;
    }
    return false;
}

void BoxPit::setHeating(bool heating) {
    for (PhysicsBox* box : _inPlay) heating ? box->startTriggerEffect() : box->stopTriggerEffect();
}

// Leaving

void BoxPit::retire(PhysicsBox* box) {
    std::erase(_inPlay, box);
}

void BoxPit::queueRemoval(PhysicsBox* box) {
    // A box without a body has already left, and one in the queue must not be entered twice, or
    // the step would remove it again after it was freed.
    if (!box->getPhysicsBody() || std::ranges::count(_removals, box) > 0) return;
    retire(box);
    // Silenced now, although the box stays in the world until the next step.
    box->setObserver(nullptr);
    if (CCBoxContent* content = box->getContent()) content->forgetLevel();
    _removals.push_back(box);
}

void BoxPit::queueRemovalOfAll() {
    // Queueing changes the other two lists but not the pile, so the pile can be walked meanwhile.
    for (PhysicsBox* box : _pile) queueRemoval(box);
}

void BoxPit::remove(PhysicsBox* box) {
    b2Body* body = box->getPhysicsBody();
    if (!body) return;
    // Cleared before the body is destroyed, so the box never points to a dead one. It also makes a
    // second call return early.
    box->setPhysicsBody(nullptr);
    _world->DestroyBody(body);
    box->removeFromParent();
    retire(box);
    std::erase(_removals, box);
    // Last, because the pile's reference may be the one that keeps the box alive; the plain
    // pointers in the other lists must be gone by then.
    std::erase(_pile, box);
}

// Ends only because every box in the pile has a body: remove would return early for one without,
// and the pile would not shrink.
void BoxPit::removeAll() {
    while (!_pile.empty()) remove(_pile.back());
}

// Stepping

void BoxPit::step() {
    step(kFixedStep);
}

void BoxPit::step(float seconds) {
    _knocks->advance(seconds);
    _world->Step(seconds, _layout.velocityIterations, kPositionIterations);
    while (!_removals.empty()) remove(_removals.back());
    // Walks the pile and not the boxes in play, so retired boxes keep moving while they vanish.
    for (PhysicsBox* box : _pile) followBody(*box);
}
