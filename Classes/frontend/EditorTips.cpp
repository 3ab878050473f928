#include "Classes/frontend/EditorTips.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/CCTipWindow.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// From Tip::Attack on.
constexpr const char* kHelpTexts[] = {
    translatable("The ATTACK adds damage to your spells in versus mode."),
    translatable("The DEFENSE subtracts damage from your enemies' spells in versus mode."),
    translatable("The CRITIC adds chances to activate a spell special effect."),
    translatable("The LIFE allows you to resist more attacks in versus mode, and mistakes when you fail a pairing in "
                 "adventure mode."),
    translatable("The EXPERIENCE shows your progress to get the next character level."),
    translatable("The POWER POINTS are used to level up your spells, touch a spell to see the spell panel."),
    translatable("The INVENTORY shows the items you have for adventure and versus mode."),
    translatable("The LEVEL shows the level of your character. If you want to check the next level, touch the "
                 "\"NEXT LEVEL\" button."),
};

} // namespace

EditorTips::EditorTips() : _touches(listenToTouches({.began = [this](const Touch&) { return touchBegan(); }})) {}

void EditorTips::welcomeAfter(float seconds) {
    after(seconds, [this] {
        show(Tip::FirstVisit, {translate("This is the resting screen."),
                               translate("Here you have access to your character, spells and inventory."),
                               translate("Touch the icons if you want any explanation.")});
    });
}

void EditorTips::helpTips(Tip tip) {
    if (_window || CCSharedProfile::getSessionProfile()->getRestScreenOption() != CCProfile::Status::Done) return;
    show(tip, {translate(kHelpTexts[static_cast<int>(tip) - static_cast<int>(Tip::Attack)])});
}

void EditorTips::show(Tip tip, const std::vector<std::string>& pages) {
    dismiss();
    _window = addChild(CCTipWindow::create(pages, tip, this));
    _window->setPosition({20, screenHeight() / 2});
}

bool EditorTips::dismiss() {
    if (!_window) return false;
    std::exchange(_window, nullptr)->exitAnimation(true);
    return true;
}

void EditorTips::sequenceEnded(int /*sequence*/, int step) {
    if (step == kFinished) dismiss();
}

bool EditorTips::touchBegan() {
    if (!_window) return false;
    _window->doNext();
    return true;
}
