#pragma once

#include "Classes/ui/Shake.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The gold counter. It places itself at the top left, and a tap on it opens the coin market over its parent.
class CCCoinControl final : public engine::Layer, public SpriteButtonListener {
public:
    /// The tag of the open coin market among the children of the counter's parent.
    static constexpr int kMarketTag = 10004;

    /// Without `showPlus` the "+" button keeps its place but cannot be seen or pressed.
    static CCCoinControl* create(int coins, bool showPlus) { return engine::make<CCCoinControl>(coins, showPlus); }
    CCCoinControl(int coins, bool showPlus);

    // The amount shown; neither touches the profile
    int getCoins() const { return _coins; }
    void setCoins(int coins);

    // Changing the session profile's gold. Both then show what the profile holds.
    /// Also saves the profile.
    void addCoins(int amount);
    /// The caller saves, once what was bought is in the profile too.
    void useCoins(int amount);

    // Feedback
    /// Shows the profile's gold with the sound and floating number of a change that has already been made there.
    void showChange(int change);
    void makeNotEnoughAnimation();

    // Showing and hiding
    void show();
    void hide();
    void setScale(float scale) override;

    bool coinMarketShowed() const;
    /// Whether a tap on the bar opens the coin market.
    void mySetTouchEnabled(bool enabled) { _touches.setEnabled(enabled); }
    /// Whether the counter pays out the gold that a finished video announces.
    void listenAdvertising(bool listen);

private:
    void doAction(SpriteButton* button) override;
    bool touchBegan(const engine::Touch& touch);
    void openMarket();
    void changeGold(int change);

    engine::Sprite* _bar;
    engine::Label* _amount;
    int _coins = 0;
    Shake _shake;
    engine::Listener _touches;
    engine::Handle _adRewards;
};
