/*
 * Shows a count of items as a bar that rises over its frame. Each change of the count puts both
 * pictures back to rest and starts the rise anew. A full container then hides its frame, tells the
 * observer and celebrates.
 */
#include "Classes/adventure/ContentProgress.h"

#include "engine/action/Actions.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kScale = 0.7f;
constexpr int kFadedOpacity = 102;

// The wobble never ends, so it is started as an action of its own after the bounce instead of
// being a step of the sequence.
Action celebration() {
    const Action bounce = sequence(scaleTo(0.5f, 0.8f), jumpTo(3.02f, {}, 10, 8), scaleTo(0.5f, kScale));
    const Action wobble = forever(sequence(rotateTo(1, -20), rotateTo(1, 20)));
    return sequence(bounce, callWithNode([wobble](Node& bar) { bar.run(wobble); }));
}

} // namespace

ContentProgress::ContentProgress(int value, std::string_view contentPicture, std::string_view framePicture,
                                 int maxItems, ContentProgressObserver* observer)
    : _frame(addChild(Sprite::create(framePicture.empty() ? contentPicture : framePicture))),
      _bar(addChild(ProgressBar::create(contentPicture, ProgressBar::Fill::FromBottom))),
      _observer(observer),
      _contentPicture(contentPicture),
      _value(value) {
    setEntityType(EntityType::Container);
    setMaxItems(maxItems);
    if (framePicture.empty()) _frame->setOpacity(kFadedOpacity);
    comeToRest();
}

void ContentProgress::setMaxItems(int maxItems) {
    // At least 1, as it divides in setActualItems(), and a container that needs 0 would be full
    // from the start.
    _maxItems = std::max(maxItems, 1);
}

void ContentProgress::setActualItems(int items) {
    _items = items;
    // This also stops a rise still under way, with its call to hideMarco(). An item added to a
    // full container within that second thus puts the observer's call off by a new second.
    comeToRest();
    const int percentage = _items * 100 / _maxItems;
    const Action fill = progressTo(1, static_cast<float>(percentage));
    _bar->run(isFull() ? sequence(fill, call([this] { hideMarco(); }), celebration()) : fill);
}

void ContentProgress::comeToRest() {
    _frame->setScale(kScale);
    _bar->stopAllActions();
    _bar->setScale(kScale);
    _bar->setRotation(0);
    _bar->setPosition({});
}

void ContentProgress::hideMarco() {
    _frame->setScale(0);
    if (_observer) _observer->contentStatusChanged(this);
}
