#pragma once

#include "Classes/map/Film.h"

/// The film that ends the game: light bursts from the castle, the hero runs, the storm clears and his friends cheer.
class EndFilm final : public Film {
public:
    /// Is given the last picture, which stays on screen.
    using EndCallback = std::function<void(Node& finalPicture)>;

    static EndFilm* create(EndCallback onEnd) { return engine::make<EndFilm>(std::move(onEnd)); }
    explicit EndFilm(EndCallback onEnd);

private:
    // The scenes in order. All are set up at the start, and each waits for its moment.
    void addCastleLights();
    void addWhiteFlashes(engine::Size size);
    void addEscape();
    void addTower();
    void addFriends();
    void addFinalPicture();
    void addClosingPictures(Node& finalPicture);

    EndCallback _onEnd;
};
