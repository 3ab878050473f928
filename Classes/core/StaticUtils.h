#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "platform/Platform.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class b2Body;
class b2World;

namespace engine {
class Label;
class RenderTexture;
class Sprite;
} // namespace engine

/// The small helpers that every screen shares.
class StaticUtils {
public:
    enum class BMPFontType { Window, Combo, Presentation };

    StaticUtils() = delete;

    // The platform part
    static void sendCommand(Platform::Command command) { Platform::current().sendCommand(command); }
    static int getInfo(Platform::Info info) { return Platform::current().getInfo(info); }
    static std::string getAppVersion() { return Platform::current().appVersionCode(); }
    /// The highest usable y: the top of the screen, or the underside of a band that covers it.
    static int getTopEdge();

    // Numbered frames, named by a pattern with one "%d". An animation ends at the first frame that is missing.
    static engine::Animation createAnimation(std::string_view pattern, float secondsPerFrame);
    static engine::Animation createAnimation(std::string_view pattern, int first, int last, float secondsPerFrame);
    /// Null when no loaded sheet has it.
    static engine::Frame getSpriteFrame(std::string_view pattern, int index);

    /// Whether the touch lies strictly inside the node, grown by `margin`. With `useScale` the box is scaled by the
    /// node's vertical scale once more. Visibility is the caller's to check.
    static bool isBeenTouched(const engine::Node* node, const engine::Touch& touch, float margin = 0,
                              bool useScale = true);

    static constexpr int experienceGoldPricePerPoint() { return 4; }

    // Fonts
    static constexpr const char* achievmentsFontName() { return kStoryFont; }
    static constexpr const char* agenteTextFontName() { return kStoryFont; }
    static constexpr const char* agenteTextFontNameForLabel() { return kStoryFont; }
    static constexpr const char* agenteTitleFontName() { return kMarkerFont; }
    static constexpr const char* getMarkerFeltForLabel() { return kMarkerFont; }
    static constexpr const char* popupHeaderFontName() { return kMarkerFont; }
    static constexpr const char* popupHeaderFontNameForLabel() { return kMarkerFont; }
    static constexpr const char* popupTitleLabel() { return "fonts/CarterOne.ttf"; }
    static constexpr const char* restTextFontName() { return kMarkerFont; }
    static constexpr const char* restTextFontNameForLabel() { return "fonts/LakkiReddy-Regular.ttf"; }
    /// The full path of a bitmap font; empty when the pack lacks it.
    static std::string getBMPFont(BMPFontType type);

    // Strings
    /// Empty pieces are kept, except after a trailing separator.
    static std::vector<std::string> split(std::string_view text, char separator);
    static std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& pieces);
    /// Changes the ASCII letters only.
    static std::string toUpperCase(std::string_view text);
    /// Takes the accents off the lower-case vowels.
    static std::string truncate(std::string_view text);

    // Nodes
    /// The straight-line distance, despite the name.
    static float manhattanDistance(engine::Vec2 a, engine::Vec2 b) { return engine::distance(a, b); }
    /// Shows or hides every descendant, but not the node itself.
    static void setCascadeVisibility(engine::Node* node, bool visible);
    static void changeVisibilityNodesArray(std::span<engine::Node* const> nodes, bool visible);
    /// Lets a signed number float off the node: up for a gain, down otherwise.
    static void makeAddAnimation(float seconds, engine::Node* node, engine::Color color, std::string_view font,
                                 float fontSize, int value);
    /// The same, in the label's own font and colour.
    static void makeAddAnimation(float seconds, engine::Label* label, int value);
    /// An outline of the sprite, `size` points wide, placed to lie behind it.
    static engine::RenderTexture* createStroke(engine::Sprite* sprite, int size, engine::Color color, int opacity);

    /// Whether a fixture of any other body overlaps one of this body's.
    static bool testOverlap(const b2World& world, b2Body& body);

private:
    class CheckOverlapCallback;

    static constexpr const char* kMarkerFont = "fonts/Marker Felt.ttf";
    static constexpr const char* kStoryFont = "Risque-Regular.ttf";
};
