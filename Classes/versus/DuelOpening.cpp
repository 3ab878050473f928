/*
 * Presents the two fighters before a duel through timed moves that all start at the same moment,
 * each with its own leading delay. The constructor loads the pictures; play picks the adventure or
 * the free presentation, which adds its pieces as children and answers the second at which the
 * veil lifts. No piece waits for another to finish, so they meet by their numbers alone, and a
 * change to one cue has to be carried to those that go with it. After the fade the caller is
 * called back and the layer removes itself.
 */
#include "Classes/versus/DuelOpening.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Fonts.h"

using namespace engine;

namespace {

// The exclamation is added to the hero's sprite, so its value orders it within that sprite and not
// against the banners.
enum class Z { Exclamation = -1, Banner = 0, Name = 1, Portrait = 2, Hero = 3, Sign = 4 };

constexpr int kVeilOpacity = 140;
constexpr int kNameOpacity = 200;
constexpr Color kPlayerNameColor{106, 193, 181};
constexpr Color kEnemyNameColor{237, 109, 15};

constexpr std::string_view kBlueBanner = "pantalla_duelo_azul.png";
constexpr std::string_view kRedBanner = "pantalla_duelo_rojo.png";
constexpr Rect kBannerInsets{1, 70, 2, 6};

constexpr std::string_view kNameFont = "presentacion_versus.fnt";
constexpr std::string_view kStartledHero = "Reradu_fight_aventura.png";
constexpr std::string_view kExclamation = "Reradu_fight_aventura_admiracion.png";
constexpr std::string_view kVersusSign = "vs_duelo.png";
constexpr std::string_view kReadySign = "duelo_ready.png";
constexpr std::string_view kGoSign = "duelo_go.png";

// The hero's whole turn in presentStartledHero: 0.4 waiting + 1 in + 4.4 resting + 1 out. If those
// change, this has to follow, or READY no longer comes as he leaves.
constexpr float kHeroSeconds = 6.8f;

Action sweepTo(Vec2 place) {
    return exponentialInOut(moveTo(1.2f, place));
}

std::string nameOf(const Ficha& sheet) {
    return Ficha::avatarNameString(sheet.getType(), sheet.isShadow());
}

std::string portraitOf(const Ficha& sheet) {
    return Ficha::avatarDuelPresentationNameSpriteFile(sheet.getType(), sheet.isShadow());
}

Action springInAndOut(float wait, Vec2 rest, float stay, Vec2 away) {
    return sequence(delay(wait), backOut(moveTo(1, rest)), delay(stay), backIn(moveTo(1, away)));
}

/// The pictures that the presentation of this duel shows.
std::vector<Frame> picturesFor(const DuelSetup& setup) {
    std::vector<std::string> names{std::string(kRedBanner), std::string(kVersusSign), std::string(kReadySign),
                                   std::string(kGoSign), portraitOf(*setup.enemy)};
    if (setup.isAdventure()) {
        names.insert(names.end(), {std::string(kStartledHero), std::string(kExclamation)});
    } else {
        names.insert(names.end(), {std::string(kBlueBanner), portraitOf(*setup.player)});
    }
    std::vector<Frame> pictures;
    for (const std::string& name : names) {
        // An empty name or a frame that is not found is left out, so there may be fewer pictures
        // than names.
        if (Frame frame = name.empty() ? nullptr : engine::pictures().getFrame(name)) pictures.push_back(frame);
    }
    return pictures;
}

} // namespace

DuelOpening::DuelOpening(const DuelSetup& setup)
    : ColorLayer(kBlack, kVeilOpacity),
      _sheets(pictures().loadSheets({"versus_selector_v2.plist", "portraits.plist"})),
      _pictures(picturesFor(setup)),
      _nameFont(fonts().getBitmapFont(kNameFont)),
      _banner{screenWidth() * 7 / 6, Sprite::create(kBlueBanner)->getHeight()} {}

Rect DuelOpening::getBlueBanner() const {
    return {0, screenCentre().y + 30, screenWidth(), _banner.height};
}

// The top lies 15 above the centre of the screen and the blue banner's bottom 30 above it, which
// leaves a gap of 15.
Rect DuelOpening::getRedBanner() const {
    return {0, screenCentre().y + 15 - _banner.height, screenWidth(), _banner.height};
}

void DuelOpening::play(const DuelSetup& setup, std::function<void()> whenOver) {
    // Raised at once, since the scene asks hasStarted before it plays the opening.
    _started = true;
    const float seconds =
        setup.isAdventure() ? presentationAnimationAdventureMode(setup) : presentationAnimation(setup);
    // The callback comes before the removal, so it runs while this layer is still on the stage.
    run(sequence(delay(seconds), fadeTo(0.4f, kTransparent), call(std::move(whenOver)), removeSelf()));
}

// The two presentations. Each answers when the veil starts to lift.

float DuelOpening::presentationAnimationAdventureMode(const DuelSetup& setup) {
    // Whoever fights in the castle, it is Ziroru who has taken them over.
    const std::string name =
        setup.isCastleFight() ? Ficha::avatarNameString(Ficha::AvatarType::Ziroru, true) : nameOf(*setup.enemy);
    const float y = screenHeight() * 2 / 3;
    presentStartledHero();
    // The enemy starts at 2.6, after the exclamation has gone at 1.1 + 1.3 = 2.4. The name's entry
    // ends at 2.6 + 1.1 = 3.7, just as the versus sign pops up.
    presentEnemy(*setup.enemy, name, y, {.start = 2.6f, .bannerStay = 2, .nameEntry = 1.1f});
    showVersusSign(anchor::kCentre, {screenCentre().x, y - _banner.height / 2}, 3.7f);
    return countDown(kHeroSeconds);
}

// READY begins at 3.7, GO at 4.7, and the count ends at 5.7. Taking 0.8 off starts the fade at
// 4.9, when GO has just reached its full size.
float DuelOpening::presentationAnimation(const DuelSetup& setup) {
    presentPlayer(*setup.player, getBlueBanner().centre().y);
    presentEnemy(*setup.enemy, nameOf(*setup.enemy), getRedBanner().centre().y,
                 {.start = 0, .bannerStay = 1.5f, .nameEntry = 1.2f});
    showVersusSign(anchor::kBottom, screenCentre(), 1.2f);
    // GO is cut short.
    return countDown(3.7f) - 0.8f;
}

void DuelOpening::presentStartledHero() {
    auto* hero = addChild(Sprite::create(kStartledHero), Z::Hero);
    const Vec2 offstage{-hero->getWidth(), 0};
    hero->place(anchor::kBottomLeft, offstage);
    // The hero rests with a tenth of the width past the left edge: at 300 wide, the move goes from
    // -300 to -30. backOut runs beyond its target before it settles, and that tenth gives it room.
    hero->run(springInAndOut(0.4f, offstage / 10, 4.4f, offstage));

    const Vec2 overHead{hero->getWidth() - 60, hero->getHeight() - 30};
    auto* exclamation = hero->addChild(Sprite::create(kExclamation, overHead), Z::Exclamation);
    exclamation->setVisible(false);
    exclamation->run(sequence(delay(1.1f), show(), delay(1.3f), hide()));
}

void DuelOpening::presentPlayer(const Ficha& player, float y) {
    Node* banner = addBanner(kBlueBanner);
    banner->place(anchor::kLeft, {_banner.width, y});
    // The banner is a sixth wider than the screen, so it still spans it when resting at -20: on a
    // screen of 480 it is 560 long and reaches to 540.
    banner->run(sequence(sweepTo({-20, y}), delay(1.5f), sweepTo({-_banner.width, y})));

    Node* portrait = addPortrait(player, true);
    const float width = portrait->getWidth();
    portrait->place(anchor::kLeft, {-width, y});
    portrait->run(springInAndOut(0.4f, {-width / 4, y}, 1, {screenWidth() + width / 4, y}));

    Node* name = addName(nameOf(player), kPlayerNameColor);
    const float nameY = y - name->getHeight() / 8;
    name->place(anchor::kLeft, {_banner.width, nameY});
    // A rate of 1.01 is all but an even speed, so the name drifts on without a stop, in legs of
    // 1.2 and 2 seconds.
    name->run(sequence(easeIn(moveTo(1.2f, {screenWidth() - name->getWidth() / 2, nameY}), 1.01f),
                       moveTo(2, {-name->getWidth(), nameY})));
}

// Mirrors presentPlayer: banner and name cross from left to right, the portrait from right to
// left. cues.start delays the three alike, which keeps them together when the hero goes first.
void DuelOpening::presentEnemy(const Ficha& enemy, const std::string& text, float y, const Cues& cues) {
    Node* banner = addBanner(kRedBanner);
    banner->place(anchor::kLeft, {-_banner.width, y});
    banner->run(sequence(delay(cues.start), sweepTo({0, y}), delay(cues.bannerStay), sweepTo({screenWidth(), y})));

    Node* portrait = addPortrait(enemy, false);
    const float width = portrait->getWidth();
    portrait->place(anchor::kLeft, {screenWidth() + width, y});
    portrait->run(springInAndOut(cues.start + 0.4f, {screenWidth() - width * 3 / 4, y}, 1, {-width, y}));

    Node* name = addName(text, kEnemyNameColor);
    // Wholly past the left edge: a screen of 480, a banner of 560 and a name of 200 give -280, and
    // the first leg ends halfway, at -140.
    const Vec2 start{screenWidth() - _banner.width - name->getWidth(), y - name->getHeight() / 8};
    name->place(anchor::kLeft, start);
    name->run(sequence(delay(cues.start), easeIn(moveTo(cues.nameEntry, {start.x / 2, start.y}), 1.01f),
                       moveTo(2, {screenWidth(), start.y})));
}

void DuelOpening::showVersusSign(Vec2 anchor, Vec2 position, float wait) {
    auto* sign = addChild(Sprite::create(kVersusSign), Z::Sign);
    sign->place(anchor, position);
    sign->setScale(0);
    sign->run(sequence(delay(wait), scaleTo(0.1f, 1), delay(2), fadeOut(0.4f)));
}

/// Answers when GO will have gone.
float DuelOpening::countDown(float wait) {
    auto* sign = addChild(Sprite::create(kReadySign, screenCentre() + Vec2{0, 40}), Z::Sign);
    const Action beat = sequence(scaleTo(0.2f, 1), delay(0.6f), scaleTo(0.2f, 0));
    // The picture changes between the two beats, while the sign is scaled to 0, so the swap is not
    // seen. A beat lasts 0.2 + 0.6 + 0.2 = 1 second, so a wait of 3.7 makes 5.7.
    const Action count = sequence(delay(wait), beat, call([sign] { sign->setFrame(kGoSign); }), beat);
    sign->setScale(0);
    sign->run(count);
    return count.getDuration();
}

// The pieces of a banner

Node* DuelOpening::addBanner(std::string_view picture) {
    auto* banner = addChild(NineSlice::create(picture, kBannerInsets), Z::Banner);
    banner->setContentSize(_banner);
    return banner;
}

Node* DuelOpening::addName(const std::string& name, Color color) {
    auto* label = addChild(BitmapLabel::create(name, kNameFont), Z::Name);
    // Stretched in height alone, to 15 more than the banner: a banner of 120 and a label of 45
    // give 135 / 45 = 3.
    label->setScaleY((_banner.height + 15) / label->getHeight());
    label->setColor(color);
    label->setOpacity(kNameOpacity);
    return label;
}

Node* DuelOpening::addPortrait(const Ficha& sheet, bool mirrored) {
    auto* portrait = addChild(Sprite::create(portraitOf(sheet)), Z::Portrait);
    portrait->setFlippedX(mirrored);
    return portrait;
}
