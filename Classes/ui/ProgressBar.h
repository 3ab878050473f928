#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ProgressBar;
}

/// A spare experience bar, centred on its position, that fills outwards from its middle. Beside the engine's class of
/// the same name it is written `::ProgressBar`.
class ProgressBar final : public engine::Layer {
public:
    /// The two texts are kept but not shown.
    static ProgressBar* create(int value, int maximum, std::string title, std::string caption) {
        return engine::make<ProgressBar>(value, maximum, std::move(title), std::move(caption));
    }
    ProgressBar(int value, int maximum, std::string title, std::string caption);

    int getValue() const { return _value; }
    void setValue(int value);

private:
    engine::ProgressBar* _bar = nullptr;
    int _value = 0;
    int _maximum;
    std::string _title;
    std::string _caption;
};
