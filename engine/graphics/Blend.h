#pragma once

namespace engine {

/// How a picture is mixed with what lies beneath it. Textures hold their colours multiplied by their alpha.
struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

constexpr Blend kNormalBlend{};
constexpr Blend kAdditiveBlend{Blend::Factor::One, Blend::Factor::One};
constexpr Blend kEraseBlend{Blend::Factor::Zero, Blend::Factor::OneMinusSourceAlpha};

} // namespace engine
