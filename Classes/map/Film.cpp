/*
 * Holds the picture sheet of a film, and offers pictures that come up from black and four black
 * bars round one of them. The bars are children found by tag, so addBars has to come before
 * openBars.
 */
#include "Classes/map/Film.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Tag { TopBar = 7, BottomBar = 8, LeftBar = 9, RightBar = 10 };

struct Bar {
    Tag tag;
    Size size;
    Vec2 outwards;
};

constexpr Bar kBars[] = {
    {Tag::TopBar, {320, 200}, {0, 1}},
    {Tag::BottomBar, {320, 200}, {0, -1}},
    {Tag::LeftBar, {80, 480}, {-1, 0}},
    {Tag::RightBar, {80, 480}, {1, 0}},
};

constexpr int kBarZ = 5;
constexpr float kDimSeconds = 1.2f;

} // namespace

Film::Film(std::string_view sheet) : _sheet(pictures().loadSheet(sheet)) {}

void Film::freeze() {
    stopAllActions();
    for (Node* child : getChildren()) child->stopAllActions();
}

Sprite* Film::addDawningPicture(std::string_view frame) {
    Sprite* picture = addChild(Sprite::create(frame, screenCentre()));
    picture->setColor(kBlack);
    picture->run(dimmingTo(kWhite));
    return picture;
}

Action Film::dimmingTo(Color color) {
    return tintTo(kDimSeconds, color);
}

// The bars

void Film::addBars(const Node& picture, float overlap) {
    for (const auto& [tag, size, outwards] : kBars) {
        // For a picture 280 by 180 and the top bar of 320 by 200, the offset is (180 + 200) / 2 =
        // 190 upwards, so the bar's lower edge meets the picture's top edge, 90 above the centre.
        // An overlap of 1 gives 189.
        const Vec2 offset = (picture.getContentSize() + size).at(outwards / 2) - outwards * overlap;
        Node* bar = addChild(ColorLayer::create(kBlack), kBarZ, tag);
        bar->setContentSize(size);
        bar->setPosition(picture.getPosition() + offset - size.centre());
    }
}

void Film::openBars(float wait, float seconds) {
    // The top bar's y is its lower edge, so this way takes it just off the screen. The other bars
    // go equally far.
    const float way = screenHeight() - getChildByTag(Tag::TopBar)->getY();
    for (const Bar& bar : kBars) {
        getChildByTag(bar.tag)->run(sequence(delay(wait), moveBy(seconds, bar.outwards * way)));
    }
}

void Film::removeBars() {
    for (const Bar& bar : kBars) removeChildByTag(bar.tag);
}
