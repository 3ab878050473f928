/*
 * Runs a box as a small state machine. `open`, `close`, `disappear` and `explode` check the
 * status, replace whatever the front picture is playing, and leave it to a callback at the end of
 * the new animation to set and report the final status. Replacing an animation also drops its
 * callback, so a box reopened while closing never reports Closed. The heat is a separate tint on
 * both pictures, stopped while the box is open and started again as it closes.
 */
#include "Classes/adventure/PhysicsBox.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/Worlds.h"
#include "Classes/core/SoundUtils.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/ShapeCache.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

using namespace engine;

namespace {

// While the box is shut, its content lies at Hidden, between the inside and the front picture,
// which therefore covers it.
enum class Z { Selector = 0, Inside = 1, Hidden = 2, Front = 3, Shown = 4, Sign = 10 };
enum class Tag { Heat = 1, Selector = 2, Sign = 37 };

constexpr int kXRayOpacity = 100;
constexpr int kDimSelectorOpacity = 80;
constexpr Color kRedHot{255, 25, 0};

/// The pictures that have to follow a box's outline.
struct Outline {
    const char* ownSelector;
    const char* rivalSelector;
    const char* vanishing;
    float secondsPerVanishingFrame;
};

constexpr Outline kSquare{"selector_azul.png", "selector_rojo.png", "caja_desvanece_%d.png", 0.03f};
constexpr Outline kHexagon{"selector_azul_mundo_7.png", "selector_rojo_mundo_7.png", "caja_desvanece_%d.png", 0.03f};
constexpr Outline kRound{"selector_azul_mundo_5_8.png", "selector_rojo_mundo_5_8.png", "caja_desvanece_circular_%d.png",
                         0.05f};

const Outline& outlineOf(int world) {
    if (world == worlds::kSea || world == PhysicsBox::kVolcano) return kRound;
    return world == worlds::kDesert ? kHexagon : kSquare;
}

Action openingAnimation() {
    Animation opening = pictures().getAnimation("caja_%d.png", 0, 1);
    // The frames share the opening time however many there are: five would get 0.05 seconds each.
    // Without frames there is nothing to divide by.
    if (!opening.frames.empty())
        opening.secondsPerFrame = PhysicsBox::kOpeningSeconds / static_cast<float>(opening.frames.size());
    return animate(std::move(opening));
}

} // namespace

// `_closing` is made from `_opening`, so `_opening` has to stay declared before it in the class.
PhysicsBox::PhysicsBox(int id, int world, bool noSelfBurst, CCBoxContent* content)
    : _id(id),
      _world(world),
      _noSelfBurst(noSelfBurst),
      _content(content),
      _opening(openingAnimation()),
      _closing(_opening.reversed()) {
    setEntityType(EntityType::Box);
    _inside = addChild(Sprite::create("caja_0.png"), Z::Inside);
    _front = addChild(Sprite::create("caja_1.png"), Z::Front);
    if (_content) addChild(_content, Z::Hidden)->setPhysicBox(this);
    // Drawn before the heat starts below, which scales this number and uses it as the length of
    // the tint.
    if (_world == kVolcano) _heatSeconds = static_cast<float>(randomBetween(kShortestHeat, kLongestHeat));
    startTriggerEffect();
}

PhysicsBox::~PhysicsBox() {
    // Content that outlives the box must not keep a pointer to it.
    if (_content) _content->setPhysicBox(nullptr);
}

bool PhysicsBox::isInBounds(Vec2 point) const {
    const b2Body* body = getPhysicsBody();
    if (!body) return false;
    const Vec2 metres = point / kPointsPerMetre;
    // A body can carry several fixtures, and a hit on one of them is enough. Box2D measures in
    // metres, hence the conversion.
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint({metres.x, metres.y})) return true;
    }
    return false;
}

void PhysicsBox::report(Status status) {
    // Set before the observer hears of it, so that `getStatus` already agrees with the report.
    // Callers report as their last step, because the observer may act on the box at once.
    _status = status;
    if (_observer) _observer->statusChanged(this, status);
}

// Opening and closing

void PhysicsBox::open(bool animateContent, bool own) {
    if (_blocked || !isClosedOrClosing()) return;
    _own = own;
    SoundUtils::playEffect(SoundEffect::BoxOpen);
    if (_content) {
        _content->stopAllActions();
        if (animateContent || _content->getMinPairValue() == 1) _content->startAnimation();
    }
    // The front loses its actions below anyway, but the countdown to the burst runs on `_inside`
    // and would go on behind an open box.
    stopTriggerEffect();
    showSelector();
    _front->stopAllActions();
    _front->setZOrder(Z::Shown);
    _front->run(sequence(_opening, call([this] { opened(); })));
    report(Status::Opening);
}

void PhysicsBox::opened() {
    // `markOpen` may have changed the status during the animation. The box then counts as open
    // already, and neither lifts its content nor reports here.
    if (_status != Status::Opening) return;
    if (_content) _content->setZOrder(Z::Shown);
    report(Status::Open);
}

void PhysicsBox::close() {
    if (_blocked || !isOpenOrOpening()) return;
    // Needed this early because `startTriggerEffect` refuses a box that is not closed or closing.
    _status = Status::Closing;
    SoundUtils::playEffect(SoundEffect::BoxOpen);
    if (_content) _content->setZOrder(Z::Hidden);
    removeChildByTag(Tag::Selector);
    // Comes before the heat restarts, or it would wipe out the new tint on the front.
    _front->stopAllActions();
    _front->run(sequence(_closing, call([this] { closed(); })));
    startTriggerEffect();
    report(Status::Closing);
}

void PhysicsBox::closed() {
    if (_status != Status::Closing) return;
    _front->setZOrder(Z::Front);
    // Under the x-ray the content stays visible through the shut front, so it keeps moving.
    if (_content && !_transparent) _content->stopAnimation();
    report(Status::Closed);
}

void PhysicsBox::markOpen() {
    if (!isLeaving()) _status = Status::Open;
}

void PhysicsBox::showSelector() {
    const Outline& outline = outlineOf(_world);
    auto* glow = Sprite::create(_own ? outline.ownSelector : outline.rivalSelector);
    addChild(glow, Z::Selector, Tag::Selector);
    // One pulse takes 1.3 seconds, until `close` or `disappear` removes the glow by its tag.
    glow->run(forever(sequence(fadeTo(0.5f, kOpaque), fadeTo(0.8f, kDimSelectorOpacity))));
}

// Leaving

void PhysicsBox::disappear(bool playClose) {
    // Being blocked does not matter here, unlike in `open` and `close`.
    if (isLeaving()) return;
    _status = Status::Disappearing;
    stopTriggerEffect();
    if (_content) {
        _content->stopAllActions();
        _content->setVisible(false);
    }
    showBlockedAnimationEnd();
    removeChildByTag(Tag::Selector);

    const Outline& outline = outlineOf(_world);
    // The inside is hidden only as the puff begins, so it is still there while the front shuts
    // first.
    const Action puff = sequence(call([this] { quitaBackground(); }),
                                 animate(pictures().getAnimation(outline.vanishing, outline.secondsPerVanishingFrame)),
                                 call([this] { vanished(); }));
    _front->stopAllActions();
    _front->run(playClose ? sequence(_closing, puff) : puff);
}

void PhysicsBox::quitaBackground() {
    _inside->setVisible(false);
}

// Needs no check of the status: `open`, `close`, `explode` and `markOpen` all refuse a box that is
// leaving.
void PhysicsBox::vanished() {
    if (_content) _content->stopAnimation();
    report(Status::Gone);
}

void PhysicsBox::explode() {
    // `isLeaving` does not cover the two exploding statuses, so they are tested by name.
    if (isLeaving() || _status == Status::Exploding || _status == Status::Exploded) return;
    _status = Status::Exploding;
    _blocked = true;
    stopTriggerEffect();
    quitaBackground();
    if (_content) _content->setVisible(false);
    SoundUtils::playEffect(SoundEffect::BoxExplodes);
    _front->stopAllActions();
    _front->run(sequence(animate(pictures().getAnimation("roca_rota_%d.png", 0.08f)),
                         call([this] { report(Status::Exploded); })));
}

// The x-ray view

void PhysicsBox::setTransparency(bool transparent) {
    _transparent = transparent;
    _front->setOpacity(transparent ? kXRayOpacity : kOpaque);
    if (!_content) return;
    if (transparent) {
        _content->startAnimation();
    } else if (_status == Status::Closed) {
        _content->stopAnimation();
    }
}

// Signs

void PhysicsBox::showBlockedByOtherUserAnimation() {
    flash("selector_prohibido.png");
}

void PhysicsBox::showBlockedUserFrostenAnimation() {
    flash("selector_prohibido_congelado.png");
}

void PhysicsBox::showBlockedUserSeaSickAnimation() {
    flash("selector_mareado.png");
}

void PhysicsBox::showBlockedAnimationEnd() {
    removeChildByTag(Tag::Sign);
}

void PhysicsBox::flash(std::string_view picture) {
    // A second refusal replaces the sign of the first instead of stacking on it. Each sign lasts
    // 0.2 + 0.3 + 0.5 = 1 second and then removes itself.
    showBlockedAnimationEnd();
    auto* sign = addChild(Sprite::create(picture), Z::Sign, Tag::Sign);
    sign->setOpacity(kTransparent);
    sign->run(sequence(fadeIn(0.2f), delay(0.3f), fadeOut(0.5f), removeSelf()));
}

// The heat

void PhysicsBox::startTriggerEffect() {
    if (_world != kVolcano || !isClosedOrClosing() || _inside->hasAction(Tag::Heat)) return;
    // The heat drains the blue from the box, so a box that is red already has less time left.
    _heatSeconds *= static_cast<float>(_front->getColor().b) / kWhite.b;
    const Action glow = tintTo(_heatSeconds, kRedHot);
    // Only this action carries the countdown, which is why the check above looks at `_inside`
    // alone; the front merely reddens along with it.
    _inside->run(sequence(glow, call([this] { triggerEffect(); })), Tag::Heat);
    _front->run(glow, Tag::Heat);
}

// Leaves the colour that was reached, from which the next start works out the time.
void PhysicsBox::stopTriggerEffect() {
    _inside->stopActionByTag(Tag::Heat);
    _front->stopActionByTag(Tag::Heat);
}

void PhysicsBox::triggerEffect() {
    // A box with `_noSelfBurst` still turns red, but stays whole.
    if (!_noSelfBurst) explode();
}
