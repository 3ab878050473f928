#pragma once

#include "Classes/map/Film.h"

/// The film of the hero's arrival: he sees the castle, the shadow sees him, and the view draws back to the castle map.
class CastleArrival final : public Film {
public:
    static CastleArrival* create(std::function<void()> onEnd) { return engine::make<CastleArrival>(std::move(onEnd)); }
    explicit CastleArrival(std::function<void()> onEnd);

private:
    void showHero();
    void showShadow();
    void showMap(Node& previous);

    std::function<void()> _onEnd;
};
