#pragma once

/// The state of a point of the world map or the castle map, as the profile stores it.
enum class PointType {
    Waypoint = -1, ///< A corner of the path, not a stop.
    NoStars = 0,
    OneStar = 1,
    TwoStars = 2,
    ThreeStars = 3,
    Start = 4,
    Blocked = 8,
    Next = 9,
    LockClosed = 10,
    LockOpened = 12, ///< Its monster is still to be beaten.
    MonsterBeaten = 13,
    CastleDoorClosed = 14,
    CastleDoorOpen = 15,
    CastleNotPassed = 16,
    CastlePassed = 17,
    CastleNext = 18,
};

/// Whether the point is a level that has been won, with or without stars.
constexpr bool isPassedLevel(PointType state) {
    return state >= PointType::NoStars && state <= PointType::ThreeStars;
}

constexpr int starsOf(PointType state) {
    return isPassedLevel(state) ? static_cast<int>(state) : 0;
}

/// The state of a level won with 0 to 3 stars.
constexpr PointType passedWithStars(int stars) {
    return static_cast<PointType>(stars);
}
