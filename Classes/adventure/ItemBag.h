#pragma once

#include "Classes/core/ItemData.h"
#include "Classes/ui/CCSequenceListener.h"
#include "Classes/ui/SpriteButton.h"

#include <functional>
#include <memory>

class CCProfile;
class CCTipWindow;

/// A level's bag button, the bar of items that it opens, and the tip that first tells of it. They are children of the
/// stage, of which it is a member.
class ItemBag final : public engine::Watchable, public SpriteButtonListener, public CCSequenceListener {
public:
    struct Events {
        std::function<void()> introduced;
        std::function<void(ItemData::Items)> itemChosen;
        std::function<void()> shopWanted;
    };

    /// The button will stand on `corner`, its lower left.
    ItemBag(engine::Node& stage, std::shared_ptr<CCProfile> profile, engine::Vec2 corner, Events events);

    /// Before each try: shows as much as the player has come to know of, and reports `introduced` when play can begin.
    void checkInventory(float tipDelay);
    void closeBar();

    // The stage's touches; each answers whether the touch was for it
    bool touchTip();
    /// A touch beside the bar closes it.
    bool touchBar(const engine::Touch& touch);

    void doAction(SpriteButton* button) override;
    void sequenceEnded(int sequence, int step) override;

private:
    void addButton();
    void addWarning(engine::Vec2 place);
    void inventoryTip();
    void openBar();

    engine::Node& _stage;
    const std::shared_ptr<CCProfile> _profile;
    const engine::Vec2 _corner;
    const Events _events;

    SpriteButton* _button = nullptr;
    engine::Node* _bar = nullptr;
    CCTipWindow* _tip = nullptr;
};
