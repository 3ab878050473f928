/*
 * Sends a cloud across its area in an endless chain, each crossing ending with the call that plans
 * the next. A plan takes a random point, lays a line through it at the wind's slope, finds where
 * that line leaves the bounds, and swaps the two ends if they would carry the cloud against the
 * wind.
 */
#include "Classes/ui/CCDecorationCloud.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/graphics/Pictures.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShadowZ = -2;
constexpr Vec2 kShadowPosition{0, -30};
constexpr int kCrossingTag = 1;
constexpr int kMostExtraSeconds = 49;

} // namespace

CCDecorationCloud::CCDecorationCloud(float angle, float speedFactor, Size area)
    : _sheet(pictures().loadSheet("spare_scenery.plist")), _angle(angle), _speedFactor(speedFactor) {
    setFrame("nube.png");
    addChild(Sprite::create("nube_sombra.png", kShadowPosition), kShadowZ);
    _area = area + getContentSize();
    calcNewRepos();
}

void CCDecorationCloud::calcNewRepos() {
    setScale(static_cast<float>(randomBetween(5, 14)) / 10);
    const float slope = std::tan(toRadians(_angle));
    _angle = std::fmod(std::trunc(_angle), 360.0f);

    auto [start, end] = findEnds(randomPointIn(Rect::of(_area)), slope);
    if (runsAgainstWind(start, end)) std::swap(start, end);

    // The pace is set per height of the enlarged area: with a factor of 20, 10 extra seconds, a
    // height of 400 and a line of 600, the crossing takes 30 * 600 / 400 = 45 seconds.
    const float secondsPerHeight = _speedFactor + static_cast<float>(randomBetween(0, kMostExtraSeconds));
    const Action crossing = moveTo(secondsPerHeight * distance(start, end) / _area.height, end);
    const Action rest = delay(static_cast<float>(randomBetween(0, 1)));
    setPosition(start);
    // A call in the middle of a crossing replaces it; two moves at once would fight over the
    // position.
    stopActionByTag(kCrossingTag);
    run(sequence(rest, crossing, call(this, &CCDecorationCloud::calcNewRepos)), kCrossingTag);
}

Vec2 CCDecorationCloud::calculaPuntoDadoUnX(float x, Vec2 point, float slope) {
    return {x, (x - point.x) * slope + point.y};
}

Vec2 CCDecorationCloud::calculaPuntoDadoUnY(float y, Vec2 point, float slope) {
    return {(y - point.y) / slope + point.x, y};
}

std::pair<Vec2, Vec2> CCDecorationCloud::findEnds(Vec2 point, float slope) const {
    // The line leaves through a side, unless it has met the top or the bottom before.
    const auto endTowards = [&](float sideX) {
        const Vec2 side = calculaPuntoDadoUnX(sideX, point, slope);
        const float y = std::clamp(side.y, -getHeight(), _area.height);
        // With slope 1 through (100, 100), a cloud of 50 by 30 and an area of 500 by 300, the left
        // side gives y = -50, which is clamped to -30, so the line ends at (-30, -30). A level
        // line keeps its y and takes the first branch, which avoids dividing by a slope of 0.
        return y == side.y ? side : calculaPuntoDadoUnY(y, point, slope);
    };
    return {endTowards(-getWidth()), endTowards(_area.width)};
}

bool CCDecorationCloud::runsAgainstWind(Vec2 start, Vec2 end) const {
    // Rounding makes a line at 180 degrees count as level although its computed slope is not
    // exactly 0. Height cannot tell the direction then, so left and right decide.
    if (std::round(start.y) == std::round(end.y)) {
        const bool blowsLeft = _angle >= 90 && _angle <= 270;
        return blowsLeft == (start.x < end.x);
    }
    const bool blowsUp = _angle >= 0 && _angle <= 180;
    return blowsUp == (start.y > end.y);
}
