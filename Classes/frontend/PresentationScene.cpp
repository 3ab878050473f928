/*
 * Runs the title screen, from the opening animation to the push of the tutorial or a map. The
 * intro gets showMenu as its callback, and once the menu exists, touches are turned into its
 * choices. Dialogs answer through doAction, where tags on the open windows tell whose NO has come
 * in. The session profile held by CCSharedProfile decides what START leads to, and the profile
 * callbacks keep it in step with the name on the menu. _firstEntry holds until the scene first
 * leaves the screen, and confines the ad to that time.
 */
#include "Classes/frontend/PresentationScene.h"

#include "Classes/core/Advertising.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticCrossPlatform.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/OptionsLayer.h"
#include "Classes/frontend/TitleIntro.h"
#include "Classes/frontend/TitleMenu.h"
#include "Classes/ui/PopUpDialog.h"
#include "Classes/versus/CCGameVersusGUI.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "platform/BuildSettings.h"

using namespace engine;

namespace {

// An update offer covers the ordinary windows, the profile editor covers the offer, and the
// question that START asks without a profile lies over them all.
enum class Z { MainMenu = 1, RateUs = 6, Window = 10, Update = 20, Editor = 22, Question = 30 };
// Open windows are found again by these: Options blocks the corner buttons, RequiredUpdate and
// RateUs tell dialogRefused what was refused, and Profiles prevents a second blank editor.
enum class Tag {
    Options = 26,
    ExitQuestion = 57,
    RateUs = 82,
    OptionalUpdate = 84,
    RequiredUpdate = 85,
    Profiles = 87
};
enum class Command { Exit = 57, Options = 67, CreateProfile = 80, Share = 81, Rate = 82, Update = 83, Like = 88 };

/// The first START of a run shows an ad once the game has been started this often without one.
constexpr int kStartsBetweenInterstitials = 2;

// The launches counted towards asking for a rating. The count runs only once something has set it to 1.
constexpr int kNeverAskForRating = -1;
// Doubles as the default for a missing setting, so a count that was never stored asks for nothing.
constexpr int kNotCountingLaunches = 0;
constexpr int kLaunchesBeforeRating = 10;

// Flushes at once, so that the count does not depend on a later flush before the game ends.
void storeOpenCount(int count) {
    settings().setInt(settingKeys::kOpenCount, count);
    settings().flush();
}

void share() {
    StaticCrossPlatform::share(translate("SHARE IT"), translate("Try Quillmoor download it from"),
                               std::string(buildSettings::kDownloadPage));
}

} // namespace

Scene* PresentationScene::scene(std::vector<SoundEffect> effects) {
    return Scene::with(make<PresentationScene>(std::move(effects)));
}

PresentationScene::PresentationScene(std::vector<SoundEffect> effects)
    : _effects(std::move(effects)),
      _intro(addChild(TitleIntro::create([this] { showMenu(); }))),
      _touches(listenToTouches({.began =
                                    [this](const Touch& touch) {
                                        touchBegan(touch);
                                        return false;
                                    }})),
      _keys(listenToBackKey([this] { myKeyBackClicked(); })) {}

void PresentationScene::onEnter() {
    // Asked for on entry, so that the ad has time to load before START is pressed.
    if (isInterstitialDue()) Advertising::preloadInterstitial();
    // The first time, the splash's music is still playing.
    if (_menu || !_firstEntry) SoundUtils::startBackgroundMusic(BackgroundMusic::Title, this);
}

// The menu

void PresentationScene::showMenu() {
    // A second call would stack another menu and another pair of corner buttons on the first.
    if (_menu) return;
    _menu = addChild(TitleMenu::create());
    addCornerButtons();
    // Without a session profile nobody is asked for a rating. If saved profiles exist but none is
    // in session, nothing opens by itself and the player chooses from the menu.
    if (CCSharedProfile::getSessionProfile()) {
        testRateUs();
    } else if (CCSharedProfile::loadProfileList().empty()) {
        after(0.5f, [this] { showProfileEditor(); });
    }
    StaticUtils::sendCommand(Platform::Command::MenuShown);
}

void PresentationScene::addCornerButtons() {
    auto* options = addChild(SphereButton::create(SphereButton::SphereCommand::Settings, Command::Options, this));
    options->setPosition(options->getCentre() + Vec2{10, 10});
    auto* sharing = addChild(SphereButton::create(SphereButton::SphereCommand::Share, Command::Share, this));
    sharing->setPosition(options->getPosition() + Vec2{24 + sharing->getWidth() / 2, -1});

    // Both buttons grow from nothing. The second starts 0.05 seconds later and takes 0.05 longer,
    // so it settles 0.1 seconds after the first.
    options->setScale(0);
    options->run(elasticOut(scaleTo(1, 1)));
    sharing->setScale(0);
    sharing->run(sequence(delay(0.05f), elasticOut(scaleTo(1.05f, 1))));
}

// Stored counts from 1 to 9 go up by one with each menu shown for a session profile. A count set
// to 1 reaches 10 on the ninth such launch, and the tenth asks. Until the dialog is answered the
// count stays at 10, so the next launch asks again. With 0 or -1 nothing happens.
void PresentationScene::testRateUs() {
    const int count = settings().getInt(settingKeys::kOpenCount, kNotCountingLaunches);
    if (count >= kLaunchesBeforeRating) {
        addChild(PopUpDialog::create(translate("RATE US"), translate("If you like Quillmoor, give us 5 stars."),
                                     Command::Rate, this, true),
                 Z::RateUs, Tag::RateUs);
    } else if (count > kNotCountingLaunches) {
        storeOpenCount(count + 1);
    }
}

void PresentationScene::touchBegan(const Touch& touch) {
    if (_intro->isBirdIntroRunning()) _intro->scrollStart();
    // While the ad's handle is held the menu is deaf, so a second START cannot show the ad twice
    // or push a map beneath it.
    const auto choice = _menu && !_interstitial ? _menu->choiceAt(touch) : TitleMenu::Choice::None;
    if (choice != TitleMenu::Choice::None) SoundUtils::playEffect(SoundEffect::ButtonClick);

    switch (choice) {
        case TitleMenu::Choice::Profile: return showProfileSelector();
        case TitleMenu::Choice::Start: return start();
        case TitleMenu::Choice::Exit: return after(0.1f, [this] { myExit(); });
        case TitleMenu::Choice::Like: return StaticUtils::sendCommand(Platform::Command::Like);
        case TitleMenu::Choice::None: return;
    }
}

void PresentationScene::sphereCallBack(SphereButton* button) {
    // The corner buttons do nothing while the options are open, which also keeps a second options
    // window from being added.
    if (getChildByTag(Tag::Options)) return;
    if (button->getCommandId() == Command::Options) addChild(OptionsLayer::create(), Z::Window, Tag::Options);
    if (button->getCommandId() == Command::Share) after(0.08f, share);
}

void PresentationScene::myKeyBackClicked() {
    // Back first skips the running intro, as a touch does. Between that and the title it is
    // ignored, and only with the title shown does it ask about leaving.
    if (_intro->isBirdIntroRunning()) return _intro->scrollStart();
    if (!_intro->isTitleShown()) return;
    addChild(
        PopUpDialog::create(translate("Exit"), translate("Do you really want to exit?"), Command::Exit, this, true),
        Z::Window, Tag::ExitQuestion);
}

void PresentationScene::doAction(SpriteButton* button) {
    switch (button->getCommandId().as<Command>()) {
        case Command::Exit: return after(0.05f, [this] { myExit(); });
        case Command::CreateProfile: return showProfileEditor();
        // The answer is stored before the store page opens, so the player is not asked again. From
        // there on, rating and updating are the same step.
        case Command::Rate: storeOpenCount(kNeverAskForRating); [[fallthrough]];
        case Command::Update: return menuCallbackRateUs();
        case Command::Like: return StaticUtils::sendCommand(Platform::Command::Like);
        default:
            if (button->getCommandId() == PopupCommand::No) dialogRefused();
    }
}

// Every NO carries the same command, but a dialog is still up while it reports.
void PresentationScene::dialogRefused() {
    // Refusing a required update means leaving the game. Refusing to rate sets the count to 0,
    // which stops the counting until something sets it to 1 again.
    if (getChildByTag(Tag::RequiredUpdate)) {
        myExit();
    } else if (getChildByTag(Tag::RateUs)) {
        storeOpenCount(kNotCountingLaunches);
    }
}

void PresentationScene::myExit() {
    CrossPlatformIAP::free();
    // The exchange leaves the list empty, so a second call would have no effects left to unload.
    SoundUtils::unload(std::exchange(_effects, {}));
    director().quit();
}

void PresentationScene::HTTPResult(ServerControl::ServerRequest, const ServerAnswer* answer) {
    // A failed request, with no answer, is treated like one that reports no update, and the player
    // goes on undisturbed.
    if (!answer || answer->getInt("update") != 1) return;
    const bool required = answer->getInt("force") == 1;
    const std::string text = required ? translate("There is a new version available with critical updates. Update now?")
                                      : translate("There is a new version available. Update now?");
    // The tag chosen below decides what a refusal does: under RequiredUpdate it quits, which is
    // why that button reads EXIT instead of CONTINUE.
    auto* offer = PopUpDialog::create(translate("UPDATE"), text, Command::Update, this, true);
    offer->setOkButtonText(translate("UPDATE NOW"));
    offer->setCancelkButtonText(required ? translate("EXIT") : translate("CONTINUE"));
    addChild(offer, Z::Update, required ? Tag::RequiredUpdate : Tag::OptionalUpdate);
}

void PresentationScene::menuCallbackRateUs() {
    StaticUtils::sendCommand(Platform::Command::OpenStorePage);
}

void PresentationScene::menuCallbackBackToMainMenu(Node* mainMenu, Node* secondaryMenu) {
    if (!mainMenu || !secondaryMenu) return;
    secondaryMenu->removeFromParent();
    // Entries start 50 beyond the screen's half width and move back by the same distance, so each
    // ends at x = 0. On a screen 480 wide the first comes from -290, the second from 290, and so
    // on in turn.
    float offset = -(screenWidth() / 2 + 50);
    for (Node* entry : mainMenu->getChildren()) {
        entry->setX(offset);
        entry->run(elasticOut(moveBy(2, {-offset, 0}), 0.35f));
        offset = -offset;
    }
    addChild(mainMenu, Z::MainMenu);
}

// Starting

void PresentationScene::start() {
    const auto profile = CCSharedProfile::getSessionProfile();
    StaticUtils::sendCommand(Platform::Command::StartPressed);
    // Prices are asked for on each START, even without a profile, in which case the session id is
    // empty.
    CrossPlatformIAP::askForPrices(profile ? profile->getServerSessionId() : "");

    if (!profile) {
        const std::string question = translate("You need a profile to start a game. Do you want to create one now?");
        addChild(PopUpDialog::create(translate("CREATE PROFILE"), question, Command::CreateProfile, this, true),
                 Z::Question);
    } else if (!profile->isTutorial()) {
        // The tutorial comes before any ad, and a START that leads to it leaves the ad counter as
        // it was.
        director().pushScene(CCGameVersusGUI::tutorialScene(), Transition::pageTurn(0.6f));
    } else if (isInterstitialDue()) {
        // The way to the map goes on in interstitialClosed. Listening starts before the ad is
        // shown, so that its closing is not missed.
        _interstitial = Advertising::listenToInterstitial(this, [this] { interstitialClosed(); });
        Advertising::showInterstitial();
    } else {
        // Later STARTs of a run count too, though they show no ad. From 0, two STARTs bring the
        // counter to 2, and the first START of the next run shows the ad. The sum is made in 64
        // bits, so that adding one cannot overflow.
        profile->setInterstitialCounter(saturate(std::int64_t{profile->getInterstitialCounter()} + 1));
        goToMap();
    }
}

bool PresentationScene::isInterstitialDue() const {
    // The counter belongs to the profile, so changing profiles can change the answer between
    // onEnter and START.
    const auto profile = CCSharedProfile::getSessionProfile();
    return _firstEntry && profile && profile->getInterstitialCounter() >= kStartsBetweenInterstitials;
}

void PresentationScene::interstitialClosed() {
    // Letting go of the handle makes the menu answer touches again.
    _interstitial.reset();
    if (const auto profile = CCSharedProfile::getSessionProfile()) profile->setInterstitialCounter(0);
    after(0.01f, [this] { goToMap(); });
}

void PresentationScene::goToMap() {
    const auto profile = CCSharedProfile::getSessionProfile();
    // The profile is fetched afresh because interstitialClosed comes here after a delay. Without
    // one, the title screen simply stays.
    if (profile)
        director().pushScene(profile->isInCastleMap() ? routes::castleMap() : routes::worldMap(),
                             Transition::fade(1.5f));
}

// Profiles

void PresentationScene::showProfileSelector() {
    addChild(CCProfileSelector::create(this), Z::Window, Tag::Profiles);
}

void PresentationScene::showProfileEditor() {
    // The delayed call from showMenu and the question after START can both lead here, and the
    // player should get one blank editor.
    if (!getChildByTag<CCProfileEditor>(Tag::Profiles))
        addChild(CCProfileEditor::create("", this), Z::Editor, Tag::Profiles);
}

void PresentationScene::editProfile(const std::string& name) {
    addChild(CCProfileEditor::create(name, this), Z::Editor);
}

void PresentationScene::setDefaultProfile(const std::string& name) {
    profileModified(CCProfile::create(name));
}

void PresentationScene::profileModified(std::shared_ptr<CCProfile> profile) {
    // The profile must be made the default before it is moved into the session, since the pointer
    // is empty afterwards.
    profile->setAsDefault();
    CCSharedProfile::setSessionProfile(std::move(profile));
    if (_menu) _menu->refreshProfileName();
}

void PresentationScene::profileDeleted(std::shared_ptr<CCProfile> profile) {
    const auto playing = CCSharedProfile::getSessionProfile();
    // Names are compared because the deleted profile may be a different object from the one in
    // session.
    if (playing && playing->getProfileName() == profile->getProfileName()) CCSharedProfile::setSessionProfile(nullptr);
    if (_menu) _menu->refreshProfileName();
    // With no profile left the player is led to create one, otherwise to pick from the rest.
    CCSharedProfile::loadProfileList().empty() ? showProfileEditor() : showProfileSelector();
}
