#pragma once

#include "Classes/ui/Shake.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class NineSlice;
class Sprite;
} // namespace engine
class IncrementableIndicator;
class IncrementableScore;

class IncrementableIndicatorListener {
public:
    virtual ~IncrementableIndicatorListener() = default;

    /// The player asks for +1 or -1.
    virtual void indicatorModificationHasBeenMade(IncrementableIndicator* indicator, int change) = 0;
    virtual void purchaseIndicatorHasBeenMade(IncrementableIndicator* indicator, int quantity, int price) = 0;
    virtual void incrementationHasBeenExpanded(IncrementableIndicator* indicator) = 0;
};

/// A spare pill with a number and buttons to raise or lower it, centred on its position. The buttons only ask: the
/// listener changes the value.
class IncrementableIndicator final : public engine::Layer {
public:
    enum class IndicatorType {
        NumberOnly = 0,
        Plus = 1,
        PlusAndMinus = 2,
        Buy = 3, ///< Its "+" first widens into a button with a price.
    };

    struct Setup {
        int id = 0;
        std::string format = "%d";
        int value = 0;
        int maximum = 0; ///< The largest number shown; a higher value shows as this with a "+" before it.
        IndicatorType type = IndicatorType::Buy;
        int price = 0;
        std::string background = {};
        engine::Rect insets = {};
    };

    static IncrementableIndicator* create(const Setup& setup, IncrementableIndicatorListener* listener) {
        return engine::make<IncrementableIndicator>(setup, listener);
    }
    IncrementableIndicator(const Setup& setup, IncrementableIndicatorListener* listener);

    int getIndicatorId() const { return _id; }

    // The value
    int getValue() const { return _value; }
    void setValue(int value);
    /// Counts to the new value.
    void addValue(int change);
    /// The same, with the change floating up.
    void addPoint(int change);
    void setString(std::string_view text);
    void setTextToRed();
    void setTextToNormal();

    // Buying
    int getPrice() const { return _price; }
    void setPrice(int price);
    void changeCoinIcon(std::string_view picture);
    bool isExpanded() const { return _expanded; }
    void expand(bool open);
    /// Takes the "+" away.
    void maxLevelReached();
    void makeNotEnoughAnimation() { _shake.start(*this); }

    void showPressed(bool pressed, bool minusSide);

private:
    void addButtons(engine::NineSlice& pill, IndicatorType type);
    void addPriceTag();
    void refreshButtons();
    engine::NineSlice* buttonAt(const engine::Touch& touch) const;
    bool touchBegan(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void press(engine::NineSlice* button);

    engine::Weak<IncrementableIndicatorListener> _listener;
    int _id;
    int _maximum;
    std::string _format;
    int _value = 0;
    int _price = 0;
    bool _expanded = false;

    IncrementableScore* _number;
    engine::NineSlice* _plus = nullptr;
    engine::NineSlice* _minus = nullptr;
    engine::NineSlice* _pressed = nullptr;
    engine::Sprite* _coin = nullptr;
    engine::Label* _priceLabel = nullptr;
    Shake _shake;
    engine::Listener _touches;
};
