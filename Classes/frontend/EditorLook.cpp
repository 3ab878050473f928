#include "Classes/frontend/EditorLook.h"

#include "Classes/core/Text.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace editorLook {
namespace {

enum class Z { Wing = -1, Marker = 1 };

constexpr int kMarkerTag = 43;
constexpr float kFlourishSeconds = 1.8f;
constexpr float kWingInset = 20;
constexpr float kWingFlight = 20;

/// `side` is -1 for the left wing and 1 for the right.
void addWing(Node& emblem, float side) {
    const Vec2 place = emblem.getCentre() + Vec2{side * (emblem.getWidth() / 2 - kWingInset), 0};
    Sprite* wing = emblem.addChild(Sprite::create("Level_up_ala.png", place), Z::Wing);
    wing->setFlippedX(side > 0);
    wing->setOpacity(kTransparent);
    wing->run(sequence(fadeIn(0.2f), delay(0.8f), fadeOut(0.2f)));
    wing->run(moveBy(1.2f, Vec2{side, 1} * kWingFlight));
}

Node* wingedEmblem(std::string_view picture) {
    Node* emblem = Sprite::create(picture);
    emblem->setOpacity(kTransparent);
    emblem->setScale(0.5f);
    emblem->run(sequence(fadeIn(0.3f), delay(0.5f), fadeOut(1)));
    emblem->run(sequence(scaleTo(kFlourishSeconds, 4), removeSelf()));
    addWing(*emblem, -1);
    addWing(*emblem, 1);
    return emblem;
}

} // namespace

void arrangeRow(std::initializer_list<Node*> nodes, Vec2 centre, float gap) {
    float width = -gap;
    for (const Node* node : nodes) width += node->getWidth() + gap;

    float left = centre.x - width / 2;
    for (Node* node : nodes) {
        node->setPosition({left + node->getWidth() / 2, centre.y});
        left += node->getWidth() + gap;
    }
}

IncrementableScore* captionedCounter(std::string_view caption, int value, float size) {
    return IncrementableScore::create(value, format("%s: %%d", caption), labels::kUsualFont, size);
}

void countTo(IncrementableScore& counter, int value) {
    counter.addScoreVariation(value - counter.getValue());
}

Node* powerPointIcon() {
    return Sprite::create("icono_puntos_de_poder.png");
}

Node* coinIcon() {
    return Sprite::create("moneda_precio.png");
}

Node* hollowAround(Size picture) {
    Node* hollow = NineSlice::create("hueco_item_inventario.png", {10, 10, 10, 10});
    hollow->setContentSize(picture + Size{6, 6});
    return hollow;
}

Node* upgradeMarker() {
    return Sprite::create("Lup_icon.png");
}

void showUpgradeMarker(Node& node, bool shown) {
    if (!shown) return node.removeChildByTag(kMarkerTag);
    if (node.getChildByTag(kMarkerTag)) return;

    Node* marker = node.addChild(upgradeMarker(), Z::Marker, kMarkerTag);
    marker->setPosition({node.getWidth() - 2, node.getHeight() - 2});
    const Vec2 bob{0, marker->getHeight() / 3};
    marker->run(forever(sequence(moveBy(0.3f, bob), moveBy(0.2f, -bob), delay(0.1f))));
}

Node* levelUpFlourish() {
    return wingedEmblem("Level_up_letras.png");
}

Node* spellLevelUpFlourish() {
    Node* book = wingedEmblem("Level_up_libro.png");
    book->setCascadeOpacity(true);
    book->addChild(Sprite::create("Level_up_flecha.png", book->getCentre()))->run(moveBy(kFlourishSeconds, {0, 60}));
    return book;
}

} // namespace editorLook
