/*
 * Turns a loosely described duel into a settled copy: the tutorial gets its fixed fighter and no
 * enemy, and otherwise an open background is drawn from those the profile has reached.
 */
#include "Classes/versus/DuelSetup.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/versus/PlayerInterface.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

// Worlds are scanned from the last down, so the highest beaten one decides; with none beaten the
// answer is 1.
int furthestBackground(const CCProfile& profile) {
    if (profile.isZiroruAvailable()) return DuelSetup::kLastCastleFloor;
    for (int world = CCProfile::kWorldCount - 1; world >= 0; --world) {
        if (profile.worldMapPoints[world][CCProfile::kLockSlot].state == PointType::MonsterBeaten) return world;
    }
    return 1;
}

std::shared_ptr<Ficha> tutorialFighter() {
    using enum MagicAttack::SpellType;
    const auto sheet = Ficha::create(Ficha::AvatarType::Reradu, true);
    sheet->setCombatSpells({MagicAttack::create(Ice, 0), MagicAttack::create(Light, 0), MagicAttack::create(Fire, 0)});
    return sheet;
}

} // namespace

DuelSetup DuelSetup::settled() const {
    DuelSetup setup = *this;
    if (isTutorial()) {
        setup.player = tutorialFighter();
        setup.enemy = nullptr;
    } else if (background == kAny) {
        setup.background = randomBetween(0, furthestBackground(*CCSharedProfile::getSessionProfile()));
    }
    // Has to follow the draw above, since an open level copies the background: a drawn 5 gives
    // level 5.
    if (level == kAny) setup.level = setup.background;
    return setup;
}

int DuelSetup::localPlayer() const {
    return mode == Mode::Guest && !isTutorial() ? kRightPlayer : kLeftPlayer;
}
