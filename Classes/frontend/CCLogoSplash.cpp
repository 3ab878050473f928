/*
 * Shows the animated logo with a tip, loads sounds behind a progress bar and moves on to the
 * presentation scene. onEnter() starts the music and builds the logo, and the sign's own action
 * sequence calls loadInit() partway through. That creates the bar and starts soundFileStep(),
 * which calls itself frame by frame and finally hands over to gotoNext(). loadMusicFiles() reaches
 * gotoNext() without those steps.
 */
#include "Classes/frontend/CCLogoSplash.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/PresentationScene.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/SoundSwitches.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

enum class Z { Backdrop = -2, Bar = 0, Tip, Quartz, Glass, Sign };

constexpr Color kBackdrop{8, 54, 65};
constexpr float kBarY = 140;
constexpr int kLastLoadStep = 2;
constexpr float kEffectsVolume = 0.7f;
constexpr float kMusicVolume = 0.35f;

// The first entry is the one that getRandomTip() gives to beginners, so a tip for new players has
// to stay in front.
constexpr const char* kTips[] = {
    translatable("Tip: If you touch an open box, you can close it and avoid loss of life - even if is a trap box."),
    translatable("Tip: Remember to upgrade your spells levels in the resting area."),
    translatable("Tip: Visit from time to time the resting area, an attribute upgrade maybe available."),
    translatable("Tip: Use your potions to increase your fight skills in versus mode."),
    translatable("Tip: You can test the spell levels for one combat by seeing an ad."),
};

void preloadMusicUpTo(BackgroundMusic last) {
    // Counts through the enum's values, `last` included, so these must run from zero without gaps.
    for (int music = 0; music <= static_cast<int>(last); ++music)
        SoundUtils::preloadMusic(static_cast<BackgroundMusic>(music));
}

} // namespace

std::string CCLogoSplash::getRandomTip() {
    const auto profile = CCSharedProfile::getSessionProfile();
    // With no session profile, or no stars at this one map point, the player gets the first tip;
    // otherwise the draw is among all of them.
    const bool seasoned = profile && starsOf(profile->worldMapPoints[1][0].state) > 0;
    return translate(kTips[seasoned ? randomBelow(std::size(kTips)) : 0]);
}

std::map<std::string, std::shared_ptr<CCProfile>> CCLogoSplash::loadProfiles() {
    const auto playing = CCSharedProfile::getSessionProfile();
    std::map<std::string, std::shared_ptr<CCProfile>> profilesById;
    for (const std::string& name : CCSharedProfile::loadProfileList()) {
        // The profile in play is reused instead of being created again by name, so changes made
        // through the map reach the live object and not a second copy.
        const auto profile = playing && playing->getProfileName() == name ? playing : CCProfile::create(name);
        // Profiles are keyed by session id, so of two with the same id only the later one in the
        // list remains.
        profilesById[profile->getServerSessionId()] = profile;
    }
    return profilesById;
}

void CCLogoSplash::onEnter() {
    preloadMusicUpTo(BackgroundMusic::Ending);
    // Both switches are off until the stored ones are read, so this comes before the title music
    // is started.
    SoundSwitches::load();
    SoundUtils::startBackgroundMusic(BackgroundMusic::Title, this);
    showLogo();
    showTip();
}

// The parts start on one clock: the sign at once, the backdrop after 0.1 seconds, the glass after
// 0.7 and the quartz after 1.7. A change to one delay shifts it against the others, as they are
// not chained.
void CCLogoSplash::showLogo() {
    _sheet = pictures().loadSheet("logo.plist");
    addChild(ColorLayer::create(kBackdrop, kTransparent), Z::Backdrop)->run(sequence(delay(0.1f), fadeIn(1)));

    auto* glass = addChild(Sprite::create("Logo_cristales_2.png", screenCentre()), Z::Glass);
    glass->setScale(0);
    glass->run(sequence(delay(0.7f), backInOut(scaleTo(1, 0.9f))));

    auto* quartz = addChild(Sprite::create("Logo_cuarzos.png"), Z::Quartz);
    quartz->place(anchor::kBottom, screenCentre() - Vec2{0, glass->getHeight() / 2});
    quartz->setScale(0);
    quartz->setOpacity(kTransparent);
    // Lasts 2.7 seconds in all: 1.7 of waiting and 1 of growing, with the shorter fade inside the
    // growth. The sign's sequence below takes its own pause from this length.
    const Action grow = sequence(delay(1.7f), together(exponentialOut(scaleTo(1, 0.9f)), fadeIn(0.4f)));
    quartz->run(grow);

    auto* sign = addChild(Sprite::create("Logo_cartel_0.png"), Z::Sign);
    sign->setPosition(screenCentre() + Vec2{0, sign->getHeight() / 10});
    sign->setScale(0.5f);
    sign->setOpacity(kTransparent);
    const Action gleam = animate(StaticUtils::createAnimation("Logo_cartel_%d.png", 0.14f));
    // Loading begins while the quartz is still growing: 0.7 seconds of fading plus half of 2.7
    // makes about 2.05. The gleam follows without waiting for the loading, and plays again after a
    // pause of one second.
    sign->run(
        sequence(fadeIn(0.7f), delay(grow.getDuration() / 2), call([this] { loadInit(); }), gleam, delay(1), gleam));
}

void CCLogoSplash::showTip() {
    auto* tip = addChild(
        labels::paragraph(getRandomTip(), 18, screenWidth() - 20, StaticUtils::restTextFontNameForLabel()), Z::Tip);
    tip->setShadowPos({2, -2});
    tip->place(anchor::kBottom, {screenCentre().x, 20});
    tip->setOpacity(kTransparent);
    tip->run(sequence(delay(0.5f), fadeIn(0.3f)));
}

void CCLogoSplash::loadInit() {
    auto* groove = addChild(Sprite::create("barra_loading_fondo.png", {screenCentre().x, kBarY}), Z::Bar);
    // soundFileStep() uses this bar without testing it, so it has to exist before the first step
    // is scheduled below.
    _progressBar = groove->addChild(ProgressBar::create("barra_loading.png"));
    _progressBar->place(anchor::kLeft, {0, groove->getHeight() / 2});

    auto* caption = addChild(BitmapLabel::create(translate("LOADING"), "ventanas.fnt"), Z::Bar);
    caption->setPosition(groove->getPosition() + Vec2{0, groove->getHeight() + 16});

    for (Node* part : std::initializer_list<Node*>{groove, _progressBar, caption}) {
        part->setOpacity(kTransparent);
        part->run(fadeIn(0.6f));
    }
    // The wait equals the fade above, so the first step runs when the bar is fully visible.
    after(0.6f, [this] { soundFileStep(0); });

    audio().setEffectsVolume(kEffectsVolume);
    audio().setMusicVolume(kMusicVolume);
}

// Each step takes a frame of its own, so that the bar is seen to move.
void CCLogoSplash::soundFileStep(int step) {
    if (step == 0) SoundUtils::preloadCommonEffect();
    // The steps 0, 1 and 2 show 0, 50 and 100 percent. The float factor comes first, because step
    // / kLastLoadStep alone would be a whole-number division and give 0 for step 1.
    _progressBar->setPercentage(100.0f * step / kLastLoadStep);
    if (step < kLastLoadStep) {
        after(0, [this, step] { soundFileStep(step + 1); });
    } else {
        // The full bar stays on view for a moment before the scene changes.
        after(0.8f, [this] { gotoNext(); });
    }
}

void CCLogoSplash::loadMusicFiles() {
    preloadMusicUpTo(BackgroundMusic::CastleArrival);
    // The bar is made only in loadInit(), so an earlier call has to do without it.
    if (_progressBar) _progressBar->setPercentage(100);
    stopAllActions();
    after(0.2f, [this] { gotoNext(); });
}

void CCLogoSplash::gotoNext() {
    // The next scene is built only at this point, after the bar has filled, and fades in through
    // white.
    director().replaceScene(PresentationScene::scene(), Transition::fade(0.5f, kWhite));
}
