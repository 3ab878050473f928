#pragma once

#include "Classes/adventure/PhysicBoxObserver.h"
#include "Classes/core/Entity.h"

#include <string_view>

class CCBoxContent;

namespace engine {
class Sprite;
}

/// A box of the memory game: it opens and closes on its content, vanishes, and in the volcano heats up and bursts.
/// A BoxPit gives it its body and moves it.
class PhysicsBox final : public Entity {
public:
    using Status = PhysicBoxObserver::Status;

    /// Where a box lies among the other children of its scene.
    enum class Depth { Closed = 1, Open = 3, Bird = 4, SprungTrap = 9 };

    /// Closing takes as long.
    static constexpr float kOpeningSeconds = 0.25f;
    /// The world whose boxes heat up, and the seconds that one of them lasts shut.
    static constexpr int kVolcano = 7;
    static constexpr int kShortestHeat = 5;
    static constexpr int kLongestHeat = 9;

    /// `world` is a level's world or a duel's background. The content may be null.
    static PhysicsBox* create(int id, int world, bool noSelfBurst, CCBoxContent* content) {
        return engine::make<PhysicsBox>(id, world, noSelfBurst, content);
    }
    PhysicsBox(int id, int world, bool noSelfBurst, CCBoxContent* content);
    ~PhysicsBox() override;

    int getId() const { return _id; }
    CCBoxContent* getContent() const { return _content; }
    Status getStatus() const { return _status; }
    bool isOpenOrOpening() const { return _status == Status::Open || _status == Status::Opening; }
    bool isClosedOrClosing() const { return _status == Status::Closed || _status == Status::Closing; }
    /// Whether it was last opened by the local player.
    bool isOwn() const { return _own; }
    /// A box moves with its body, so it never counts as drawn for good.
    bool isDirty() const { return true; }
    /// The point is in the space of the box's parent.
    bool isInBounds(engine::Vec2 point) const;
    void setObserver(PhysicBoxObserver* observer) { _observer = observer; }

    // Opening and closing. A blocked box, or one in the wrong status, refuses without a sound or a report.

    /// Specials and traps animate whatever `animateContent` says. `own` picks the blue glow rather than the red.
    void open(bool animateContent, bool own);
    void close();
    void setBlocked(bool blocked) { _blocked = blocked; }
    /// Counts as open from now on, without showing or reporting it, so that its content can fly out.
    void markOpen();

    // Leaving. Each happens, and is reported, once.

    void disappear(bool playClose);
    void disappearAccessor() { disappear(true); }
    void explode();

    // The x-ray view

    void setTransparency(bool transparent);
    bool getTransparency() const { return _transparent; }

    // Signs that flash over a box whose tap was refused

    void showBlockedByOtherUserAnimation();
    void showBlockedUserFrostenAnimation();
    void showBlockedUserSeaSickAnimation();
    void showBlockedAnimationEnd();

    // The heat. Only a shut box of the volcano has any; for the others these do nothing.

    void startTriggerEffect();
    void stopTriggerEffect();

private:
    bool isLeaving() const { return _status == Status::Disappearing || _status == Status::Gone; }
    void report(Status status);
    void opened();
    void closed();
    void vanished();
    void triggerEffect();
    void showSelector();
    void quitaBackground();
    void flash(std::string_view picture);

    const int _id;
    const int _world;
    const bool _noSelfBurst;
    Status _status = Status::Closed;
    PhysicBoxObserver* _observer = nullptr;

    CCBoxContent* const _content;
    engine::Sprite* _inside = nullptr;
    engine::Sprite* _front = nullptr;
    engine::Action _opening;
    engine::Action _closing;

    float _heatSeconds = 0;
    bool _blocked = false;
    bool _own = false;
    bool _transparent = false;
};
