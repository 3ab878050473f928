/*
 * Draws a bar over its background and turns a value and a maximum into the filled percentage.
 */
#include "Classes/ui/ProgressBar.h"

#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"

ProgressBar::ProgressBar(int value, int maximum, std::string title, std::string caption)
    : _maximum(maximum), _title(std::move(title)), _caption(std::move(caption)) {
    // The layer takes the background's size.
    setContentSize(addChild(engine::Sprite::create("barra_exp_fondo.png"))->getContentSize());
    _bar = addChild(engine::ProgressBar::create("barra_exp.png", engine::ProgressBar::Fill::FromMiddle));
    setValue(value);
}

void ProgressBar::setValue(int value) {
    _value = value;
    // A maximum of zero or less shows an empty bar and avoids the division. Otherwise 30 of 120
    // gives 25; the value is not clamped here.
    _bar->setPercentage(_maximum > 0 ? 100.0f * static_cast<float>(value) / static_cast<float>(_maximum) : 0);
}
