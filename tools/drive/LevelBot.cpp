#include "tools/drive/LevelBot.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/CCRecipe.h"
#include "Classes/adventure/GameLayer.h"
#include "Classes/ui/CCTipWindow.h"
#include "engine/Engine.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <box2d/b2_body.h>

#include <algorithm>

using namespace engine;

namespace {

using LevelState = GameLayer::LevelState;

// In seconds, from lifting the finger
constexpr float kBetweenTaps = 0.35f;
constexpr float kRecognising = 0.5f;
constexpr float kGlance = 0.1f;
constexpr float kReading = 1;
constexpr double kLongestLevel = 900;

/// Above this lies the strip with the clock.
constexpr float kHighestTap = 440;
/// A box that falls faster, in metres a second, is hard to hit.
constexpr float kFastestTarget = 3;
/// With this many in the pit, boxes come only now and then.
constexpr int kCrowd = 10;

/// Two strokes at these heights wipe the top of the screen.
constexpr float kWipes[] = {445, 385};

bool isHarmful(std::optional<ContentType> kind) {
    return kind == ContentType::Trap || kind == ContentType::TakeTime || kind == ContentType::LifeTrap;
}

} // namespace

LevelBot::LevelBot(ScriptedPlayer& player, GameLayer& level, Aim aim) : _player(player), _level(&level), _aim(aim) {}

bool LevelBot::play() {
    const double deadline = _player.getSeconds() + kLongestLevel;
    while (!isOver()) {
        if (_player.getSeconds() > deadline) return _player.fail("the level does not end");
        move();
    }
    return judge();
}

bool LevelBot::isOver() const {
    if (!_level || !_level->isRunning() || _player.hasQuit()) return true;
    return _level->getState() == LevelState::Won || _level->getState() == LevelState::Lost;
}

bool LevelBot::judge() {
    if (!_level || !_level->isRunning() || _player.hasQuit()) return _player.fail("the level was left before its end");
    const bool won = _level->getState() == LevelState::Won;
    return won == (_aim == Aim::Win) || _player.fail(won ? "the level was won" : "the level was lost");
}

void LevelBot::move() {
    if (_level->getState() == LevelState::Waiting) return getUnderWay();
    if (sights::node<DirtyLayer>(_level)) return wipe();
    if (isDazzled() || _level->getContainers().isFull()) return watchFor(kGlance);
    _aim == Aim::Win ? makePair() : makeMistake();
}

void LevelBot::watchFor(float seconds) {
    for (float passed = 0; passed < seconds && !isOver(); passed += kStepSeconds) {
        if (!isDazzled() && !sights::node<DirtyLayer>(_level)) _memory.watch(_level->getPit().getBoxes());
        _player.step();
    }
}

void LevelBot::touch(const PhysicsBox& box, float thenWatch) {
    _player.tap(box.getPosition());
    watchFor(thenWatch);
}

// What gets in the way

bool LevelBot::isDazzled() const {
    return std::ranges::any_of(_level->getChildren(), [](const Node* child) {
        return dynamic_cast<const ColorLayer*>(child) && child->getColor() == kWhite &&
               child->getOpacity() > kOpaque / 2;
    });
}

void LevelBot::getUnderWay() {
    if (sights::node<CCRecipe>(_level)) {
        watchFor(kReading);
        _player.tapFrame("icono_go.png");
    } else if (sights::node<CCPauseLayer>(_level)) {
        _player.back();
    } else if (sights::node<CCTipWindow>(_level)) {
        watchFor(kReading);
        if (_level->getState() == LevelState::Waiting) _player.tap(screenCentre());
    }
    watchFor(kGlance);
}

void LevelBot::wipe() {
    watchFor(kRecognising);
    for (const float y : kWipes) {
        if (isOver() || !sights::node<DirtyLayer>(_level)) return;
        _player.drag({10, y}, {screenWidth() - 10, y});
        watchFor(kBetweenTaps);
    }
}

// What the player knows

std::optional<ContentType> LevelBot::kindOf(const PhysicsBox* box) const {
    return _memory.contentOf(box) ? std::optional(box->getContent()->getContentType()) : std::nullopt;
}

PhysicsBox* LevelBot::findOpenIngredient() const {
    for (PhysicsBox* box : _level->getPit().getBoxes()) {
        if (box->getStatus() == PhysicsBox::Status::Open && kindOf(box) == ContentType::Ingredient) return box;
    }
    return nullptr;
}

// The newest first, for in the volcano the oldest are about to burst.
std::vector<PhysicsBox*> LevelBot::boxesInReach() const {
    std::vector<PhysicsBox*> boxes = _level->getPit().getBoxes();
    std::erase_if(boxes, [](const PhysicsBox* box) {
        const float speed = box->getPhysicsBody()->GetLinearVelocity().Length();
        return !box->isClosedOrClosing() || box->getY() > kHighestTap || speed > kFastestTarget;
    });
    std::ranges::reverse(boxes);
    return boxes;
}

// Winning. Shutting a box again costs nothing, so the player never guesses.

void LevelBot::makePair() {
    const std::vector<PhysicsBox*> boxes = boxesInReach();
    if (const PhysicsBox* open = findOpenIngredient()) {
        const PhysicsBox* partner = _memory.findPartner(open, boxes);
        touch(partner ? *partner : *open, kBetweenTaps);
    } else if (const PhysicsBox* known = _memory.findPair(boxes)) {
        touch(*known, kBetweenTaps);
    } else if (PhysicsBox* unknown = _memory.findUnknown(boxes)) {
        peekInto(*unknown);
    } else {
        makeRoom(boxes);
    }
}

void LevelBot::peekInto(PhysicsBox& box) {
    const Weak<PhysicsBox> opened = &box;
    touch(box, kRecognising);
    if (!isOver() && opened && opened->isOpenOrOpening() && isHarmful(kindOf(opened))) touch(*opened, kBetweenTaps);
}

// Traps that were shut in time stay in the pit. The world's own costs only a moment, so it is sprung to be rid of it.
void LevelBot::makeRoom(std::span<PhysicsBox* const> boxes) {
    const auto trap = std::ranges::find(boxes, ContentType::Trap, [this](PhysicsBox* box) { return kindOf(box); });
    if (trap == boxes.end() || _level->getPit().getBoxCount() < kCrowd) return watchFor(kGlance);
    touch(**trap, 2 * kReading);
}

// Losing

void LevelBot::makeMistake() {
    const std::vector<PhysicsBox*> boxes = boxesInReach();
    const PhysicsBox* open = findOpenIngredient();
    const auto isWrong = [&](const PhysicsBox* box) {
        return kindOf(box) == ContentType::Ingredient && (!open || _memory.contentOf(box) != _memory.contentOf(open));
    };
    const auto wrong = std::ranges::find_if(boxes, isWrong);
    const PhysicsBox* box = wrong != boxes.end() ? *wrong : _memory.findUnknown(boxes);
    if (!box) box = open;
    box ? touch(*box, kBetweenTaps) : watchFor(kGlance);
}
