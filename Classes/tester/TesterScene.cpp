/*
 * Puts three test modes on one screen and lets touches step through what each can show. The
 * companion, the ring and the showcase are all created once, and setMode only shows one and hides
 * the others. Actions sit in tables of a name and a function; doAction wraps an index into the
 * current mode's table, shows the name and performs it. Touches go to the scene's own labels first
 * and to the mode only if those are missed.
 */
#include "Classes/tester/TesterScene.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/BoxPit.h"
#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/tester/Picker.h"
#include "Classes/tester/SparringRing.h"
#include "Classes/tester/WorldShowcase.h"
#include "Classes/ui/SoundSwitches.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

enum class Z { Backdrop = -2, Mode = -1, Companion = 9, Results = 21 };
enum class Tag { Results = 1 };

constexpr Color kBackdropColor{90, 90, 90};
constexpr float kTopMargin = 20;
constexpr float kRowGap = 25;
/// What the screen leaves for an action's name between its arrows.
constexpr float kActionRoom = 230;

// Indexed by Modo, so the order must match the enum. The number of names is also where touchBegan
// wraps the modes.
constexpr const char* kModeNames[] = {"Modo Aventura", "Modo Versus", "Modo Cajas"};

// Stopping the companion's actions calls off the end of a spell, which would then hum and hold it up for ever.
void interrupt(Avatar& companion) {
    companion.stopAllActions();
    companion.reset();
}

// The interruption comes first so that the entrance starts from a companion at rest, whatever it
// was doing.
void enterAgain(Avatar& companion) {
    interrupt(companion);
    companion.appearAnimation();
}

void winLevel(Avatar& companion) {
    companion.startEndLevelAnimation();
    // Puts the companion back to its normal state 1.5 seconds after the celebration starts.
    companion.run(sequence(delay(1.5f), call(&companion, &Avatar::reset)));
}

void fillContainer(Avatar& companion) {
    companion.run(sequence(call(&companion, &Avatar::startContainerCompletedUpAnimation), delay(1),
                           call(&companion, &Avatar::startContainerCompletedDownAnimation)));
}

// The function takes either a free function or a member function of the performer, so plain
// reactions can be listed directly and composed ones get a helper.
template <class Performer>
struct NamedAction {
    const char* name;
    std::function<void(Performer&)> perform;
};

// The arrows follow this order. kEntrance and kLookAtTouches are positions in the table and must
// move with their rows.
const NamedAction<Avatar> kAdventureActions[] = {
    {"Aparece", enterAgain},
    {"Mira a donde pulses", interrupt},
    {"Pareja bien hecha", &Avatar::startPairingSuccessAnimation},
    {"Combo Aciertos", &Avatar::startPairingComboSuccessAnimation},
    {"Fallo", &Avatar::startPairingFailAnimation},
    {"Combo Fallos", &Avatar::startPairingComboFailAnimation},
    {"Ganar Partida", winLevel},
    {"Perder Partida", &Avatar::startGameOverAnimation},
    {"Completa un ingrediente", fillContainer},
    {"Limpiando", &Avatar::cleanAnimation},
    {"Prisa", &Avatar::hurryAnimation},
    {"Lanzar granada", &Avatar::throwGrenade},
    {"Rayos X", &Avatar::viewContentSpell},
    {"Parar Tiempo", &Avatar::freezeTimeSpell},
};
constexpr int kEntrance = 0;
constexpr int kLookAtTouches = 1;

const NamedAction<SparringRing> kVersusActions[] = {
    {"Enfrentamiento", &SparringRing::faceOff},
    {"Atacar", &SparringRing::attack},
    {"Ganar y perder", &SparringRing::winAndLose},
};
// The position of the attack in kVersusActions, used by the ring's cast callback.
constexpr int kAttack = 1;

constexpr DuelOutcome kMadeUpDuel{
    .life = 50, .hits = 12, .combos = 32, .opponentType = Ficha::AvatarType::Dipper, .selectionFight = true};

/// Sets the player's profile aside until the handle is dropped. It is then read afresh, as the store may have
/// delivered a purchase to it meanwhile.
Handle useThrowAwayProfile() {
    // There may be no profile yet. Only its name is captured: an empty name puts back null, and
    // any other has the profile created again under that name.
    const auto own = CCSharedProfile::getSessionProfile();
    CCSharedProfile::setSessionProfile(CCProfile::create());
    return Handle([name = own ? own->getProfileName() : ""] {
        CCSharedProfile::setSessionProfile(name.empty() ? nullptr : CCProfile::create(name));
    });
}

} // namespace

// The companion must exist before the showcase, which is given a pointer to it. setMode comes last
// because it uses the ring and the showcase.
TesterScene::TesterScene()
    : _modeLabel(addChild(Picker::createWord(kModeNames[0]))),
      _exitLabel(addChild(Picker::createWord("Ir al juego"))),
      _actionPicker(addChild(Picker::create("", kActionRoom))),
      _companion(addChild(Avatar::create(), Z::Companion)),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})) {
    SoundSwitches::load();
    addChild(ColorLayer::create(kBackdropColor), Z::Backdrop);
    _modeLabel->setPosition(placeOfRow(0));
    _exitLabel->setPosition(placeOfRow(2));
    _companion->setPosition(_companion->getReach() + Vec2{10, 30});
    // A cast from the ring comes back through doAction, so the action picker also changes to the
    // attack and stays in step with what is seen.
    _ring = addChild(SparringRing::create(placeOfRow(1), [this] { doAction(kAttack); }), Z::Mode);
    _showcase = addChild(WorldShowcase::create(placeOfRow(1), _companion), Z::Mode);
    setMode(Modo::Adventure);
}

// Defined here, where BoxPit is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TesterScene::~TesterScene() = default;

void TesterScene::onEnter() {
    _throwAwayProfile = useThrowAwayProfile();
}

/// The lines of text, counted from the top.
Vec2 TesterScene::placeOfRow(int row) const {
    const float halfLine = _modeLabel->getHeight() / 2;
    return {screenWidth() / 2, screenHeight() - kTopMargin - halfLine - static_cast<float>(row) * (kRowGap + halfLine)};
}

// Modes and actions

void TesterScene::setMode(Modo mode) {
    // Stored first, because doAction at the end chooses its table by it.
    _mode = mode;
    SoundUtils::pauseBackgroundMusic();

    _modeLabel->setString(kModeNames[static_cast<int>(mode)]);
    _companion->setVisible(mode == Modo::Adventure);
    _ring->setVisible(mode == Modo::Versus);
    _showcase->setVisible(mode == Modo::Boxes);
    _actionPicker->setVisible(mode != Modo::Boxes);
    // In versus mode row 1 belongs to the ring's character picker, so the actions move down to row
    // 2 and the exit to row 3.
    _actionPicker->setPosition(placeOfRow(mode == Modo::Adventure ? 1 : 2));
    if (mode == Modo::Versus) _exitLabel->setPosition(placeOfRow(3));

    // Each mode starts from its beginning: the boxes with world 0, the other two with their first
    // action.
    mode == Modo::Boxes ? _showcase->setWorld(0) : doAction(0);
}

// Takes any index, so callers can add a step unchecked. In adventure mode, with 14 actions, -1
// becomes 13 and 14 becomes 0. In the boxes mode neither line applies and nothing happens.
void TesterScene::doAction(int index) {
    if (_mode == Modo::Adventure) aventureAction(Picker::wrap(index, std::size(kAdventureActions)));
    if (_mode == Modo::Versus) versusAction(Picker::wrap(index, std::size(kVersusActions)));
}

void TesterScene::aventureAction(int index) {
    showAction(index, kAdventureActions[index].name);
    // Any other action may cut the entrance short, and has to be seen all the same.
    if (index != kEntrance) StaticUtils::setCascadeVisibility(_companion, true);
    kAdventureActions[index].perform(*_companion);
    // This has to follow the action, whose reset would otherwise undo the look. It gives the
    // companion something to look at until the first touch.
    if (index == kLookAtTouches) _companion->lookAtPoint(_actionPicker->getPosition());
}

void TesterScene::versusAction(int index) {
    showAction(index, kVersusActions[index].name);
    kVersusActions[index].perform(*_ring);
}

void TesterScene::showAction(int index, std::string_view name) {
    // The wrapped index is stored, so the next step counts from a valid place in the table.
    _currentAction = index;
    _actionPicker->setText(name);
}

// Touches

bool TesterScene::touchBegan(const Touch& touch) {
    if (const auto step = _actionPicker->stepAt(touch)) {
        // A touch on the name is a step of 0 and plays the same action again.
        doAction(_currentAction + *step);
    } else if (Picker::isHit(_exitLabel, touch)) {
        goToTitle();
    } else if (Picker::isHit(_modeLabel, touch)) {
        SoundUtils::stopBackgroundMusic();
        // After the last mode, 2 + 1 wraps to 0 and the adventure mode returns.
        setMode(static_cast<Modo>(Picker::wrap(static_cast<int>(_mode) + 1, std::size(kModeNames))));
    } else {
        return handTouchToMode(touch);
    }
    return true;
}

// Reports true only when the companion follows the touch. The ring and the showcase get theirs
// too, but the result is still false.
bool TesterScene::handTouchToMode(const Touch& touch) {
    if (_mode == Modo::Versus) _ring->touchBegan(touch);
    if (_mode == Modo::Boxes) _showcase->touchBegan(touch);
    if (_mode != Modo::Adventure || _currentAction != kLookAtTouches) return false;
    // Each look starts from the resting state, not from the previous look.
    _companion->reset();
    _companion->lookAtPoint(touch.location);
    return true;
}

// The title counts on the splash for its music.
void TesterScene::goToTitle() {
    // The title scene is created before the music starts, as the music call is given that scene.
    Scene* title = PresentationScene::scene();
    SoundUtils::startBackgroundMusic(BackgroundMusic::Title, title);
    director().replaceScene(title);
}

// Spare

void TesterScene::initPhysics() {
    // A second call replaces the pit and destroys the earlier one.
    _pit = std::make_unique<BoxPit>(*this, BoxPit::Layout::tester());
}

// Left to itself, GO would quit the game or open the resting area with the player's own profile.
void TesterScene::showRecount() {
    addChild(CCEndLevelLayer::createVersus(kMadeUpDuel, kNoTag, this), Z::Results, Tag::Results);
}

void TesterScene::doAction(SpriteButton* /*go*/) {
    // The results were given this scene as their listener, so their button arrives here, and the
    // tag finds them without a stored pointer.
    removeChildByTag(Tag::Results);
}
