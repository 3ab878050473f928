#pragma once

#include "Classes/core/ContentType.h"
#include "Classes/core/Difficulty.h"
#include "engine/base/Geometry.h"

#include <array>
#include <functional>

class BoxPit;
class CCBoxContent;
struct LevelDefinition;

/// The specials and traps that a level still has to deal, each kind spread evenly over the play.
class SpecialPools {
public:
    SpecialPools() = default;
    explicit SpecialPools(const LevelDefinition& definition);

    /// What the next box holds. Of the kinds that are due the lowest comes first, and waits while it crowds the pit.
    ContentType pick(const std::function<int(ContentType)>& countInPit);
    void giveBack(ContentType kind) { ++poolOf(kind).remaining; }
    void drain(ContentType kind) { poolOf(kind).remaining = 0; }

private:
    struct Pool {
        int timesPassedOver = 0;
        float dueAfter = 0;
        int remaining = 0;
    };

    Pool& poolOf(ContentType kind) { return _pools[static_cast<int>(kind)]; }

    std::array<Pool, kContentTypeCount> _pools{};
};

/// Decides when a level's boxes fall and what they hold. They come in rounds: when few are left, and also when the
/// player dawdles.
class BoxRounds {
public:
    /// Makes the content of a box of that kind, or answers null when no box should fall.
    using Packer = std::function<CCBoxContent*(ContentType)>;

    BoxRounds(BoxPit& pit, const LevelDefinition& definition, Difficulty difficulty, Packer packer);

    /// Once a frame while the level is being played.
    void update(float seconds);
    /// For another try. A round under way goes on.
    void restart(const LevelDefinition& definition, Difficulty difficulty);
    void stopDealingClocks();
    /// Whether new boxes fall with their contents showing.
    void setXRay(bool on) { _xRay = on; }
    int countInPit(ContentType kind) const;

private:
    void follow(const LevelDefinition& definition, Difficulty difficulty);
    bool isRoundDue() const;
    /// Drops the round's next box.
    void roundOfBoxes();
    void createBoxAtPosition(engine::Vec2 place, ContentType kind);

    BoxPit& _pit;
    Packer _packer;
    SpecialPools _pools;

    int _framesPerBox = 0;
    int _boxesPerRound = 0;
    int _roundThreshold = 0; ///< A round is due with no more ingredients than this in the pit.
    float _patience = 0;     ///< Idle seconds after which a round falls anyway.
    bool _hasTrap = false;

    int _pendingFrames = 0;
    float _idleSeconds = 0;
    bool _xRay = false;
};
