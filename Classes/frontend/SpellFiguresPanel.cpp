/*
 * Lays out a spell's title and figures from the top of a panel downwards, and leaves room for
 * derived panels to add their own rows. _bottom holds the lower edge of the last row and falls
 * below zero as rows are added. The constructor places the title and figures; a derived class then
 * calls addRow for each further row, and finish once at the end.
 */
#include "Classes/frontend/SpellFiguresPanel.h"

#include "Classes/adventure/CCBoxContent.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/SpellsTab.h"
#include "Classes/frontend/ValueBox.h"
#include "Classes/ui/Labels.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kDrop = 60;
constexpr float kTitleSize = 16;
constexpr float kPercentPerCriticPoint = 1.5f;

} // namespace

SpellFiguresPanel::SpellFiguresPanel(SpellsTab& tab, std::size_t spell, int levelsAhead)
    : EditorPanel(tab.getEditor(), kDrop), _tab(tab), _spell(spell) {
    const int level = getSpell().getLevel() + levelsAhead;
    addTitle(level);
    // A trial raises the figures by one level but never past the maximum. The title keeps the
    // level without it and adds (+1).
    addFigures(std::min(level + (getSpell().isTestLevelUp() ? 1 : 0), MagicAttack::kMaxLevel));
}

const MagicAttack& SpellFiguresPanel::getSpell() const {
    return _tab.getSpell(_spell);
}

void SpellFiguresPanel::addTitle(int level) {
    const bool onTrial = getSpell().isTestLevelUp();
    const std::string name = MagicAttack::getSpellName(getSpell().getType());
    // Levels count from 0 in the code and from 1 on screen, so level 2 on trial reads as 3 (+1).
    _title =
        labels::shadowed(format(onTrial ? "%s %s %d (+1)" : "%s %s %d", name, translate("Lvl"), level + 1), kTitleSize);
    if (onTrial) _title->setColor(kYellow);
    addHeader(_title, kTitleSize);
    // The title must already be in place, since the first row is measured from its lower edge.
    _bottom = _title->getBoundingBox().y;
}

void SpellFiguresPanel::floatLevel() {
    StaticUtils::makeAddAnimation(1, _title, 1);
}

void SpellFiguresPanel::addFigures(int level) {
    const MagicAttack::SpellType type = getSpell().getType();
    // Each critic point of the hero adds 1.5, and the fraction is dropped for display: 10 from the
    // spell and 3 points make 14.5, shown as 14.
    const float chance =
        MagicAttack::getCriticPercentage(type, level) + getEditor().getSheet().getCritic() * kPercentPerCriticPoint;
    Node* damage = getBody()->addChild(ValueBox::create(translate("DAMAGE"), MagicAttack::getDamage(type, level)));
    Node* critic = getBody()->addChild(ValueBox::create(translate("CRITIC"), static_cast<int>(chance), "%d %%"));
    Node* effect = getBody()->addChild(ValueBox::createForText(
        translate("EFFECT"), MagicAttack::getEffectText(type, level), 2 * ValueBox::kWidth + kSpacing));

    const float height = damage->getHeight() + kSpacing + effect->getHeight();
    const Vec2 centre = addRow(height);
    // Picture and effect are set side by side first, because the next lines need the effect's
    // final x. The effect then drops to the foot of the row, and damage and critic go above it,
    // centred on the same x.
    editorLook::arrangeRow({addPicture(), effect}, centre, 2 * kSpacing);
    effect->setY(_bottom + effect->getHeight() / 2);
    editorLook::arrangeRow({damage, critic}, {effect->getX(), _bottom + height - damage->getHeight() / 2}, kSpacing);
}

Node* SpellFiguresPanel::addPicture() {
    CCBoxContent* picture = CCBoxContent::getSpellAsBoxContent(getSpell().getType());
    picture->startAnimation();
    Node* hollow = getBody()->addChild(editorLook::hollowAround(picture->getContentSize()));
    hollow->addChild(picture)->setPosition(hollow->getCentre());
    return hollow;
}

Vec2 SpellFiguresPanel::addRow(float height, float spacing) {
    // With _bottom at -30, a height of 40 and a spacing of 8, the row ends at -78 and its centre
    // is at -58.
    _bottom -= spacing + height;
    return {0, _bottom + height / 2};
}

void SpellFiguresPanel::finish(SpriteButton* left, SpriteButton* right) {
    // _bottom is negative, so its opposite is the depth used so far. Rows added after this would
    // not be counted in the height.
    setHeight(-_bottom + left->getHeight() / 2 + kSpacing + 2);
    addButtons(left, right);
}

void SpellFiguresPanel::markIfUpgradable(SpriteButton& button) const {
    if (!growth::canRaise(getEditor().getSheet(), getSpell())) return;
    Node* marker = button.addChild(editorLook::upgradeMarker());
    // The button is widened first, because the marker is placed from its new right edge.
    button.widen(2 * marker->getWidth());
    marker->place(anchor::kRight, {button.getWidth() - 4, button.getHeight() / 2 + 1});
}
