/*
 * Puts up a tip window and, when that reports it is finished, sends it away and runs the caller's
 * callback.
 */
#include "Classes/versus/DuelTip.h"

#include "Classes/ui/CCTipWindow.h"
#include "Classes/versus/DuelSetup.h"
#include "engine/Engine.h"

using namespace engine;

void DuelTip::show(const std::vector<std::string>& texts, std::function<void()> whenRead) {
    _whenRead = std::move(whenRead);
    _window = _stage.addChild(CCTipWindow::create(texts, kNoTag, this), DuelDepth::Tip);
    _window->setPosition({screenCentre().x + 17, screenHeight() - 140});
}

void DuelTip::sequenceEnded(int, int step) {
    if (step != kFinished || !_window) return;
    std::exchange(_window, nullptr)->exitAnimation(true);
    // Both members are emptied before their calls, so the callback may itself show another tip.
    std::exchange(_whenRead, nullptr)();
}
