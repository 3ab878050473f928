/*
 * Picks one piece of advice for a lost game and builds a panel just large enough for it. The
 * constructor goes through its cases in order and the first that fits wins: easier difficulty, the
 * bare rule, stronger spells, or an item from the shop. Each case ends in one of the advise
 * methods, which add the text, then the button if there is one, and place the text last, because
 * the panel's height depends on the other two. Presses go to the listener, not to the panel.
 */
#include "Classes/adventure/GameOverTip.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopupWindow.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

using LevelType = LevelEndScene::LevelType;
using Reason = LevelEndScene::GameOverReason;
using Command = LevelEndScene::Command;

constexpr float kWidth = 320 * 6.0f / 7;
constexpr float kMargin = kWidth / 28;
// The panel is about 274.3 wide and the margin about 9.8, which leaves some 254.5 for the text.
constexpr float kTextWidth = kWidth - kMargin - 10;
constexpr float kIconGap = 6;

struct Advice {
    const char* rule;
    const char* itemIcon;
    const char* itemText;
};

/// By reason.
constexpr Advice kAdvice[] = {
    {translatable("Try that boxes do not fill the screen and reach the top line of it."), "icono_granada.png",
     translatable("If you see too many boxes, throw a bomb to clear the screen.")},
    {translatable("You have limited time to achieve your objectives."), "icono_pocion_tiempo.png",
     translatable("If you are running out of time, use a time extender.")},
    {translatable("Each time you fail a pairing match in the adventure mode, you lose some life; so be careful."),
     "icono_pocima_baja.png", translatable("When you are running out life, use a healing potion.")},
};

bool canRaiseASelectedSpell(const Ficha& character) {
    return std::ranges::any_of(character.getCombatSpells(), [&](const MagicAttack& spell) {
        // The level is tested before the cost, so no cost is asked for a level above the highest.
        // A spell at level 2 counts if the points pay for level 3, and one such spell is enough.
        return spell.isSelected() && spell.getLevel() < MagicAttack::kMaxLevel &&
               MagicAttack::getLevelUpCost(spell.getType(), spell.getLevel() + 1) <= character.getPendingMagicPoints();
    });
}

} // namespace

GameOverTip::GameOverTip(LevelType type, Reason reason, int attempts, SpriteButtonListener* listener)
    : NineSlice(PopupWindow::kLightPanel, PopupWindow::kPanelInsets), _listener(listener) {
    const auto profile = CCSharedProfile::getSessionProfile();
    // The reason is the index, so the rows of kAdvice have to stay in the order of the enum.
    const Advice& advice = kAdvice[static_cast<int>(reason)];
    const bool outfought = type == LevelType::AdventureFight && reason == Reason::OutOfLife;

    if (type == LevelType::AdventureLevel && attempts >= 2 && profile->getDificulty() != Difficulty::Zen) {
        advise(translate("If you feel that is too difficult, you can change the difficulty at anytime."),
               Command::Difficulty, translate("CHANGE DIFFICULTY"));
    } else if (profile->getShopOption() != CCProfile::Status::Done) {
        advise(translate(advice.rule));
    } else if (outfought && canRaiseASelectedSpell(*profile->getActiveAvatar())) {
        advise(translate("You have enough points to level up your attacks and make them more powerful, check the "
                         "resting area to do so."),
               Command::RestingArea, translate("GO TO RESTING AREA"));
    } else {
        adviseItem(advice.itemIcon, translate(advice.itemText));
    }
}

void GameOverTip::advise(std::string_view text) {
    Node* label = addText(text, kTextWidth);
    setContentSize({kWidth, label->getHeight() + 22});
    label->place(anchor::kLeft, {kMargin + 2, getHeight() / 2 + 2});
}

void GameOverTip::advise(std::string_view text, Id command, std::string_view caption) {
    Node* label = addText(text, kTextWidth);
    addButton(command, caption, label->getHeight());
    // Placed only after addButton, which sets the height that is read here.
    label->place(anchor::kLeft, {kMargin + 2, getHeight() / 2 + 6});
}

void GameOverTip::adviseItem(std::string_view icon, std::string_view text) {
    Node* item = addChild(Sprite::create(icon));
    // The text gets what the icon leaves over: beside an icon 40 wide, about 274.3 - 19.6 - 40 - 6
    // = 208.7.
    Node* label = addText(text, kWidth - 2 * kMargin - item->getWidth() - kIconGap);
    addButton(Command::Shop, translate("GO TO SHOP"), std::max(item->getHeight(), label->getHeight()));
    // Lifted by a quarter of the button's height, since the button takes up the lower part of the
    // panel.
    item->place(anchor::kLeft, {kMargin, getHeight() / 2 + _button->getHeight() / 4});
    label->place(anchor::kLeft, item->getPosition() + Vec2{item->getWidth() + kIconGap, 0});
}

Node* GameOverTip::addText(std::string_view text, float width) {
    auto* label = addChild(labels::paragraph(text, 18, width, StaticUtils::agenteTextFontName()));
    label->setHorizontalAlignment(TextAlign::Left);
    return label;
}

void GameOverTip::addButton(Id command, std::string_view caption, float contentHeight) {
    _button = addChild(buttons::blue(command, caption, _listener, 15));
    _button->widen(18);
    _button->setPosition({kWidth / 2, 6});
    // Text 40 high over a button 30 high makes a panel of about 40 + 9.8 + 30 = 79.8.
    setContentSize({kWidth, contentHeight + kMargin + _button->getHeight()});
}
