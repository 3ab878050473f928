#include "tools/drive/LevelBot.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/adventure/CCRecipe.h"
#include "Classes/adventure/GameLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/ui/CCTipWindow.h"
#include "engine/Engine.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <box2d/b2_body.h>

#include <algorithm>

using namespace engine;

namespace {

using LevelState = GameLayer::LevelState;
using Items = ItemData::Items;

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

/// An item is worth spending once the pit holds this many boxes: the X-ray then shows a good part of them.
constexpr int kWorthAnItem = 6;
/// Time for the bar to open, and for the companion to cast what was chosen.
constexpr float kToOpenTheBag = 0.5f;
constexpr float kToCast = 2;
/// A spell may not take while the companion is busy with another.
constexpr int kTriesPerItem = 2;

bool isHarmful(std::optional<ContentType> kind) {
    return kind == ContentType::Trap || kind == ContentType::TakeTime || kind == ContentType::LifeTrap;
}

/// Gold, time and life act by themselves once open, whoever has seen them first.
bool isGift(std::optional<ContentType> kind) {
    return kind == ContentType::Coin || kind == ContentType::GiveTime || kind == ContentType::LifeBonus;
}

/// Shut traps stay in the pit. When it fills up, the cheapest is sprung to make room: the world's own costs only a
/// moment, a clock some seconds, and a life trap the life that it takes.
constexpr ContentType kSprungFirst[] = {ContentType::Trap, ContentType::TakeTime, ContentType::LifeTrap};

} // namespace

std::vector<Items> itemsAskedBy(AchievmentType objective) {
    switch (objective) {
        case AchievmentType::UseXRay: return {Items::XRay};
        case AchievmentType::UseTimeStop: return {Items::TimeStopClock};
        case AchievmentType::UseBomb: return {Items::Bomb};
        case AchievmentType::UseLifePotion:
            return {Items::SmallHealthPotion, Items::MediumHealthPotion, Items::FullHealthPotion};
        default: return {};
    }
}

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
    if (_aim == Aim::Win && useAskedItem()) return;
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
    } else if (PhysicsBox* gift = findKnown(boxes, isGift)) {
        touch(*gift, kBetweenTaps);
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

void LevelBot::makeRoom(std::span<PhysicsBox* const> boxes) {
    if (_level->getPit().getBoxCount() < kCrowd) return watchFor(kGlance);
    for (const ContentType kind : kSprungFirst) {
        if (PhysicsBox* trap = findKnown(boxes, [kind](auto known) { return known == kind; })) {
            return touch(*trap, 2 * kReading);
        }
    }
    watchFor(kGlance);
}

PhysicsBox* LevelBot::findKnown(std::span<PhysicsBox* const> boxes,
                                const std::function<bool(std::optional<ContentType>)>& test) const {
    const auto found = std::ranges::find_if(boxes, [&](const PhysicsBox* box) { return test(kindOf(box)); });
    return found == boxes.end() ? nullptr : *found;
}

// Items. The player does what the objectives ask, once, and spends nothing on an objective met in an earlier try.

std::optional<Items> LevelBot::findAskedItem() {
    const auto profile = CCSharedProfile::getSessionProfile();
    const LevelOutcome outcome = _level->getOutcome();
    const LevelDefinition& level = outcome.definition;
    const auto& metBefore = profile->worldMapPoints[level.world][level.level].objectives;
    const auto isSpent = [&](Items item) { return outcome.itemsUsed.contains(item) || _tries[item] >= kTriesPerItem; };
    const auto isHeld = [&](Items item) { return profile->getItemQuantity(item) > 0; };
    for (std::size_t index = 0; index < level.objectives.size(); ++index) {
        const std::vector<Items> asked = itemsAskedBy(level.objectives[index].getAchievmentType());
        if (metBefore[index] || std::ranges::any_of(asked, isSpent)) continue;
        const auto held = std::ranges::find_if(asked, isHeld);
        if (held != asked.end()) return *held;
    }
    return std::nullopt;
}

bool LevelBot::useAskedItem() {
    if (_level->getState() != LevelState::Playing || _level->getPit().getBoxCount() < kWorthAnItem) return false;
    const std::optional<Items> item = findAskedItem();
    if (!item || !_player.tapFrame("boton_inventario.png")) return false;
    watchFor(kToOpenTheBag);
    const auto icon = sights::findFrame(ItemData::getItemSpriteName(*item));
    if (icon) _player.tap(icon->bounds.centre());
    ++_tries[*item];
    watchFor(kToCast);
    return true;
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
