#pragma once

#include "Classes/map/MapHud.h"
#include "Classes/ui/CCSequenceListener.h"

class CCTipWindow;
class MapProgression;
class WorldMap;

/// Introduces the world map, and each of its buttons when the player has earned it: the guide's tips, one at a time,
/// the badges on what is new, and the fingers that point at the first level and the shop.
class MapGuide final : public engine::Layer, public CCSequenceListener {
public:
    static MapGuide* create(WorldMap& map, MapHud& hud, MapProgression& progression) {
        return engine::make<MapGuide>(map, hud, progression);
    }
    MapGuide(WorldMap& map, MapHud& hud, MapProgression& progression);

    /// Brings on the hero and the buttons that the profile has, and announces what it has newly unlocked.
    void start();
    /// Whether a tip is up, which keeps the map from the player's fingers.
    bool isSpeaking() const { return _tipWindow != nullptr; }
    /// Answers whether a tip is up, and turns its page if it waits for a tap.
    bool advanceTip();

private:
    enum class Tip { Shop = 11, Versus = 12, Camp = 13, Map = 14 };
    using Command = MapHud::Command;

    // The checks of each visit
    void checkMapPresentation();
    void checkShopOption();
    void checkRestScreen();
    void checkVersusOption();
    void continueJourney();

    // Tips
    void showTipAfter(float seconds, Tip tip);
    static std::vector<std::string> getPages(Tip tip);
    void sequenceEnded(int sequence, int step) override;
    void beginJourney();
    void presentShop();
    void presentButton(Command command, float wait, float barSeconds);
    void addNewBadge(Command command);

    // Fingers
    void dedoPrimerMundo();
    void dedoTienda();
    bool allowsPress(Command command);

    WorldMap& _map;
    MapHud& _hud;
    MapProgression& _progression;
    CCTipWindow* _tipWindow = nullptr;
    engine::Weak<Node> _levelFinger;
    engine::Weak<Node> _shopFinger;
};
