/*
 * Plays the ending as one timetable. The constructor sets up the scenes as far as the final
 * picture, and their nodes carry delays counted from the start, so the scenes keep together only
 * through the constants of the storyboard. The closing pictures are the exception: they are made
 * when the view has risen, and their times count from then. The castle, the gallery and the storm
 * remove themselves; the final picture stays and is handed to _onEnd.
 */
#include "Classes/map/EndFilm.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Entrances.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { Friends = 1, Flash = 2, FinalPicture = 3 };
enum class TowerZ { ClearSky = 1, Tower = 2 };
enum class ClosingZ { Sign = 6, Bird = 7 };

/// A ray that breaks out of the castle. It trembles about its root.
struct Ray {
    const char* frame;
    // The root is given in fractions of the ray and serves as its anchor, so the ray grows and
    // shrinks about it.
    Vec2 root;
    Vec2 inPicture; ///< With `byOwnSize`, where the root lies: fractions of the picture plus fractions of the ray.
    Vec2 byOwnSize;
    float moment;
};

// For the second ray, in a picture 180 high, the root lies 77 points plus half the ray's height
// up, and 0.87 of the ray's width across. The ray's lower left corner is thus at (0, 77).
constexpr Ray kRays[] = {
    {"Final_0_luz_1.png", {0.9f, 0.86f}, {0, 0}, {0.9f, 0.86f}, 3.83f},
    {"Final_0_luz_2.png", {0.87f, 0.5f}, {0, 77.0f / 180}, {0.87f, 0.5f}, 0.71f},
    {"Final_0_luz_3.png", {0.55f, 0.114f}, {124.0f / 280, 1}, {-0.55f, -0.886f}, 3.81f},
    {"Final_0_luz_4.png", {0.64f, 0.06f}, {105.0f / 280, 1}, {-0.36f, -0.94f}, 4.09f},
    {"Final_0_luz_5.png", {0.2f, 0.055f}, {140.0f / 280, 1}, {0.2f, -0.945f}, 0.31f},
    {"Final_0_luz_6.png", {0.1f, 0.06f}, {1, 1}, {-0.9f, -0.94f}, 1.51f},
    {"Final_0_luz_7.png", {0.08f, 0.95f}, {1, 0}, {-0.92f, 0.95f}, 3.11f},
};

// The storyboard, in seconds from the start
constexpr float kCastleDarkens = 4.69f;
constexpr float kFirstFlash = 5.09f;
constexpr float kEscapeStarts = 5.59f;
constexpr float kEscapeSeconds = 4;
constexpr float kTowerShows = 11.09f;
constexpr float kTowerIsFreed = 13.75f;
constexpr float kSkyClears = 14.85f;
constexpr float kFriendsShow = 18.15f;
constexpr float kFinalPictureShows = 22.75f;
constexpr float kViewRises = 25.15f;

// And from the moment the view has risen
constexpr float kBirdComes = 1.2f;
constexpr float kBirdCries = 2.6f;
constexpr float kDoubtShows = 4;
constexpr float kFilmEnds = 5.5f;

constexpr float kFlashSeconds = 0.5f;
constexpr int kFlickers = 36;

Action tremble(float scale) {
    return forever(sequence(scaleTo(0.01f, scale), scaleTo(0.01f, 1)));
}

Action looping(std::string_view pattern, float secondsPerFrame) {
    return forever(animate(StaticUtils::createAnimation(pattern, secondsPerFrame)));
}

/// It is unseen until `moment`, and lies in its parent's lower-left corner.
Sprite* addFadingIn(Node& parent, std::string_view frame, Id z, float moment, float seconds) {
    Sprite* picture = parent.addChild(Sprite::create(frame), z);
    picture->setPosition(picture->getCentre());
    entrances::fade(picture, moment, seconds);
    return picture;
}

} // namespace

EndFilm::EndFilm(EndCallback onEnd) : Film("animacion_final.plist"), _onEnd(std::move(onEnd)) {
    // The parent is asked for later, because a film under construction has none yet.
    after(0.01f, [this] { SoundUtils::startBackgroundMusic(BackgroundMusic::Discovery, getParent(), false); });
    after(kTowerShows, [this] { SoundUtils::startBackgroundMusic(BackgroundMusic::Ending, getParent()); });
    addCastleLights();
    addEscape();
    addTower();
    addFriends();
    addFinalPicture();
}

void EndFilm::addCastleLights() {
    Sprite* castle = addChild(Sprite::create("Final_0_fondo.png", screenCentre()));
    for (const Ray& ray : kRays) {
        Sprite* light = addFadingIn(*castle, ray.frame, 0, ray.moment, 0.1f);
        light->place(ray.root, castle->getContentSize().at(ray.inPicture) + light->getContentSize().at(ray.byOwnSize));
        light->run(tremble(1.1f));
    }
    castle->run(tremble(1.05f));
    // The castle is black at 5.09, as the first flash begins, and gone at 5.49, just before the
    // flash is full.
    castle->run(sequence(delay(kCastleDarkens), tintTo(0.4f, kBlack), tintTo(0.4f, kWhite), removeSelf()));
    addBars(*castle, 1);
    addWhiteFlashes(castle->getContentSize());
}

/// One flash begins the escape and another ends it.
void EndFilm::addWhiteFlashes(Size size) {
    Node* flash = addChild(ColorLayer::create(kWhite, kTransparent), Z::Flash);
    flash->setContentSize(size);
    flash->setPosition(screenCentre() - size.centre());
    // White is full at 5.59, when the gallery comes in, and again at 9.59, when it is removed. The
    // last fade ends at 11.09, the moment the tower shows. Moving one of these times means moving
    // the others.
    flash->run(sequence(delay(kFirstFlash), fadeIn(kFlashSeconds), fadeOut(kFlashSeconds),
                        delay(kEscapeSeconds - 2 * kFlashSeconds), fadeIn(kFlashSeconds), delay(0.5f), fadeOut(1)));
}

void EndFilm::addEscape() {
    Sprite* gallery = addFadingIn(*this, "Final_1_fondo_0.png", 0, kEscapeStarts, kFlashSeconds);
    gallery->setPosition(screenCentre());
    gallery->setCascadeOpacity(true);
    gallery->run(looping("Final_1_fondo_%d.png", 0.1f));
    gallery->run(sequence(delay(kEscapeStarts + kEscapeSeconds), removeSelf()));

    Sprite* hero = addFadingIn(*gallery, "Final_1_reradu_0.png", 0, kEscapeStarts, kFlashSeconds);
    hero->setX(hero->getX() + 20);
    hero->run(looping("Final_1_reradu_%d.png", 0.1f));
    // He starts 20 points to the right of his resting place in the corner, and drifts back those
    // 20 points during the four seconds of the escape.
    hero->run(sequence(delay(kEscapeStarts), moveTo(kEscapeSeconds, hero->getCentre())));
}

void EndFilm::addTower() {
    Sprite* storm = addFadingIn(*this, "Final_2_fondo_1.png", 0, kTowerShows, 0.3f);
    storm->setPosition(screenCentre());
    // The storm goes once the friends have taken their second to fade in over it.
    storm->run(sequence(delay(kFriendsShow + 1), removeSelf()));
    addFadingIn(*storm, "Final_2_fondo_2.png", TowerZ::ClearSky, kSkyClears, 2);
    addFadingIn(*storm, "Final_2_torre_1.png", TowerZ::Tower, kTowerIsFreed, 0.1f);

    Sprite* darkTower = addFadingIn(*storm, "Final_2_torre_2.png", TowerZ::Tower, kTowerShows, 0.3f);
    // The two towers swap in the same tenth of a second.
    darkTower->run(sequence(delay(kTowerIsFreed), fadeOut(0.1f)));
    Sprite* lights = addFadingIn(*darkTower, "Final_2_luces.png", 0, kTowerShows, 0.5f);
    const Action flicker = sequence(fadeOut(0.01f), fadeIn(0.05f));
    // Each flicker lasts 0.06 seconds, so 36 of them take 2.16. Starting at 11.59 they end at
    // 13.75, as the tower is freed.
    lights->run(sequence(delay(kTowerShows + 0.5f), repeat(kFlickers, flicker), fadeOut(1)));
}

void EndFilm::addFriends() {
    Sprite* friends = addFadingIn(*this, "Final_3.png", Z::Friends, kFriendsShow, 1);
    friends->setPosition(screenCentre());
    // They are gone at 22.65, a tenth of a second before the final picture begins to show.
    friends->run(sequence(delay(kFriendsShow + 4), fadeOut(0.5f)));
}

/// It is taller than the screen. The view rises to its top, and leaves the hero and the wall behind.
void EndFilm::addFinalPicture() {
    // The bars lie above the final picture and would cover parts of it.
    after(kFinalPictureShows, [this] { removeBars(); });
    Sprite* land = addFadingIn(*this, "Final_4_fondo.png", Z::FinalPicture, kFinalPictureShows, 2);
    land->place(anchor::kBottom, {screenWidth() / 2, 0});
    // On a screen 480 high, a land of 700 moves down by 220, which brings its top edge to the top
    // of the screen.
    land->run(sequence(delay(kViewRises), moveBy(3, {0, screenHeight() - land->getHeight()}),
                       callWithNode([this](Node& picture) { addClosingPictures(picture); })));

    Sprite* wall = addFadingIn(*land, "Final_4_pared.png", 0, kFinalPictureShows, 0.7f);
    wall->place(anchor::kBottomRight, {land->getWidth(), 0});
    wall->run(sequence(delay(kViewRises), moveBy(1, {wall->getWidth(), 0})));

    Sprite* hero = addFadingIn(*land, "Final_4_reradu.png", 0, kFinalPictureShows, 0.7f);
    hero->place(anchor::kBottomRight, {land->getWidth() * 4 / 5, 0});
    hero->run(sequence(delay(kViewRises), moveBy(1, {0, -hero->getHeight()})));
}

/// The end, until a dark bird flies past and puts it in doubt.
void EndFilm::addClosingPictures(Node& finalPicture) {
    // The sign is lettering, so each language names a picture of its own.
    Sprite* sign = finalPicture.addChild(Sprite::create(translate("Final_4_end.png")), ClosingZ::Sign);
    sign->setPosition({screenWidth() / 2, screenHeight() - 30 - sign->getHeight() / 2});
    // Bird and question mark are placed by these bounds, which are read before the sign's entrance
    // is set going.
    const Rect words = sign->getBoundingBox();
    entrances::spring(sign, 0, 1);

    Sprite* bird = finalPicture.addChild(Sprite::create("pajaro_oscuro_final_0.png"), ClosingZ::Bird);
    bird->setScale(0.6f);
    bird->setPosition({-bird->getWidth(), words.y - 40 - bird->getHeight() / 2});
    bird->run(looping("pajaro_oscuro_final_%d.png", 0.08f));
    // The flight ends at 1.2 + 4.8 = 6 seconds, half a second after _onEnd is called. The bird is
    // a child of the picture, so freeze does not stop it.
    bird->run(sequence(delay(kBirdComes), moveTo(4.8f, {screenWidth() + bird->getWidth(), bird->getY()})));
    after(kBirdCries, [] { SoundUtils::playEffect(SoundEffect::Bird); });

    Sprite* doubt = finalPicture.addChild(Sprite::create("Final_4_interrogante.png"), ClosingZ::Sign);
    doubt->setPosition(Vec2{words.right() + 8, words.y} + doubt->getCentre());
    entrances::spring(doubt, kDoubtShows, 1);
    finalPicture.after(kFilmEnds, [this, &finalPicture] { _onEnd(finalPicture); });
}
