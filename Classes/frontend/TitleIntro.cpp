/*
 * Plays the title's opening as a chain of timed stages, in which the end of one calls the next:
 * bird, scroll, name, shine. A stored launch count decides whether the chain starts with the bird
 * or at once with the scroll. Both ways pass through scrollStart, which _scrolled lets run a
 * single time. Clouds, bird and land hang on _scenery and move with it, while the sky and the
 * letters belong to the layer itself and stay put. _onFinished is called from the last stage.
 */
#include "Classes/frontend/TitleIntro.h"

#include "Classes/core/SettingKeys.h"
#include "Classes/core/StaticUtils.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

// The order holds among the children of one parent: Behind serves the sky in the layer, the
// landscape in the scenery and the silhouette under the letters.
enum class Z { Behind = -1, DarkClouds = 1, Cloud = 3, Flash = 10 };

constexpr Color kSky{197, 239, 255};
constexpr float kBirdScale = 0.6f;

// The stored launch count goes from the first value up to the last and stays there.
constexpr int kFirstLaunch = -1;
constexpr int kBirdSeenEnough = 1;

Action play(std::string_view pattern, float secondsPerFrame) {
    return animate(StaticUtils::createAnimation(pattern, secondsPerFrame));
}

// Ends each round at scale 1, so it suits nodes whose resting scale is 1.
Action breathe(float scale) {
    return forever(sequence(scaleTo(1, scale), scaleTo(1, 1)));
}

} // namespace

// Members are initialised in the order of their declaration, so the sheet is loaded before the
// first sprite is made, and the scenery exists before the white clouds are hung on it.
TitleIntro::TitleIntro(std::function<void()> onFinished)
    : _sheet(pictures().loadSheet("presentation.plist")),
      _onFinished(std::move(onFinished)),
      _scenery(addChild(Layer::create())),
      _whiteClouds(_scenery->addChild(Sprite::create("nubes_blancas.png"))) {
    addChild(ColorLayer::create(kSky), Z::Behind);
    _whiteClouds->place(anchor::kTop, screenSize().at(anchor::kTop));

    // With nothing stored this gives -1: the bird plays and 0 is stored. The second launch reads
    // 0, plays it again and stores 1. From the third on it reads 1 and goes straight to the
    // scroll.
    const int launchCount =
        std::clamp(settings().getInt(settingKeys::kLast, kFirstLaunch), kFirstLaunch, kBirdSeenEnough);
    if (launchCount == kBirdSeenEnough) {
        scrollStart();
    } else {
        // Stored before the bird starts, so a launch counts even when the bird's part is cut
        // short.
        settings().setInt(settingKeys::kLast, launchCount + 1);
        startBird();
    }
}

// The bird

void TitleIntro::startBird() {
    auto* cloud = _scenery->addChild(Sprite::create("explosion_oscura_nube_0.png", screenCentre()), Z::Cloud);
    cloud->setScale(kBirdScale);
    cloud->run(forever(sequence(scaleTo(0.4f, kBirdScale + 0.15f, kBirdScale + 0.1f), scaleTo(0.4f, kBirdScale))));

    _bird = _scenery->addChild(Sprite::create("pajaro_0.png"));
    _bird->setScale(kBirdScale);
    _bird->setPosition({-_bird->getWidth() / 2, screenCentre().y});
    _bird->run(forever(play("pajaro_%d.png", 0.08f)));
    // One bob takes 1.25 + 1.25 = 2.5 seconds, as long as the flight to the centre, so its rise
    // and fall cancel out by the time the bird arrives.
    _bird->run(forever(sequence(moveBy(1.25f, {0, 20}), moveBy(1.25f, {0, -20}))));
    _bird->run(sequence(moveTo(2.5f, screenCentre()), call([this, cloud] { pajaroCambia(cloud); })));
}

void TitleIntro::pajaroCambia(Sprite* cloud) {
    const Action burst = play("explosion_oscura_nube_%d.png", 0.08f);
    cloud->run(sequence(burst, removeSelf()));

    // The bird waits until the cloud has burst and 0.7 seconds more before it leaves.
    const Action flight = darkFlight(0.12f, burst.getDuration() + 0.7f, 2.5f);
    _bird->run(flight);
    // The scroll does not wait for the bird to be gone: it begins 2.5 - 1.3 = 1.2 seconds into the
    // move off the screen.
    after(flight.getDuration() - 1.3f, [this] { scrollStart(); });
}

void TitleIntro::pajaroCambiaStep2() {
    // There is no bird when the launch began with the scroll.
    if (!_bird) return;
    auto* puff = _bird->addChild(Sprite::create("explosion_oscura_4.png", _bird->getCentre()));
    const Action burst = animate(StaticUtils::createAnimation("explosion_oscura_%d.png", 4, 5, 0.08f));
    puff->run(together(burst, fadeOut(0.16f)));
    // A timer set by pajaroCambia may ask for the scroll as well. Whichever comes first wins, and
    // the later call does nothing.
    _bird->run(sequence(darkFlight(0.08f, burst.getDuration() + 1, 1.2f), call([this] { scrollStart(); })));
}

/// Turns the bird dark where it is, and answers its way off the screen.
Action TitleIntro::darkFlight(float secondsPerFrame, float wait, float seconds) {
    // Ends the flapping, the bob and any flight under way, including a callback waiting at its
    // end. The caller has to run the answered action, or the bird stays where it is.
    _bird->stopAllActions();
    _bird->run(forever(play("pajaro_oscuro_%d.png", secondsPerFrame)));
    return sequence(delay(wait), moveTo(seconds, {screenWidth() + _bird->getWidth(), _bird->getY()}));
}

// The scroll

void TitleIntro::scrollStart() {
    // A second call would add the clouds and the landscape again.
    if (std::exchange(_scrolled, true)) return;
    // The land's top edge reaches 80 above the clouds' underside, and as it is drawn behind them
    // they cover the seam.
    addLandscape(closeDarkClouds() + 80);
    const Action sink = easeInOut(moveBy(2.5f, {0, _whiteClouds->getHeight() + 16}), 2);
    // At double speed the 0.1 + 2.5 + 0.4 = 3 seconds pass in 1.5, and then the name comes.
    _scenery->run(speed(2, sequence(delay(0.1f), sink, delay(0.4f), call([this] { revealTitle(); }))));
}

/// Answers the y of their underside.
float TitleIntro::closeDarkClouds() {
    auto* left = _scenery->addChild(Sprite::create("nubes_negras_izquierda.png"), Z::DarkClouds);
    auto* right = _scenery->addChild(Sprite::create("nubes_negras_derecha.png"), Z::DarkClouds);
    const float underside = screenHeight() - _whiteClouds->getHeight() - left->getHeight() + 45;
    // Each cloud starts just outside its own edge of the screen and slides in by its own width.
    left->place(anchor::kBottomRight, {0, underside});
    right->place(anchor::kBottomLeft, {screenWidth(), underside});

    // This is not sped up like the scenery: the sink is over after 1.3 seconds, the slide after
    // 2.6.
    const auto slide = [](float by) { return sequence(delay(0.1f), easeInOut(moveBy(2.5f, {by, 0}), 2)); };
    left->run(slide(left->getWidth()));
    right->run(slide(-right->getWidth()));
    return underside;
}

void TitleIntro::addLandscape(float top) {
    auto* landscape = _scenery->addChild(Sprite::create("Fondo_Portada_paisaje.png"), Z::Behind);
    landscape->place(anchor::kTop, {screenCentre().x, top});

    auto* fox = landscape->addChild(Sprite::create("reradu_portada_0.png"));
    fox->place(anchor::kBottomRight, {landscape->getWidth() + 5, -15});
    const Action sway = play("reradu_portada_%d.png", 0.11f);
    // Running the frames forwards and then backwards closes the loop without a jump.
    fox->run(forever(sequence(sway, sway.reversed())));
    fox->run(sequence(delay(0.1f), moveTo(1.1f, {landscape->getWidth(), 0})));
}

// The name

void TitleIntro::revealTitle() {
    // From here on isTitleShown answers true, although the letters are still invisible.
    _letters = addChild(Sprite::create("titulo_letras.png"));
    _letters->setPosition({screenCentre().x, screenHeight() - _letters->getHeight() / 2});
    _letters->setScale(0);
    _letters->setOpacity(kTransparent);
    _letters->run(together(elasticOut(scaleTo(2, 1)), fadeIn(0.3f)));

    _silhouette = _letters->addChild(Sprite::create("titulo_silueta.png"), Z::Behind);
    _silhouette->setPosition(_silhouette->getCentre());
    _silhouette->setOpacity(kTransparent);
    // _onFinished comes after 0.14 + 0.7 = 0.84 seconds, while the letters' two-second spring is
    // still running.
    _silhouette->run(sequence(delay(0.14f), fadeIn(0.7f), call([this] { shine(); }), call(_onFinished)));
}

void TitleIntro::shine() {
    _silhouette->run(breathe(1.01f));
    _letters->run(breathe(1.02f));

    const Action glint = sequence(play("brillo_tilulo_%d.png", 0.09f), removeSelf());
    _letters->addChild(Sprite::create("brillo_tilulo_0.png", {60, _letters->getHeight() - 55}))->run(glint);

    auto* second = _letters->addChild(Sprite::create("brillo_tilulo_0.png", {_letters->getWidth() - 65, 55}));
    second->setScale(1.2f);
    second->setOpacity(kTransparent);
    // Waits for the length of the first glint, so the two follow one another.
    second->run(sequence(delay(glint.getDuration()), fadeIn(0.01f), glint));
}

// The changes of 0.001 seconds are as good as jumps, which leaves three looks of 0.1 seconds each:
// white, a thinner white and black. Step 2 is called before the layer removes itself.
void TitleIntro::brillo_effect_step1() {
    addChild(ColorLayer::create(kWhite), Z::Flash)
        ->run(sequence(delay(0.1f), fadeTo(0.001f, 160), delay(0.1f), tintTo(0.001f, kBlack), delay(0.1f),
                       call([this] { brillo_effect_step2(); }), removeSelf()));
}

void TitleIntro::brillo_effect_step2() {
    auto* wizard = _scenery->addChild(Sprite::create("mago_inicio_0.png"));
    wizard->setScale(0.9f);
    wizard->place(anchor::kBottomRight, {screenWidth(), 0});
    wizard->run(forever(play("mago_inicio_%d.png", 0.2f)));

    auto* flash = addChild(Sprite::create("titulo_destello_0.png"), Z::Flash);
    flash->setAnchor(anchor::kBottomLeft);
    // This ending does not pass through revealTitle, so it has to call _onFinished itself.
    flash->run(sequence(play("titulo_destello_%d.png", 0.1f), delay(0.1f), call(_onFinished)));
}
