#pragma once

#include "Classes/core/Entity.h"

#include <string>
#include <string_view>

class ContentProgress;

namespace engine {
class ProgressBar;
class Sprite;
} // namespace engine

class ContentProgressObserver {
public:
    virtual ~ContentProgressObserver() = default;

    /// The container is seen to be full: a second after it became so.
    virtual void contentStatusChanged(ContentProgress* container) = 0;
};

/// The container of one ingredient: its faded picture, which fills with colour from the bottom up. It is centred on its
/// position.
class ContentProgress final : public Entity {
public:
    /// Without a frame picture, the empty part is the content picture faded. The observer may be null.
    static ContentProgress* create(int value, std::string_view contentPicture, std::string_view framePicture,
                                   int maxItems, ContentProgressObserver* observer) {
        return engine::make<ContentProgress>(value, contentPicture, framePicture, maxItems, observer);
    }
    ContentProgress(int value, std::string_view contentPicture, std::string_view framePicture, int maxItems,
                    ContentProgressObserver* observer);

    /// The number of its ingredient.
    int getValue() const { return _value; }
    void setValue(int value) { _value = value; }
    const std::string& getContentSpriteName() const { return _contentPicture; }

    // Items
    int getActualItems() const { return _items; }
    int getMaxItemsNumber() const { return _maxItems; }
    void setMaxItems(int maxItems);
    bool isFull() const { return _items >= _maxItems; }
    /// Filling a full container again starts its celebration over.
    void setActualItems(int items);
    void addItem(int count) { setActualItems(_items + count); }
    void reset() { setActualItems(0); }

private:
    void comeToRest();
    void hideMarco();

    engine::Sprite* _frame;
    engine::ProgressBar* _bar;
    engine::Weak<ContentProgressObserver> _observer;
    std::string _contentPicture;
    int _value;
    int _maxItems = 1;
    int _items = 0;
};
