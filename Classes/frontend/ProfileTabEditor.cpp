/*
 * Shows a character's sheet in one tab at a time, with at most one panel over it, and carries out
 * the purchases and rewards that change the sheet. Tab buttons lead through doAction to setTab,
 * which builds the content anew. Level-ups and attribute rewards end in sheetChanged, which passes
 * the news to the spells marker, the tab and the open panel. That needs a tab in place, so onEnter
 * sets one before anything else can change the sheet.
 */
#include "Classes/frontend/ProfileTabEditor.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/CharacterTab.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/EditorPanel.h"
#include "Classes/frontend/EditorTips.h"
#include "Classes/frontend/InventoryTab.h"
#include "Classes/frontend/SpellsTab.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { TabButton = 11, Tips = 12, Flourish = 200 };

// Seconds the player gets to take in the editor before a level earned earlier is celebrated.
constexpr float kLevelUpWait = 2;
constexpr float kTipWaitAfterLevelUp = 1.4f;

struct TabLook {
    ProfileTabEditor::Tab tab;
    const char* plain;
    const char* chosen;
};

/// From left to right.
constexpr TabLook kTabs[] = {
    {ProfileTabEditor::Tab::Character, "Tab_personaje.png", "Tab_personaje_seleccionado.png"},
    {ProfileTabEditor::Tab::Spells, "Tab_magias.png", "Tab_magias_seleccionado.png"},
    {ProfileTabEditor::Tab::Inventory, "Tab_inventario.png", "Tab_inventario_seleccionado.png"},
};

} // namespace

ProfileTabEditor::ProfileTabEditor(std::shared_ptr<Ficha> sheet, CCCoinControl* gold, LevelUpListener* listener,
                                   Tab firstTab)
    : _sheets(pictures().loadSheets(
          {"profile_tab_editor_icons.plist", "spells_icons.plist", "items.plist", "recetas.plist"})),
      _sheet(std::move(sheet)),
      _gold(gold),
      _listener(listener),
      _lastTab(firstTab),
      _table(addChild(Sprite::create("Tabla_ancha.png"))),
      _tips(addChild(EditorTips::create(), Z::Tips)),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {
    // The buttons must exist before the size is worked out. They sit centred on the table's top
    // edge, so half their height rises above it and is added here.
    addTabButtons();
    setContentSize(getTableSize() + Size{0, getSpellsTabButton().getHeight() / 2});
}

// The shop may have covered the editor, and changed the inventory meanwhile.
void ProfileTabEditor::onEnter() {
    // Closing comes first, because setTab refuses to work under an open panel. On the first entry
    // there is neither panel nor tab, and closePanel returns before it would touch the tab.
    closePanel();
    setTab(_lastTab);
    lookForPossibleSpellUpgrade();
    // The pending level is checked again when the wait is over, since buying a level in the
    // meantime already applies it.
    if (_sheet->getPendingLevelUp()) after(kLevelUpWait, [this] { makeAutoLevelUp(); });
}

void ProfileTabEditor::onExit() {
    if (const auto profile = CCSharedProfile::getSessionProfile()) profile->saveProfile();
}

// Tabs

void ProfileTabEditor::addTabButtons() {
    // Dividing by one more than the number of tabs leaves equal gaps at both ends: a table 400
    // wide puts three buttons at 100, 200 and 300.
    const float step = _table->getWidth() / (std::size(kTabs) + 1);
    float x = 0;
    for (const TabLook& look : kTabs) {
        // The tab serves as the button's command and as its tag, by which setTab and
        // getSpellsTabButton find it again.
        _table->addChild(SpriteButton::create(look.tab, look.plain, this), Z::TabButton, look.tab)
            ->setPosition({x += step, _table->getHeight()});
    }
}

Node& ProfileTabEditor::getSpellsTabButton() const {
    return *_table->getChildByTag(Tab::Spells);
}

void ProfileTabEditor::doAction(SpriteButton* button) {
    setTab(button->getCommandId().as<Tab>());
}

void ProfileTabEditor::setTab(Tab tab) {
    // The new content is made before the old is removed, so when nothing can be made the current
    // tab stays as it is.
    EditorTab* content = _panel ? nullptr : createTab(tab);
    if (!content) return;

    if (_tab) _tab->removeFromParent();
    _tab = _table->addChild(content);
    _lastTab = tab;
    for (const TabLook& look : kTabs) {
        _table->getChildByTag<SpriteButton>(look.tab)->setSprite(
            pictures().getFrame(look.tab == tab ? look.chosen : look.plain));
    }
}

EditorTab* ProfileTabEditor::createTab(Tab tab) {
    switch (tab) {
        case Tab::Character: return CharacterTab::create(*this);
        case Tab::Inventory: return InventoryTab::create(*this);
        case Tab::Spells: return SpellsTab::create(*this);
    }
    return nullptr;
}

// The panel

void ProfileTabEditor::openPanel(EditorPanel* panel) {
    closePanel();
    _panel = addChild(panel);
}

bool ProfileTabEditor::closePanel() {
    if (!_panel) return false;
    // The pointer is cleared before the panel goes and the tab is told, so code that runs
    // meanwhile finds no panel open and may set a tab.
    std::exchange(_panel, nullptr)->removeFromParent();
    _tab->panelClosed();
    return true;
}

void ProfileTabEditor::myKeyBackClicked() {
    // One press closes the panel, and the next removes the editor itself.
    if (!closePanel()) removeFromParent();
}

// The guide

void ProfileTabEditor::tipScene(float wait) {
    // With a wait of 0.5 the welcome comes after 1.5 seconds. If a level is pending, only a flag
    // is set and makeLevelUp gives the welcome. The visit is marked as done at once, even if the
    // player leaves before the guide speaks.
    _tipAfterLevelUp = _sheet->getPendingLevelUp();
    if (!_tipAfterLevelUp) _tips->welcomeAfter(wait + 1);
    CCSharedProfile::getSessionProfile()->setRestScreenOption(CCProfile::Status::Done);
}

bool ProfileTabEditor::removeViejo() {
    return _tips->dismiss();
}

// Gold

bool ProfileTabEditor::checkGold(std::int64_t price) {
    // A price equal to the coins can still be paid.
    const bool enough = price <= _gold->getCoins();
    if (!enough) _gold->makeNotEnoughAnimation();
    return enough;
}

bool ProfileTabEditor::pay(int price) {
    if (!checkGold(price)) return false;
    _gold->useCoins(price);
    return true;
}

// Growing stronger

void ProfileTabEditor::buyNextLevel() {
    // Paying stands last in the condition because it takes the gold: at the highest level that can
    // be bought nothing is charged.
    if (_sheet->getLevel() >= growth::kHighestBoughtLevel || !pay(growth::getNextLevelPrize(*_sheet))) return;
    closePanel();
    // A level that was earned and still waits must not be swallowed by the bought one.
    makeAutoLevelUp();
    makeLevelUp(true);
}

void ProfileTabEditor::makeAutoLevelUp() {
    if (_sheet->getPendingLevelUp()) makeLevelUp(false);
}

void ProfileTabEditor::makeLevelUp(bool bought) {
    // Read before the level is applied, so that the experience which came with a bought level can
    // be shown as the difference.
    const int experienceBefore = _sheet->getExperience();
    const growth::Gains gains = growth::applyLevelUp(*_sheet, *CCSharedProfile::getSessionProfile(), bought);

    SoundUtils::playEffect(SoundEffect::LevelUp);
    celebrate(editorLook::levelUpFlourish());
    if (auto* character = dynamic_cast<CharacterTab*>(_tab)) {
        character->showLevelUp(gains);
        if (bought) character->showBoughtExperience(_sheet->getExperience() - experienceBefore);
        floatPowerPoints();
    }
    sheetChanged();

    // The flag is cleared as it is read. When an earned and a bought level follow each other, the
    // first brings the welcome, and the second does not repeat it.
    if (std::exchange(_tipAfterLevelUp, false)) _tips->welcomeAfter(kTipWaitAfterLevelUp);
    if (_listener) _listener->levelUpSignal();
}

void ProfileTabEditor::floatPowerPoints() {
    Node& button = getSpellsTabButton();
    Node* label = button.addChild(labels::shadowed(format("+%d", growth::kPowerPointsPerLevel), 16));
    label->setPosition(button.getContentSize().at({1.0f / 3, 2.0f / 3}));
    label->addChild(editorLook::powerPointIcon())->place(anchor::kLeft, {label->getWidth() + 5, label->getCentre().y});
    // Lets the icon fade along with the number it hangs on.
    label->setCascadeOpacity(true);
    label->run(moveBy(0.8f, {0, label->getHeight()}));
    // The fade fills the second half of the 0.8 second rise, and the label then removes itself
    // from the button.
    label->run(sequence(delay(0.4f), fadeOut(0.4f), removeSelf()));
}

void ProfileTabEditor::sheetChanged() {
    lookForPossibleSpellUpgrade();
    // The tab is told before the panel, and both work from the sheet as already changed.
    _tab->sheetChanged();
    if (_panel) _panel->sheetChanged();
}

void ProfileTabEditor::lookForPossibleSpellUpgrade() {
    editorLook::showUpgradeMarker(getSpellsTabButton(), growth::canRaiseSomeSpell(*_sheet));
}

void ProfileTabEditor::celebrate(Node* flourish) {
    addChild(flourish, Z::Flourish)->setPosition({0, screenHeight() / 4});
}

// The videos' rewards

void ProfileTabEditor::makeAdAttributeUpgrade(growth::Attribute attribute) {
    const int gain = growth::kBaseGains[growth::indexOf(attribute)];
    growth::raise(*_sheet, attribute, gain);
    // The next reward is drawn now, but stays barred until something allows it again.
    const auto profile = CCSharedProfile::getSessionProfile();
    profile->setNextAdAttributeUpgrade(growth::drawAttribute());
    profile->setAdAttributeUpgradeAllowed(false);

    // The sheet has its gain whichever tab is open; only the character tab has a display for it.
    if (auto* character = dynamic_cast<CharacterTab*>(_tab)) character->showVideoReward(attribute, gain);
    sheetChanged();
}

void ProfileTabEditor::testSpell(std::size_t spell) {
    // The index must be a valid one in the combat spells. The spell is only marked for trial, its
    // level is not raised here, and a spell at the highest level is left alone.
    MagicAttack& tested = _sheet->getCombatSpells()[spell];
    if (tested.getLevel() >= MagicAttack::kMaxLevel) return;
    tested.setTestLevelUp(true);
    if (auto* spells = dynamic_cast<SpellsTab*>(_tab)) spells->showTrial(spell);
}
