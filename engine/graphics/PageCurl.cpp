#include "engine/graphics/PageCurl.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float kRollRadius = 34;
constexpr int kRollBands = 20;
constexpr float kFirstLeanDegrees = 38;
constexpr float kLastLeanDegrees = 6;
constexpr float kBeyondThePage = 2000;

constexpr Color kPaper{255, 244, 218};
constexpr int kPaperOpacity = 232; // The print shows faintly through the back.
constexpr float kLightOnTheRim = 0.62f;
constexpr float kShadowWidth = 46;
constexpr float kShadowOpacity = 130;
constexpr float kEdgeShadowOpacity = 14;
constexpr int kEdgeShadowLayers = 5;

using Outline = std::vector<Vec2>;

/// A page wrapped half-way round a roll that lies across it. A point's `depth` is how far it lies, on the flat page,
/// past the line where the roll touches it.
class Curl {
public:
    Curl(DrawList& list, float progress) : _list(list), _size(list.getArea()) {
        const float lean = toRadians(std::lerp(kFirstLeanDegrees, kLastLeanDegrees, progress));
        _across = {std::cos(lean), -std::sin(lean)};
        const float firstCorner = _size.width * _across.x;
        const float lastCorner = _size.height * _across.y;
        _line = std::lerp(firstCorner, lastCorner - kRollRadius - kShadowWidth, progress);
        _shadowStrength = std::min(1.0f, (firstCorner - _line) / (kRollRadius * 2));
    }

    // From the bottom up: each band of the page lies above those before it.
    void draw(const std::shared_ptr<Texture>& page) const {
        drawShadowBeyondRoll();
        drawBand(page, -kBeyondThePage, 0);
        for (int band = 0; band < kRollBands / 2; ++band) drawBand(page, depthOfBand(band), depthOfBand(band + 1));
        drawShadowUnderFlap();
        for (int band = kRollBands / 2; band <= kRollBands; ++band) {
            const float end = band < kRollBands ? depthOfBand(band + 1) : kBeyondThePage;
            drawBand(page, depthOfBand(band), end);
            drawBand(nullptr, depthOfBand(band), end, kPaper, kPaperOpacity);
        }
    }

private:
    static float depthOfBand(int band) { return kPi * kRollRadius * band / kRollBands; }
    static float angleAt(float depth) { return std::clamp(depth / kRollRadius, 0.0f, kPi); }

    float depthOf(Vec2 point) const { return point.x * _across.x + point.y * _across.y - _line; }

    Vec2 curled(Vec2 point) const {
        const float depth = depthOf(point);
        if (depth <= 0) return point;
        const float foldedBack = std::max(0.0f, depth - kPi * kRollRadius);
        return point + _across * (kRollRadius * std::sin(angleAt(depth)) - foldedBack - depth);
    }

    /// The part of an outline on one side of a depth: the deeper one for a `side` of 1, the other for -1.
    Outline cut(const Outline& outline, float depth, float side) const {
        Outline kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 to = outline[(i + 1) % outline.size()];
            const float fromInside = (depthOf(from) - depth) * side;
            const float toInside = (depthOf(to) - depth) * side;
            if (fromInside >= 0) kept.push_back(from);
            if (fromInside * toInside < 0) kept.push_back(from + (to - from) * (fromInside / (fromInside - toInside)));
        }
        return kept;
    }

    /// Draws the page between two depths, grown by `margin`, with the vertex that `shade` gives for each corner.
    template <class Shade>
    void drawBetween(const std::shared_ptr<Texture>& texture, float from, float to, float margin, Shade shade) const {
        const Vec2 far{_size.width + margin, _size.height + margin};
        const Outline page{{-margin, -margin}, {far.x, -margin}, far, {-margin, far.y}};
        std::vector<DrawList::Vertex> corners;
        for (const Vec2 point : cut(cut(page, from, 1), to, -1)) corners.push_back(shade(point));
        _list.drawPolygon(texture, corners);
    }

    void drawBand(const std::shared_ptr<Texture>& texture, float from, float to, Color color = kWhite,
                  int opacity = kOpaque) const {
        drawBetween(texture, from, to, 0, [&](Vec2 point) {
            const float light = std::lerp(kLightOnTheRim, 1.0f, std::abs(std::cos(angleAt(depthOf(point)))));
            const auto lit = [light](int channel) -> std::uint8_t { return channel * light; };
            return DrawList::Vertex{curled(point),
                                    premultiply({lit(color.r), lit(color.g), lit(color.b)}, opacity),
                                    {point.x / _size.width, 1 - point.y / _size.height}};
        });
    }

    void drawShadowBeyondRoll() const {
        const float reach = kRollRadius + kShadowWidth;
        drawBetween(nullptr, 0, reach, 0, [&](Vec2 point) {
            const float nearness = std::clamp(1 - depthOf(point) / reach, 0.0f, 1.0f);
            return DrawList::Vertex{point, premultiply(kBlack, kShadowOpacity * _shadowStrength * nearness)};
        });
    }

    // Faint copies of the flap, each a little larger, add up to a soft edge.
    void drawShadowUnderFlap() const {
        const Rgba shadow = premultiply(kBlack, kEdgeShadowOpacity);
        for (int layer = 1; layer <= kEdgeShadowLayers; ++layer) {
            drawBetween(nullptr, depthOfBand(kRollBands), kBeyondThePage, layer * 1.5f, [&](Vec2 point) {
                return DrawList::Vertex{curled(point), shadow};
            });
        }
    }

    DrawList& _list;
    Size _size;
    Vec2 _across; ///< The direction in which depth grows.
    float _line;
    float _shadowStrength;
};

} // namespace

void drawCurledPage(DrawList& list, const std::shared_ptr<Texture>& page, float progress) {
    Curl(list, progress).draw(page);
}

} // namespace engine
