#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "engine/base/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class CCTipWindow;

/// The guide's word during a duel, in a tip window above the pit.
class DuelTip final : public engine::Watchable, public CCSequenceListener {
public:
    explicit DuelTip(engine::Node& stage) : _stage(stage) {}

    /// Calls back as the window starts to leave, after its last page.
    void show(const std::vector<std::string>& texts, std::function<void()> whenRead);
    /// Null while no tip is shown.
    CCTipWindow* getWindow() const { return _window; }

    void sequenceEnded(int sequence, int step) override;

private:
    engine::Node& _stage;
    CCTipWindow* _window = nullptr;
    std::function<void()> _whenRead;
};
