/*
 * Lets the player pick a number of power points and buy them for gold. _chosen is the amount that
 * counts; the labels merely follow it, and makeSpellPointVariation() is the one place that changes
 * it. When opened for a spell, the panel starts with the points that spell lacks, and closing it
 * leads back to the learn panel. A change of the sheet updates the title in place, so the chosen
 * amount is kept.
 */
#include "Classes/frontend/PowerPointPanel.h"

#include "Classes/core/Text.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/SpellsTab.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"

using namespace engine;
using editorLook::kGap;

namespace {

constexpr float kDrop = 30;
constexpr float kLargeSize = 17;

} // namespace

PowerPointPanel::PowerPointPanel(SpellsTab& tab, std::optional<std::size_t> forSpell)
    : EditorPanel(tab.getEditor(), kDrop),
      _tab(tab),
      _forSpell(forSpell),
      _title(editorLook::captionedCounter(translate("POWER POINTS"), 0, kLargeSize)),
      _titleIcon(getBody()->addChild(editorLook::powerPointIcon())),
      _amount(getBody()->addChild(IncrementableScore::create(0, "%d", labels::kUsualFont, 14))),
      _price(getBody()->addChild(editorLook::captionedCounter(translate("PRICE"), 0, kLargeSize))),
      _coin(getBody()->addChild(editorLook::coinIcon())) {
    addHeader(_title, kLargeSize);
    // The order matters: this fills the title that addAmount() measures from, and showPrice() in
    // turn measures from the amount.
    sheetChanged();
    addAmount();
    showPrice();

    auto* close = buttons::blue(EditorCommand::ClosePowerPointPanel, translate("CLOSE"), this);
    setHeight(5 + _title->getHeight() + _amount->getHeight() + close->getHeight() * 2 / 3 + _price->getHeight() / 2 +
              4 * kSpacing);
    addButtons(close, buttons::blue(EditorCommand::BuyPowerPoints, translate("BUY"), this));

    // A cost of 12 with 5 points at hand starts the panel at 7. If checkGold() refuses that many,
    // the choice stays at 0 and is not cut down to what the gold would buy.
    const int missing = forSpell ? growth::nextLevelCost(tab.getSpell(*forSpell)) - _title->getValue() : 0;
    if (missing > 0) makeSpellPointVariation(missing);
}

void PowerPointPanel::sheetChanged() {
    _title->setScore(getEditor().getSheet().getPendingMagicPoints());
    // The row is centred again because a new number can change the title's width; its height on
    // the panel stays as it was.
    editorLook::arrangeRow({_title, _titleIcon}, {0, _title->getY()});
}

void PowerPointPanel::addAmount() {
    Node* icon = getBody()->addChild(editorLook::powerPointIcon());
    const float y = _title->getBoundingBox().y - kSpacing - 4 - _amount->getHeight() / 2;
    editorLook::arrangeRow({_amount, icon}, {0, y});

    Node* plus = getBody()->addChild(SpriteButton::create(EditorCommand::OnePointMore, "icono_mas_little.png", this));
    Node* minus =
        getBody()->addChild(SpriteButton::create(EditorCommand::OnePointLess, "icono_menos_little.png", this));
    plus->setPosition({icon->getBoundingBox().right() + kGap + plus->getWidth(), y});
    minus->setPosition({_amount->getX() - 2 * kGap - minus->getWidth(), y});
    // More digits grow to the left, away from the icon.
    _amount->place(anchor::kRight, {_amount->getBoundingBox().right(), y});
}

void PowerPointPanel::showPrice() {
    // 7 points show a price of 7000.
    _price->setScore(_chosen * growth::kGoldPerPowerPoint);
    editorLook::arrangeRow({_price, _coin}, {0, _amount->getBoundingBox().y - kSpacing - _price->getHeight() / 2});
}

void PowerPointPanel::doAction(SpriteButton* button) {
    switch (button->getCommandId().as<EditorCommand>()) {
        case EditorCommand::OnePointMore: return makeSpellPointVariation(1);
        case EditorCommand::OnePointLess: return makeSpellPointVariation(-1);
        case EditorCommand::BuyPowerPoints: return buy();
        default: return close();
    }
}

void PowerPointPanel::makeSpellPointVariation(int change) {
    const int wanted = _chosen + change;
    // Going below 0 turns the amount red and leaves it at 0; the next change that is not below 0
    // makes it white again.
    _amount->setColor(wanted < 0 ? kRed : kWhite);
    if (wanted < 0) return;
    // Gold is checked only on the way up, so the choice can always be lowered. The product is made
    // in 64 bits, since `wanted` has not been checked against the gold yet.
    if (change > 0 && !getEditor().checkGold(std::int64_t{wanted} * growth::kGoldPerPowerPoint)) return;

    _chosen = wanted;
    // The counter may still be running towards the new amount, but price and purchase already use
    // _chosen.
    editorLook::countTo(*_amount, _chosen);
    showPrice();
}

void PowerPointPanel::buy() {
    // With nothing chosen, or when pay() answers false, the panel stays open and no points are
    // added.
    if (_chosen == 0 || !getEditor().pay(_chosen * growth::kGoldPerPowerPoint)) return;
    _tab.addPowerPoints(_chosen);
    getEditor().closePanel();
}

void PowerPointPanel::close() {
    getEditor().closePanel();
    // _tab and _forSpell are read after closePanel() returns, so the panel has to outlive that
    // call. The learn panel comes second, or it would be the one that gets closed.
    if (_forSpell) _tab.openLearnPanel(*_forSpell);
}
