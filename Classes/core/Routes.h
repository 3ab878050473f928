#pragma once

#include <memory>
#include <string>
#include <vector>

class CCCoinControl;
class Ficha;
class LevelUpListener;
class SheetEditor;

namespace engine {
class Node;
class Scene;
} // namespace engine

/// The screens that a lower room opens without knowing them. app/ defines these; the caller pushes or adds the result.
namespace routes {

engine::Scene* splash();
engine::Scene* worldMap();
engine::Scene* castleMap();
engine::Scene* shop();
/// Its music starts after `delay` seconds. Leaving it pops it when `pushed`, and otherwise opens a map.
engine::Scene* restingArea(float delay, bool inCastle, bool pushed);

/// The coin market, which shows the gold it grants on this counter. As it opens, it credits the purchases that the
/// store delivered while no market was open; that is how the world map applies them.
engine::Node* coinMarket(CCCoinControl* opener);
/// The same, after reminding the store of those of these purchases that it has yet to let go of: the castle's way.
engine::Node* coinMarketConsumingPurchases(CCCoinControl* opener, const std::vector<std::string>& productIds);
/// The character editor on its first tab. It spends gold through the counter; the listener may be null.
SheetEditor* sheetEditor(std::shared_ptr<Ficha> sheet, CCCoinControl* gold, LevelUpListener* listener);
/// The window that changes a profile's difficulty.
engine::Node* difficultyEditor(const std::string& profileName);
/// The last story and the credits, which end at the title screen.
engine::Node* endOfGame();

} // namespace routes
