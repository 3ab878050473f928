/*
 * Watches the settings for failed saves and shows a short message on the director's overlay for
 * each one. The watcher passes the failure to show, which replaces an earlier notice, and the new
 * notice lays itself out, fades and removes itself. Since it hangs on the overlay, it is not a
 * child of the screen that was up when the save failed.
 */
#include "Classes/ui/SaveNotice.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopupWindow.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <vector>

using namespace engine;
using Failure = Settings::Failure;

namespace {

struct Reason {
    Failure failure;
    const char* text;
};

constexpr Reason kReasons[] = {
    {Failure::NoRoom, translatable("The game could not be saved: the disk is full.")},
    {Failure::Busy, translatable("The game could not be saved: another program is using the saved game.")},
    {Failure::NotWritable, translatable("The game could not be saved: its folder cannot be written to.")},
    {Failure::Refused, translatable("The game could not be saved: the saved game refuses changes.")},
    {Failure::FileNotWritable, translatable("The game could not be saved: its file cannot be written to.")},
    {Failure::AnotherCopy, translatable("The game could not be saved: another copy of the game is using its folder.")},
};

constexpr float kTextSize = 14;
constexpr float kTextWidth = 260;
constexpr Size kMargin{24, 18};
// Low on the screen, clear of its edge; touches go through the notice to whatever lies under it.
constexpr float kY = 70;
constexpr float kShownSeconds = 5;
constexpr float kFadeSeconds = 0.4f;

} // namespace

Handle SaveNotice::watchSaves() {
    // The failure is captured by value because the posted call runs after this one has returned.
    // None is reported without a notice.
    return settings().watchFailure([](Failure failure) {
        // A save may fail while a screen is being taken down, so the notice waits for the next step.
        if (failure != Failure::None) Engine::current().post([failure] { show(failure); });
    });
}

SaveNotice* SaveNotice::show(Failure failure) {
    Node* overlay = director().getOverlay();
    std::vector<Node*> shown;
    // Notices are gathered first and removed afterwards, since removing a child would change the
    // list being walked. Failures in quick succession thus leave one notice, with the latest
    // reason and its full time.
    for (Node* child : overlay->getChildren()) {
        if (dynamic_cast<SaveNotice*>(child)) shown.push_back(child);
    }
    for (Node* notice : shown) notice->removeFromParent();
    return overlay->addChild(make<SaveNotice>(failure));
}

std::string SaveNotice::textOf(Failure failure) {
    const auto reason = std::ranges::find(kReasons, failure, &Reason::failure);
    // A failure without a row gets the general sentence, so the search result is used only when
    // something was found.
    const std::string why = translate(reason != std::end(kReasons) ? reason->text : "The game could not be saved.");
    return why + " " + translate("It will try again at the next save.");
}

SaveNotice::SaveNotice(Failure failure) {
    auto* panel = addChild(NineSlice::create("pop_up_window.png", PopupWindow::kPanelInsets));
    auto* text = panel->addChild(labels::paragraph(textOf(failure), kTextSize, kTextWidth));
    // The text has to be made first, as the panel is sized from it, and centring it needs the
    // panel's final size. The margin is the total for both sides: 12 points left and right, 9
    // above and below.
    panel->setContentSize(text->getContentSize() + kMargin);
    text->setPosition(panel->getCentre());
    setPosition({screenCentre().x, kY});
    // The fade runs on this node, and the text is two levels down. Both this node and the panel
    // must pass their opacity on, or the text would stay solid until the notice vanished.
    setCascadeOpacity(true);
    panel->setCascadeOpacity(true);
    // The notice is gone after 5.4 seconds unless another replaces it sooner.
    run(sequence(delay(kShownSeconds), fadeOut(kFadeSeconds), removeSelf()));
}
