/*
 * Puts two linked fighters on a stage and stands in for the duel that would listen to them. Spells
 * cast here come back as calls to makeDamage, addShield and makeCritic, which log the wound or
 * feed an answer straight back to the fighter. Two switches, confirmsCritics and woundsKill, let a
 * test choose how far those answers go.
 */
#pragma once

#include "Classes/core/StaticOptions.h"
#include "Classes/ui/CCLifeControl.h"
#include "Classes/ui/CCSequenceListener.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/graphics/Pictures.h"
#include "tests/support/GameFixture.h"

#include <array>

/// Two fighters on a bare stage, with the least that a duel's rules would answer to their reports.
class SparringFixture : public GameFixture,
                        public AvatarListenerNew,
                        public CCSequenceListener,
                        public engine::Watchable {
protected:
    using AvatarType = Ficha::AvatarType;
    using SpellType = MagicAttack::SpellType;

    struct Wound {
        int player;
        int damage;
        DamageKind kind;
        bool operator==(const Wound&) const = default;
    };

    void SetUp() override {
        GameFixture::SetUp();
        ring = emptyStage();
        StaticOptions::instance().soundOn = true;
        _sheets = engine::pictures().loadSheet("game_hud.plist");
        enter(0, AvatarType::Reradu, false);
        enter(1, AvatarType::Muddy, true);
    }

    /// Puts a new fighter in that player's corner.
    void enter(int side, AvatarType type, bool dark) {
        if (fighters[side]) fighters[side]->removeFromParent();
        const auto sheet = Ficha::create(type, dark);
        sheet->generate(1);
        fighters[side] = ring->addChild(VersusAvatar::create(side, sheet, Fighter::AvatarPosition{side}, this), 5);
        fighters[side]->setPosition({side == 0 ? 52.0f : 268.0f, 82});
        fighters[side]->setLifeControl(fighters[side]->addChild(CCLifeControl::create(fighters[side])));
        fighters[side]->getLifeControl()->setVisible(false);
        // On the first enter the other corner is still empty and this passes null; the second
        // enter then links both. When a fighter is replaced later, the line below keeps the
        // opponent from pointing at the removed one.
        fighters[side]->setEnemy(fighters[1 - side]);
        if (fighters[1 - side]) fighters[1 - side]->setEnemy(fighters[side]);
    }

    void cast(int side, SpellType type, int level) { fighters[side]->castSpell(MagicAttack::create(type, level)); }
    /// A critic this high makes every spell that hits the fighter critical, and every block.
    void expose(int side) { fighters[side]->getAvatarData()->setCritic(100); }
    std::string pose(int side) const { return fighters[side]->getAvatarSprite()->getFrame()->name; }
    static int countNodes() { return static_cast<int>(sights::nodes<engine::Node>().size()); }

    void makeDamage(int side, int lifeChange, DamageKind kind) override {
        // Damage arrives as a negative life change: -3 is logged as a wound of 3.
        wounds.push_back({side, -lifeChange, kind});
        if (!woundsKill) return;
        // Nothing here remembers the fall, so a second wound would start both animations again.
        fighters[side]->startLoseAnimation();
        fighters[1 - side]->startWinAnimation();
    }
    void addShield(int side, int countChange, int level) override {
        CCLifeControl* glass = fighters[side]->getLifeControl();
        // Losing a shield keeps the level already shown: after a gain of 1 at level 2, a change of
        // -1 passes 2 again, whatever level came with the call.
        glass->addShield(countChange, countChange > 0 ? level : glass->getShieldLevel());
    }
    void makeCritic(int side, SpellType type, int level) override {
        if (confirmsCritics) fighters[side]->sufferCritic(type, level, side == 0);
    }
    void sequenceEnded(int sequence, int step) override { sequences.emplace_back(sequence, step); }

    engine::Node* ring = nullptr;
    std::array<VersusAvatar*, 2> fighters{};
    std::vector<Wound> wounds;
    std::vector<std::pair<int, int>> sequences;
    bool confirmsCritics = false;
    bool woundsKill = false;

private:
    engine::Handle _sheets;
};
