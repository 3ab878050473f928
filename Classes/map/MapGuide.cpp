/*
 * Leads a player through the world map according to the statuses stored in the profile. On each
 * visit start checks the map, shop, camp and versus in turn, showing what is known and scheduling
 * a tip for what is newly unlocked. When a tip closes, sequenceEnded carries on with what it
 * announced: the hero and the first level, or a button on the bar. The hero stays at scale zero
 * until one of the two journey paths grows it, and the map gets its touches after that. The guide
 * also filters the HUD's button presses, so that tips and the shop finger come first.
 */
#include "Classes/map/MapGuide.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/map/MapProgression.h"
#include "Classes/map/MapWalker.h"
#include "Classes/map/WorldMap.h"
#include "Classes/ui/CCTipWindow.h"
#include "Classes/ui/PointingFinger.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

using Status = CCProfile::Status;

/// Long enough for the fade into the map to be over.
constexpr float kEntryWait = 2.1f;
constexpr float kHeroGrowth = 0.5f;
// 2.1 + 0.5 = 2.6 seconds, so that the tips about buttons come after the hero has finished
// growing.
constexpr float kButtonTipWait = kEntryWait + kHeroGrowth;
// As long as the smoke of MapPoint::unBlockPoint, a wait of 6 x 0.08 and a fade of 0.08. Keep the
// two in step.
constexpr float kSmokeSeconds = 0.56f;

constexpr int kBadgeZ = 2;
constexpr Vec2 kFingerApproach{60, 60};

CCProfile& profile() {
    return *CCSharedProfile::getSessionProfile();
}

/// A hand that keeps coming in from the lower left to tap on the place.
Sprite* createFinger(Vec2 place) {
    Sprite* finger = Sprite::create("dedo_0.png", place - kFingerApproach);
    finger->setFlippedX(true);
    finger->setOpacity(kTransparent);
    finger->run(forever(pointingGesture(kFingerApproach)));
    return finger;
}

// Accepts null, because a finger may never have been shown or may be gone already. The endless
// gesture has to stop first, or it would go on moving the finger during the fade.
void withdraw(Node* finger, float seconds) {
    if (!finger) return;
    finger->stopAllActions();
    finger->run(sequence(fadeOut(seconds), removeSelf()));
}

} // namespace

MapGuide::MapGuide(WorldMap& map, MapHud& hud, MapProgression& progression)
    : _map(map), _hud(hud), _progression(progression) {
    _hud.setPressFilter([this](Command command) { return allowsPress(command); });
    _progression.setOnWalk([this] { withdraw(_levelFinger, 0.2f); });
    _map.getHero()->setScale(0);
}

// The checks of each visit. A later feature makes the earlier ones known, but only from the next visit on.

void MapGuide::start() {
    checkMapPresentation();
    profile().setCoinHud(Status::Done);
    checkShopOption();
    checkRestScreen();
    checkVersusOption();
}

void MapGuide::checkMapPresentation() {
    const Status status = profile().getMapPresentationStatus();
    if (status == Status::Unlocked) {
        // The hero is not grown here. That waits for beginJourney, once the tip has been closed.
        showTipAfter(kEntryWait, Tip::Map);
        profile().setMapPresentationStatus(Status::Done);
    } else if (status >= Status::Announced) {
        _map.getHero()->run(
            sequence(delay(kEntryWait), scaleTo(kHeroGrowth, 1), call(this, &MapGuide::continueJourney)));
    }
}

// Touches are switched on at once, while the finger waits for the smoke to clear. By then
// dedoPrimerMundo finds the map listening, unless something has stopped it in between.
void MapGuide::continueJourney() {
    if (_progression.checkPendingSmokeAnimation() == _map.getFirstLevel()) {
        after(kSmokeSeconds, [this] { dedoPrimerMundo(); });
    }
    _map.listenMapTouches();
}

void MapGuide::checkShopOption() {
    const Status status = profile().getShopOption();
    // The status stays Unlocked until presentShop runs, and the button stays hidden until then.
    if (status == Status::Unlocked) showTipAfter(kButtonTipWait, Tip::Shop);
    if (status == Status::Announced) addNewBadge(Command::Shop);
    if (status >= Status::Announced) _hud.showButton(Command::Shop);
}

void MapGuide::checkRestScreen() {
    const Status status = profile().getRestScreenOption();
    if (status == Status::Unlocked) {
        showTipAfter(kButtonTipWait, Tip::Camp);
        profile().setRestScreenOption(Status::Announced);
    } else if (status >= Status::Announced) {
        if (status == Status::Announced) addNewBadge(Command::Camp);
        // checkShopOption has already read the old status, so a shop at Announced keeps its badge
        // for this visit and has none on the next.
        profile().setShopOption(Status::Done);
        _hud.showButton(Command::Camp);
    }
}

void MapGuide::checkVersusOption() {
    const Status status = profile().getVersusOption();
    // For a newly unlocked versus mode the badge is hung on a button that is still hidden, and
    // appears together with it after the tip.
    if (status == Status::Unlocked || status == Status::Announced) addNewBadge(Command::Versus);
    if (status == Status::Unlocked) {
        showTipAfter(kButtonTipWait, Tip::Versus);
        profile().setVersusOption(Status::Announced);
    } else if (status >= Status::Announced) {
        profile().setShopOption(Status::Done);
        profile().setRestScreenOption(Status::Done);
        _hud.showButton(Command::Versus);
    }
}

// Tips

// A tip that finds another one up is dropped.
void MapGuide::showTipAfter(float seconds, Tip tip) {
    // What a dropped tip leaves behind depends on the stored status: the shop is still Unlocked
    // and gets its tip on a later visit, while camp and versus are already Announced and then
    // appear with a badge.
    after(seconds, [this, tip] {
        if (_tipWindow) return;
        // The tip doubles as the sequence number, so Tip::Shop comes back to sequenceEnded as 11.
        _tipWindow = addChild(CCTipWindow::create(getPages(tip), tip, this));
        _tipWindow->setPosition({screenWidth() / 2 + 15, screenHeight() - 140});
    });
}

std::vector<std::string> MapGuide::getPages(Tip tip) {
    switch (tip) {
        case Tip::Map:
            return {translate("This is the map of Lumenfold, new surprises will be appearing here, unlocked as you "
                              "progress through the game."),
                    format(translate("May the path appear to you, Good Luck %s."), profile().getProfileName())};
        case Tip::Shop: return {translate("Dovuzezu’s shop of wonders is already opened!!!")};
        case Tip::Camp: return {translate("Now you have access to the Camping Menu and may level up Reradu.")};
        case Tip::Versus:
            return {
                translate("CONGRATULATIONS!, You have beaten your first enemy and have unlocked a new game mode. "
                          "Whenever you want to practice battle with enemies, you can do it at versus mode.")};
    }
    return {};
}

bool MapGuide::advanceTip() {
    if (!_tipWindow) return false;
    // A window that is not ready for clicks keeps its page, yet the answer is still true, so the
    // caller treats the press as used up.
    if (_tipWindow->isListenClicks()) _tipWindow->nextText();
    return true;
}

void MapGuide::sequenceEnded(int sequence, int step) {
    if (step != kFinished || !_tipWindow) return;
    // The pointer is cleared before the window leaves, so isSpeaking is false during the exit and
    // another tip can open.
    std::exchange(_tipWindow, nullptr)->exitAnimation(true);
    switch (static_cast<Tip>(sequence)) {
        case Tip::Map: return beginJourney();
        case Tip::Shop: return presentShop();
        case Tip::Camp: return presentButton(Command::Camp, 0.21f, 0.15f);
        case Tip::Versus: return presentButton(Command::Versus, 0.21f, 0.15f);
    }
}

void MapGuide::beginJourney() {
    _map.getFirstLevel()->unBlockPoint();
    // The hero starts to grow after 1.2 seconds, touches are on at 1.7 and the finger is asked for
    // at 1.9.
    _map.getHero()->run(sequence(delay(1.2f), scaleTo(kHeroGrowth, 1), call([this] { _map.listenMapTouches(); }),
                                 delay(0.2f), call(this, &MapGuide::dedoPrimerMundo)));
}

// The road waits until the player has been to the shop.
void MapGuide::presentShop() {
    profile().setShopOption(Status::Announced);
    addNewBadge(Command::Shop);
    presentButton(Command::Shop, 0.51f, 0.5f);
    after(0.9f, [this] { dedoTienda(); });
    _map.listenMapTouches(false);
}

// Each caller gives a wait longer than barSeconds, such as 0.51 against 0.5, so the bar lies
// behind the button before it springs up. The scale is zeroed before the button is made visible,
// or it would show at full size first.
void MapGuide::presentButton(Command command, float wait, float barSeconds) {
    SpriteButton* button = _hud.getButton(command);
    button->setScale(0);
    button->setVisible(true);
    button->run(sequence(delay(wait), elasticOut(scaleTo(1.3f, 1))));
    _hud.extendBarTo(command, barSeconds);
}

void MapGuide::addNewBadge(Command command) {
    // Gives 8, 4 on the shop, 5, 4 on the camp and 5, 0 on versus.
    const Vec2 place{command == Command::Shop ? 8.0f : 5.0f, command == Command::Versus ? 0.0f : 4.0f};
    Sprite* badge = _hud.getButton(command)->addChild(Sprite::create("warning_icon.png", place), kBadgeZ);
    badge->run(forever(sequence(scaleTo(1, 1), scaleTo(0.2f, 0.8f))));
}

// Fingers

// A player who has set off already needs no pointing.
void MapGuide::dedoPrimerMundo() {
    if (_levelFinger || !_map.isListeningToTouches()) return;
    _levelFinger = _map.addChild(createFinger(_map.getFirstLevel()->getMapPoint()), WorldMap::Z::Finger);
}

void MapGuide::dedoTienda() {
    const Vec2 place = _hud.getButton(Command::Shop)->getCentrePosition() + Vec2{2, -2};
    _shopFinger = _hud.addChild(createFinger(place), _hud.getButton(Command::Shop)->getZOrder());
}

bool MapGuide::allowsPress(Command command) {
    if (command == Command::Back) return !advanceTip();
    // With the shop finger up, the press is refused and the finger fades. The shop then opens 0.1
    // seconds later through gotoShop, which does not ask this filter again.
    if (command != Command::Shop || !_shopFinger) return true;
    withdraw(_shopFinger, 0.1f);
    after(0.1f, [this] { _hud.gotoShop(); });
    return false;
}
