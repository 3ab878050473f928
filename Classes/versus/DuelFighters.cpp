/*
 * Sets up the corners of a duel and carries out on them what the scene passes on: spells, changes
 * of life and shield, potions, fades and restarts. A player number is the index of a corner, whose
 * glass and fighter are tied together, so that a change of life also decides whether the fighter
 * is tired. The tutorial fills just the left corner and gives it no glass, which is why a null
 * fighter or glass is tested for in so many places. A new enemy form replaces the fighter while
 * the rest of its corner stays.
 */
#include "Classes/versus/DuelFighters.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kSideMargin = 2;
constexpr float kTutorialIndent = 20;
/// A glass lies this much nearer its edge of the screen than its fighter does.
constexpr float kGlassShift = 6;

constexpr double kTiredShare = 0.15;
constexpr float kAppearSeconds = 0.8f;

// Strictly less: with 100 life at the start, 14 is low and 15 is not.
bool isRunningLow(const CCLifeControl& glass) {
    return glass.getActualLife() < kTiredShare * glass.getInitialLife();
}

void setOpacity(const VersusAvatar& fighter, int opacity) {
    fighter.getAvatarSprite()->setOpacity(opacity);
    fighter.getAvatarShadowSprite()->setOpacity(opacity);
}

} // namespace

DuelFighters::DuelFighters(Node& stage, const DuelSetup& setup, const Stance& stance, AvatarListenerNew* listener)
    : _stage(stage), _stance(stance), _listener(listener) {
    _corners[kLeftPlayer].spells.emplace(setup.player);
    VersusAvatar* left = addFighter(kLeftPlayer, setup.player);
    if (setup.isTutorial()) {
        left->setX(left->getX() + kTutorialIndent);
        left->setVisible(false);
        return;
    }

    _corners[kRightPlayer].spells.emplace(setup.enemy);
    addFighter(kRightPlayer, setup.enemy);
    faceEachOther();
    for (int player = 0; player < kPlayerCount; ++player) {
        addGlass(player);
        setOpacity(*get(player), kTransparent);
        getGlass(player)->setOpacity(kTransparent);
    }
}

VersusAvatar* DuelFighters::addFighter(int player, std::shared_ptr<Ficha> sheet) {
    const bool onLeft = player == kLeftPlayer;
    const auto side = onLeft ? Fighter::AvatarPosition::Left : Fighter::AvatarPosition::Right;
    auto* fighter =
        _stage.addChild(VersusAvatar::create(player, std::move(sheet), side, _listener), DuelDepth::Fighters);
    // The position is the fighter's centre, so half the width is added to the margin to keep the
    // outer edge 2 points inside the screen. The height is treated likewise, to stand the feet at
    // the stance's level.
    const float inset = kSideMargin + fighter->getWidth() / 2;
    fighter->setPosition({onLeft ? inset : screenWidth() - inset, _stance.feet + fighter->getHeight() / 2});
    return _corners[player].fighter = fighter;
}

void DuelFighters::addGlass(int player) {
    Corner& corner = _corners[player];
    corner.glass = _stage.addChild(CCLifeControl::create(corner.fighter), DuelDepth::Hud);
    const float shift = player == kLeftPlayer ? -kGlassShift : kGlassShift;
    corner.glass->setPosition({corner.fighter->getX() + shift, _stance.glasses[player]});
    corner.fighter->setLifeControl(corner.glass);
}

void DuelFighters::faceEachOther() {
    // Both links are set anew, so after replaceEnemy the left fighter does not go on pointing at
    // the one that was removed.
    for (int player = 0; player < kPlayerCount; ++player) get(player)->setEnemy(get(rivalOf(player)));
}

bool DuelFighters::isOutOfLife(int player) const {
    return getGlass(player) && getGlass(player)->getActualLife() < 1;
}

// The fight

void DuelFighters::cast(int player, MagicAttack::SpellType type) {
    // The constructor fills a corner's spell book before it adds the fighter, so a fighter that
    // exists has a book to dereference.
    if (VersusAvatar* fighter = get(player)) fighter->castSpell(_corners[player].spells->find(type));
}

void DuelFighters::changeLife(int player, int change) {
    CCLifeControl* glass = getGlass(player);
    if (!glass) return;
    glass->addLife(change);
    // Judged after the change, on the new life. A fighter with less than 1 left keeps the tired
    // state it had.
    if (!isOutOfLife(player)) get(player)->setTired(isRunningLow(*glass));
}

void DuelFighters::changeShield(int player, int change, int level) {
    CCLifeControl* glass = getGlass(player);
    // A raise brings its own level; a loss keeps the level that the glass already has.
    if (glass) glass->addShield(change, change > 0 ? level : glass->getShieldLevel());
}

void DuelFighters::drink(int player, ItemData::Items potion) {
    CCLifeControl* glass = getGlass(player);
    if (!glass) return;
    switch (potion) {
        case ItemData::Items::SmallHealthPotion:
        case ItemData::Items::MediumHealthPotion:
        // heal does not test the glass itself and relies on the check above.
        case ItemData::Items::FullHealthPotion: heal(player, combat::healing(potion, glass->getInitialLife())); break;
        case ItemData::Items::AttackPotion:
        case ItemData::Items::DefensePotion:
        case ItemData::Items::CriticPotion:
            glass->consumeItem(potion);
            get(player)->addPotionEffect(potion);
            break;
        default: return;
    }
    SoundUtils::playEffect(SoundEffect::DrinkPotion);
}

void DuelFighters::heal(int player, int amount) {
    const Corner& corner = _corners[player];
    corner.glass->heal(amount);
    const bool tired = isRunningLow(*corner.glass);
    // Goes on just when the line is crossed: at 100 initial life, a rise from 10 to 30 ends the
    // tiredness, while one from 30 to 60 changes nothing.
    if (tired == corner.fighter->isTired()) return;
    corner.fighter->setTired(tired);
    // A fighter who is frozen or casting keeps that pose, and comes out of it rested.
    if (corner.fighter->isAtRest()) corner.fighter->runBaseAnimation();
}

// Staging

void DuelFighters::appear() {
    for (const Corner& corner : _corners) {
        if (!corner.glass) continue;
        // Run by the fighter's layer: the body's own actions stop at every cast, blow and restart.
        corner.fighter->run(tween(kAppearSeconds, [fighter = corner.fighter](Node&, float progress) {
            setOpacity(*fighter, static_cast<int>(progress * kOpaque));
        }));
        corner.glass->runFadeIn(kAppearSeconds);
    }
}

void DuelFighters::setDepth(DuelDepth depth) {
    for (const Corner& corner : _corners) {
        if (corner.fighter) corner.fighter->setZOrder(depth);
    }
}

void DuelFighters::putGlassesAway() {
    for (const Corner& corner : _corners) {
        if (!corner.glass) continue;
        corner.glass->runFadeOut(0.5f);
        corner.glass->removeShieldBlink();
    }
}

void DuelFighters::reset(int bonusLife) {
    for (int player = 0; player < kPlayerCount; ++player) {
        const Corner& corner = _corners[player];
        if (!corner.glass) continue;
        const int bonus = player == kLeftPlayer ? bonusLife : 0;
        // The bonus is added to the sheet's life points and not to the last total, so tries do not
        // pile up: 200 with a bonus of 50 gives 250 each time.
        corner.glass->setInitialLife(corner.fighter->getAvatarData()->getLifePoints() + bonus);
        corner.glass->reset();
        corner.fighter->reset();
    }
    setDepth(DuelDepth::Fighters);
}

VersusAvatar* DuelFighters::replaceEnemy(std::shared_ptr<Ficha> sheet) {
    get(kRightPlayer)->removeFromParent();
    // This overwrites the corner's fighter and nothing else, so casts still look spells up in the
    // book made from the first sheet.
    VersusAvatar* enemy = addFighter(kRightPlayer, std::move(sheet));
    // addGlass, which ties the two for the first fighter, is not run again here.
    enemy->setLifeControl(getGlass(kRightPlayer));
    faceEachOther();
    return enemy;
}
