/*
 * Plays three pictures one after another. The constructor starts the first, and showHero,
 * showShadow and showMap follow in that order, each called by an action or timer that runs on the
 * picture before. The bars are laid once, in showHero, and stay on the film until showMap slides
 * them away, so the figures of both earlier pictures wait behind them. The last step of the map
 * calls _onEnd.
 */
#include "Classes/map/CastleArrival.h"

#include "Classes/map/Lightning.h"
#include "Classes/ui/Entrances.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { Lightning = 1, Figure = 3 };
enum class Side { Left = -1, Right = 1 };

// The storyboard, in seconds from the start of each picture
constexpr float kHeroComes = lightning::kQuick.getSeconds();
constexpr float kHeroStartles = kHeroComes + 1.5f;
constexpr float kHeroFades = kHeroStartles + 1;
constexpr float kShadowComes = kHeroComes + 1;
constexpr float kShadowFades = kShadowComes + 2;
constexpr float kViewWidens = 2.2f;
constexpr float kWidenSeconds = 2;

Sprite* addLightning(Node& picture, std::string_view frame) {
    return picture.addChild(lightning::create(frame, picture.getCentre(), lightning::kQuick), Z::Lightning);
}

/// The figure rises into the picture's lower corner from beyond that side.
Sprite* addFigure(Node& picture, std::string_view frame, Side side, float wait) {
    Sprite* figure = picture.addChild(Sprite::create(frame), Z::Figure);
    const float edge = side == Side::Left ? 0 : picture.getWidth();
    // The figure's centre starts half its width outside the edge and ends half its width inside.
    // In a picture 280 wide, a figure 100 wide on the right goes from x 330 to 230.
    const float outwards = static_cast<float>(side) * figure->getWidth() / 2;
    figure->setPosition({edge + outwards, figure->getHeight() / 3});
    figure->run(sequence(delay(wait), moveTo(1, {edge - outwards, figure->getHeight() / 2})));
    return figure;
}

} // namespace

CastleArrival::CastleArrival(std::function<void()> onEnd)
    : Film("animacion_entrar_castillo.plist"), _onEnd(std::move(onEnd)) {
    showHero();
}

void CastleArrival::showHero() {
    Sprite* picture = addDawningPicture("Castillo_1_fondo.png");
    addBars(*picture, 0);
    Sprite* flashes = addLightning(*picture, "Castillo_1_fondo_rayos.png");

    Sprite* hero = addFigure(*picture, "Castillo_1_reradu.png", Side::Right, kHeroComes);
    // The mark is a child of the hero, and it darkens with him only because his colour cascades.
    hero->setCascadeColor(true);
    Sprite* mark = hero->addChild(Sprite::create("Castillo_1_admiracion.png"));
    mark->place(anchor::kLeft, hero->getContentSize().at(anchor::kTop));
    entrances::fade(mark, kHeroStartles, 0);

    // The picture's tint does not reach its children, so the hero dims by an action of his own
    // after the same delay.
    hero->run(sequence(delay(kHeroFades), dimmingTo(kBlack)));
    picture->run(sequence(delay(kHeroFades), call([flashes] { flashes->removeFromParent(); }), dimmingTo(kBlack),
                          call(this, &CastleArrival::showShadow)));
}

// The pictures carry the story on, not the figures in them, so that nothing follows once the film is frozen.
void CastleArrival::showShadow() {
    Sprite* picture = addDawningPicture("Castillo_2_fondo.png");
    addLightning(*picture, "Castillo_2_fondo_rayos.png");
    const Action fading = sequence(delay(kShadowFades), dimmingTo(kBlack));
    addFigure(*picture, "Castillo_2_sombra.png", Side::Left, kShadowComes)->run(fading);
    picture->after(fading.getDuration(), [this, picture] { showMap(*picture); });
}

void CastleArrival::showMap(Node& previous) {
    Sprite* map = addDawningPicture("Castillo_3_mapa_cubierto.png");
    // The place of the old picture has to be read before that picture is removed.
    map->place(anchor::kBottomLeft, previous.getBoundingBox().origin());
    previous.removeFromParent();

    openBars(kViewWidens, kWidenSeconds);
    const Action fillScreen =
        together(scaleTo(kWidenSeconds, screenHeight() / map->getHeight()), moveTo(kWidenSeconds, {0, 0}));
    // _onEnd comes 2.2 + 2 + 1 = 5.2 seconds after the map is added.
    map->run(sequence(delay(kViewWidens), fillScreen, delay(1), call(_onEnd)));
}
