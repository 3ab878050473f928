/*
 * Runs the screen on which a fighter is picked, either to report the choice to a listener or to
 * start a duel against the computer. A touch on a card leads through choose to selectAvatar, which
 * puts up the fighter, name, marker and spell badges for one side. Whether the difficulty selector
 * exists tells the two uses apart later on. Once GO is accepted the touch listener stays disabled,
 * which also locks the buttons, until the screen is entered again. The parts are built from the
 * top down, as each is placed by the one before.
 */
#include "Classes/versus/CCVersusSelector.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticOptions.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCPointsSelector.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/versus/AvatarItem.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "Classes/versus/MovingTiles.h"
#include "Classes/versus/SpellBadges.h"
#include "Classes/versus/VersusAvatar.h"
#include "Classes/versus/VersusProfile.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/text/BitmapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

using AvatarType = Ficha::AvatarType;

// The ids the buttons are created with, which doAction reads back.
enum class Command { ViewCharacter = 2, NormalSide = 3, DarkSide = 4, Go = 5 };
enum class Tag { Fade = 1, Swap = 2, Sheet = 59, BlockedMessage = 63 };
enum class Depth {
    Backdrop = -1,
    Outgoing = 0,
    Opponent = 1,
    Badges = 2,
    Marker = 3,
    BackButton = 10,
    Player = 19,
    Name = 21,
    BlockedMessage = 30,
    Sheet = 40,
};

constexpr int kColumns = 3;
constexpr int kOptionCount = 9;
constexpr float kCardGap = 5;
constexpr float kFighterInset = 60;
constexpr float kNameInset = 30;

// Nine points stand for the values 0 to 8.
constexpr int kDifficultyPoints = 9;
constexpr int kUsualDifficulty = 1;

// Up, down, down, up adds up to no movement, so the button ends where it began. One round lasts 2
// + 2 x 0.2 + 2 = 4.4 seconds, and there are four.
Action attractAttention() {
    const Action up = moveBy(0.05f, {0, 2});
    const Action down = up.reversed();
    return repeat(4, sequence(delay(2), repeat(2, sequence(up, down, down, up)), delay(2)));
}

/// A button works only once it is fully opaque, so fading is also how these are switched on and off.
void fade(SpriteButton& button, const Action& change) {
    // A fade still under way would fight the new one over the opacity. Stopping by tag spares the
    // button's other actions, such as the endless nudge of GO.
    button.stopActionByTag(Tag::Fade);
    button.run(change, Tag::Fade);
}

// Looks at the first point of the castle map's last row.
bool isGameCompleted() {
    return CCSharedProfile::getSessionProfile()->castleMapPoints.back().front() == PointType::CastlePassed;
}

} // namespace

Scene* CCVersusSelector::scene(float delay, const Ficha* sheet, CCVersusSelectorListener* listener) {
    return Scene::with(make<CCVersusSelector>(delay, sheet, listener));
}

// The title's place decides where the cards go, and the last card where the view button goes, so
// the order of these calls matters. The markers have to exist before a card is chosen at the end.
CCVersusSelector::CCVersusSelector(float delay, const Ficha* sheet, CCVersusSelectorListener* listener)
    : _sheets(pictures().loadSheets({"versus_selector_v2.plist", "spells_icons.plist", "portraits.plist"})),
      _delay(delay),
      _listener(listener),
      _backdrop(addChild(MovingTiles::create(MovingTiles::kBlue), Depth::Backdrop)) {
    const Node* title = addTitle();
    addAvatarOptions(title->getY() - title->getHeight() - 15);
    addSideButtons(title->getY() + title->getHeight() / 2);
    addActionButtons();
    // A listener wants just the fighter, so there is no computer opponent to set a difficulty for.
    if (!listener) addDifficulty();
    _player.marker = addMarker("selector_versus_p1.png");
    _opponent.marker = addMarker("selector_versus_p2.png");

    _touches = listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }});
    _keys = listenToBackKey([] { director().popScene(); });

    CCSharedProfile::getSessionProfile()->setVersusOption(CCProfile::Status::Done);
    for (AvatarItem* option : _options) {
        // The card is matched by type, not by sheet, and an unavailable one is left alone. The
        // listener hears of this choice as well, while the screen is still being built.
        if (sheet && option->getType() == sheet->getType() && option->isAvailable()) choose(option);
    }
}

void CCVersusSelector::onEnter() {
    // Undoes the lock that go() set before the duel was pushed on top of this screen.
    _touches.setEnabled(true);
    after(_delay, [this] {
        // Tested after the delay, so that music which is already playing by then does not start
        // over.
        if (StaticOptions::instance().currentMusic == BackgroundMusic::VersusSelector) return;
        SoundUtils::startBackgroundMusic(BackgroundMusic::VersusSelector, this);
    });
}

// Building

Node* CCVersusSelector::addTitle() {
    constexpr float kScale = 0.9f;
    // Never below zero, so a top edge close to the screen's height cannot push the title upwards.
    const float band = std::max(getHeight() - static_cast<float>(StaticUtils::getTopEdge()) - 10, 0.0f);
    Node* title = addChild(BitmapLabel::create(translate("SELECT CHARACTER"), "ventanas.fnt"));
    title->setColor({255, 250, 62});
    title->setScale(kScale);
    title->place(anchor::kTop, {getWidth() / 2, getHeight() - 20 - band + title->getHeight() * kScale / 8});

    const Action lean = skewBy(1, {-4, 0});
    // The four leans sum to zero: the title tilts one way, returns, tilts the other way and
    // returns, so the loop does not drift.
    title->run(forever(sequence(lean, lean.reversed(), lean.reversed(), lean)));
    return title;
}

void CCVersusSelector::addAvatarOptions(float top) {
    for (int index = 0; index < kOptionCount; ++index) {
        // Avatar types count from 1, so the nine cards show types 1 to 9 in order.
        AvatarItem* option = addChild(AvatarItem::create(static_cast<AvatarType>(index + 1)));
        // Columns run from -1 to 1 around the middle of the screen. Index 5 gives column 1 and row
        // 1, the right end of the second row.
        const float column = static_cast<float>(index % kColumns - 1);
        const float row = static_cast<float>(index / kColumns);
        option->setPosition({getWidth() / 2 + column * (option->getWidth() + kCardGap),
                             top - option->getHeight() / 2 - row * (option->getHeight() + kCardGap)});
        _options.push_back(option);
    }
}

Sprite* CCVersusSelector::addMarker(std::string_view picture) {
    Sprite* marker = addChild(Sprite::create(picture), Depth::Marker);
    marker->setVisible(false);
    return marker;
}

void CCVersusSelector::addSideButtons(float top) {
    _normalButton = SpriteButton::create(Command::NormalSide, "icono_normal.png", "icono_normal_pulsado.png", this);
    _darkButton = SpriteButton::create(Command::DarkSide, "icono_dark.png", "icono_dark_pulsado.png", this);
    for (SpriteButton* button : {_normalButton, _darkButton}) {
        // Both buttons take the same corner, since one of them is shown at a time.
        addChild(button)->setPosition(Vec2{getWidth() - 10, top} - button->getCentre());
    }
    _darkButton->setVisible(false);
    // Starts at no size and pops up shortly after the entry delay.
    _normalButton->setScale(0);
    _normalButton->run(sequence(delay(_delay + 0.2f), scaleTo(0.2f, 1), attractAttention()));
}

void CCVersusSelector::addActionButtons() {
    addChild(SphereButton::create(SphereButton::SphereCommand::Back, this), Depth::BackButton)
        ->setPosition({getWidth() - 30, 30});

    _goButton = addChild(SpriteButton::create(Command::Go, "icono_go.png", this));
    _goButton->setPosition({getWidth() - 25 - _goButton->getWidth() / 2, 140});
    // Fully transparent means switched off: GO and the view button wait for a choice.
    _goButton->setOpacity(kTransparent);
    const Action nudge = moveBy(0.2f, {4, 0});
    _goButton->run(forever(sequence(nudge, nudge.reversed())));

    _viewButton = addChild(buttons::brown(Command::ViewCharacter, translate("VIEW CHARACTER"), this));
    // Hangs below the last card, so the cards must have been added by now.
    _viewButton->setPosition({getWidth() / 2, _options.back()->getBoundingBox().y - _viewButton->getHeight() * 5 / 6});
    _viewButton->setOpacity(kTransparent);
    _levelUpIcon = AvatarItem::addLevelUpIcon(*_viewButton, _viewButton->getWidth() + 2);
    _levelUpIcon->setVisible(false);
}

void CCVersusSelector::addDifficulty() {
    _difficulty = addChild(CCPointsSelector::create(translate("DIFICULTY"), kDifficultyPoints, {149, 193, 30},
                                                    {227, 5, 19}, false, nullptr));
    const int stored = settings().getInt(settingKeys::kVersusDifficulty, kUsualDifficulty);
    // A stored value outside the range is pulled into it, so 12 would come back as 8.
    _difficulty->setValue(std::clamp(stored, 0, kDifficultyPoints - 1));
    _difficulty->setPosition({30, _difficulty->getHeight() / 2 + 20});
}

// Input

bool CCVersusSelector::touchBegan(const Touch& touch) {
    // Asked before the cards, so a touch on the badges opens the sheet at its spell selector. It
    // is used up even if no sheet could be opened.
    if (_badges && _badges->isTouched(touch)) {
        if (VersusProfile* panel = openSheet()) panel->setSpellBadgeSelector();
        return true;
    }
    for (AvatarItem* option : _options) {
        if (!option->contains(touch.location)) continue;
        // A blocked card still uses up the touch, and explains itself instead of being chosen.
        option->isAvailable() ? choose(option) : showBlockedMessage();
        return true;
    }
    return false;
}

void CCVersusSelector::doAction(SpriteButton* button) {
    // The touch listener's state doubles as the lock for the buttons, so nothing can be pressed
    // between GO and the duel.
    if (!_touches.isEnabled()) return;
    switch (button->getCommandId().as<Command>()) {
        case Command::ViewCharacter: openSheet(); break;
        case Command::NormalSide:
        case Command::DarkSide: swapShadowMode(); break;
        case Command::Go: go(); break;
    }
}

void CCVersusSelector::sphereCallBack(SphereButton*) {
    // A second press during the transition would pop one scene too many.
    if (_touches.isEnabled() && !director().isChangingScene()) director().popScene();
}

void CCVersusSelector::showBlockedMessage() {
    // Repeated touches on blocked cards do not pile up messages.
    if (getChildByTag(Tag::BlockedMessage)) return;
    const std::string text = translate(
        "This character is not available yet, you have to complete the adventure mode "
        "to unlock all the characters.");
    addChild(PopUpDialog::create(translate("Blocked"), text), Depth::BlockedMessage, Tag::BlockedMessage);
}

// Returns the sheet that is already open rather than a second one, and null as long as no fighter
// has been chosen.
VersusProfile* CCVersusSelector::openSheet() {
    if (!_player.option) return nullptr;
    if (auto* open = getChildByTag<VersusProfile>(Tag::Sheet)) return open;
    return addChild(VersusProfile::create(_player.option->getSheet(), _badges, this), Depth::Sheet, Tag::Sheet);
}

// Choosing

/// The side that was chosen stays on the player's sheet.
void CCVersusSelector::choose(AvatarItem* option) {
    const std::shared_ptr<Ficha> sheet = option->getSheet();
    // Set before the fighter is created from this sheet, so that it appears on the side the card
    // shows.
    sheet->setShadow(option->isDark());
    selectAvatar(_player, option, sheet);
    fade(*_goButton, fadeIn(0.2f));
    fade(*_viewButton, fadeIn(0.4f));
    // Refreshes the cards and shows the level-up icon if this fighter has one pending.
    checkPendingLevelUp();
    if (_listener) _listener->fichaSelected(sheet);
}

void CCVersusSelector::selectAvatar(Side& side, AvatarItem* option, const std::shared_ptr<Ficha>& sheet) {
    // Has to come first, since it resets the side's fields and removes the old badges.
    dismiss(side);
    side.option = option;
    side.marker->setPosition(option->getPosition());
    side.marker->setVisible(true);
    side.marker->run(forever(sequence(fadeIn(0.5f), fadeOut(0.2f))));

    const auto position = side.isPlayer ? Fighter::AvatarPosition::Left : Fighter::AvatarPosition::Right;
    side.fighter = addChild(VersusAvatar::create(side.isPlayer ? 0 : 1, sheet, position, nullptr),
                            side.isPlayer ? Depth::Player : Depth::Opponent);
    // Fighters stand on top of the difficulty selector, or at a height of 60 when there is none.
    const float floor = _difficulty ? _difficulty->getY() + _difficulty->getHeight() : 60;
    side.fighter->setPosition(
        {side.isPlayer ? kFighterInset : getWidth() - kFighterInset, floor + side.fighter->getHeight() / 2});
    // Without this the fade would not reach the fighter's child nodes.
    side.fighter->setCascadeOpacity(true);
    side.fighter->setOpacity(kTransparent);
    side.fighter->run(fadeIn(0.5f));
    // The name is placed by the fighter's position, which therefore has to be set by now.
    side.name = addName(side);

    // The badges belong to whichever side was chosen last, so the opponent's replace the player's.
    _badges = addChild(SpellBadges::create(*sheet), Depth::Badges);
    _badges->setPosition({getWidth() / 2, _viewButton->getY() - _viewButton->getHeight() / 2 - 8});
}

Node* CCVersusSelector::addName(const Side& side) {
    const VersusAvatar& fighter = *side.fighter;
    const std::string text = Ficha::avatarNameString(fighter.getAvatarName(), fighter.isDarkSide());
    Node* name = addChild(BitmapLabel::create(text, "selector_avatar.fnt"), Depth::Name);
    const float y = fighter.getY() - fighter.getHeight() / 2 - name->getHeight() * 5 / 8;
    const float restX = side.isPlayer ? kNameInset : getWidth() - kNameInset - name->getWidth();
    // Starts just outside the screen on its own side and slides in to restX.
    name->place(anchor::kBottomLeft, {side.isPlayer ? -name->getWidth() : getWidth(), y});
    name->run(backOut(moveTo(1, {restX, y})));
    return name;
}

/// There is one row of badges, so it goes whichever side is dismissed.
void CCVersusSelector::dismiss(Side& side) {
    for (Node* outgoing : std::initializer_list<Node*>{side.fighter, side.name}) {
        // A side that was never chosen, or is already cleared, has neither node.
        if (!outgoing) continue;
        outgoing->setZOrder(Depth::Outgoing);
        // Stops a fade-in that may still be running before the node fades out and removes itself.
        outgoing->stopAllActions();
        outgoing->run(sequence(fadeOut(0.1f), removeSelf()));
    }
    side.marker->stopAllActions();
    side.marker->setVisible(false);
    // Keeps the side's role and marker and empties the rest, so nothing points to the nodes that
    // are fading away.
    side = {side.isPlayer, side.marker};
    if (_badges) std::exchange(_badges, nullptr)->removeFromParent();
}

void CCVersusSelector::clearChoice() {
    dismiss(_player);
    dismiss(_opponent);
    for (SpriteButton* button : {_goButton, _viewButton}) {
        // A fade-in still running would make the button opaque, and so usable, again.
        button->stopActionByTag(Tag::Fade);
        button->setOpacity(kTransparent);
    }
}

void CCVersusSelector::checkPendingLevelUp() {
    for (AvatarItem* option : _options) option->refresh();
    _levelUpIcon->setVisible(_player.option && _player.option->getSheet()->getPendingLevelUp());
}

// The dark side

void CCVersusSelector::swapShadowMode() {
    // Further presses are ignored until the cards have finished turning.
    if (hasAction(Tag::Swap)) return;
    for (AvatarItem* option : _options) option->turn();
    const Action halfTurn = delay(AvatarItem::kTurnSeconds / 2);
    // The sides change halfway through the turn.
    run(sequence(halfTurn, call(this, &CCVersusSelector::swapShadowAccessor), halfTurn), Tag::Swap);
    // The flag has not flipped yet at this point, so the old value is used: going dark, it is
    // still false, which hides the normal button and shows the dark one.
    _normalButton->setVisible(_dark);
    _darkButton->setVisible(!_dark);
}

void CCVersusSelector::swapShadowAccessor() {
    _dark = !_dark;
    for (AvatarItem* option : _options) option->showSide(_dark);
    _backdrop->setColor(_dark ? MovingTiles::kCrimson : MovingTiles::kBlue);
    // Choosing again rebuilds the fighter from the side its card now shows, which is why the cards
    // are switched first. A fighter that is not available there is dropped.
    if (_player.option) _player.option->isAvailable() ? choose(_player.option) : clearChoice();
}

// Starting

void CCVersusSelector::go() {
    // A swap in progress may still clear the choice, so GO waits for it to end.
    if (!_player.option || hasAction(Tag::Swap)) return;
    _touches.setEnabled(false);
    removeChildByTag(Tag::Sheet); // A second finger may have opened it while the first was on GO.
    fade(*_viewButton, fadeOut(0.4f));
    // A difficulty selector means a duel against the computer. Otherwise the listener learns that
    // the choice is final and the screen closes.
    if (_difficulty) return startIASelection();

    if (_listener) _listener->fichaSelectionEnds();
    director().popScene();
}

/// The hero is never met on his dark side, and nobody is once the game has been completed.
void CCVersusSelector::startIASelection() {
    fade(*_goButton, fadeOut(0.05f));
    _player.name->setVisible(false);

    std::vector<AvatarItem*> available;
    std::ranges::copy_if(_options, std::back_inserter(available), &AvatarItem::isAvailable);
    // The player's own card is among the available ones, so both sides may end up with the same
    // type.
    AvatarItem* option = available[randomBelow(static_cast<int>(available.size()))];
    // For the types that may be dark, the odds are even.
    const bool dark = option->getType() != AvatarType::Reradu && !isGameCompleted() && randomBetween(0, 1) == 1;
    selectAvatar(_opponent, option, generateOpponent(option->getType(), dark));

    for (VersusAvatar* fighter : {_player.fighter, _opponent.fighter}) {
        fighter->after(0.5f, [fighter] { fighter->startWinAnimation(); });
    }
    // Leaves time for the win animations, which begin after half a second.
    after(1.6f, [this] { startAccessor(); });
}

// Builds a sheet for the opponent from the player's own and the difficulty shown at the moment of
// the call.
std::shared_ptr<Ficha> CCVersusSelector::generateOpponent(AvatarType type, bool dark) const {
    const std::shared_ptr<Ficha> sheet = Ficha::create(type, dark);
    sheet->generate(*_player.option->getSheet(), _difficulty->getValue(), false);
    return sheet;
}

/// The opponent is rolled anew, since the difficulty may have been changed while the preview showed.
void CCVersusSelector::startAccessor() {
    // Type and side are read from the preview, so clearChoice has to wait until the enemy has been
    // made.
    const VersusAvatar& preview = *_opponent.fighter;
    const int level = _difficulty->getValue();
    const auto enemy = generateOpponent(preview.getAvatarName(), preview.isDarkSide());
    director().pushScene(CCGameVersusGUI::versusScene(_player.option->getSheet(), enemy, level),
                         Transition::fade(1.5f));
    // This screen stays below the duel, so it is emptied now and a new choice is needed on return.
    clearChoice();
    // The difficulty is saved when a duel starts; leaving by the back button does not store it.
    settings().setInt(settingKeys::kVersusDifficulty, level);
    settings().flush();
}
