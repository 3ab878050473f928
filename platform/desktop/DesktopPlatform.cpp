/*
 * Turns the game's platform requests into what a desktop can do: pages go to the browser, shared
 * text to the clipboard, and text entry to a dialog in the director's overlay. The outside effects
 * run through the function objects in DesktopServices, so a simulated run swaps only those and
 * keeps the same control flow. Login is answered through the listener, with a failure, while
 * commands unknown here return false.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/BuildSettings.h"
#include "platform/desktop/TextDialog.h"

using namespace engine;

namespace {

constexpr Size kToastMargin{28, 14};
constexpr float kToastY = 90;

// The plate takes its size from the label plus the margin, so the label is centred only after that
// size is set.
void showToast(const std::string& text) {
    const Handle sheet = pictures().loadSheet(PlatformDialog::kSheet);
    auto* toast = director().getOverlay()->addChild(NineSlice::create("platform_toast.png"));
    auto* label = toast->addChild(Label::create(text, PlatformDialog::textStyle(16)));
    toast->setContentSize(label->getContentSize() + kToastMargin);
    label->setPosition(toast->getCentre());
    toast->setPosition({screenCentre().x, kToastY});
    // Lets the fade below reach the label too, not just the plate.
    toast->setCascadeOpacity(true);
    toast->run(sequence(delay(1.8f), fadeOut(0.3f), removeSelf()));
}

// Reports success, so callers go on as with the real service: share still shows its toast, and
// openPage does not log a missing browser.
auto onlyLog(std::string what) {
    return [what](const std::string& text) {
        log(what + text);
        return true;
    };
}

} // namespace

DesktopServices DesktopServices::ofSystem(Translator translate) {
    // SDL returns 0 on success, hence the comparison that turns it into a bool.
    return {std::move(translate), [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
            [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }};
}

DesktopServices DesktopServices::simulated(Translator translate) {
    return {std::move(translate), onlyLog("Would open "), onlyLog("Would copy ")};
}

bool DesktopPlatform::sendCommand(Command command) {
    switch (command) {
        case Command::OpenStorePage: return openPage(buildSettings::kStorePage);
        case Command::Like: return openPage(buildSettings::kLikePage);
        case Command::Login:
            // The true below only says that the command was taken; the failed login itself arrives
            // by this callback.
            answer(&PlatformListener::fbTokenCallback, PlatformListener::LoginStatus::Failed,
                   translate("There is no social login on this device."));
            return true;
        default: return false;
    }
}

bool DesktopPlatform::openPage(std::string_view url) const {
    if (url.empty()) return false;
    if (_services.openPage(std::string(url))) return true;
    log("No browser could open " + std::string(url));
    return false;
}

std::string DesktopPlatform::appVersionCode() {
    return std::string(buildSettings::kVersionCode);
}

void DesktopPlatform::share(const std::string&, const std::string& text, const std::string& link) {
    if (_services.copyText(text + ' ' + link)) showToast(translate("Copied to the clipboard"));
}

bool DesktopPlatform::showEditor(const TextRequest& request) {
    // The earlier editor is removed directly and not through choose, so neither of its actions
    // runs and it sends no reply.
    if (TextDialog* previous = TextDialog::findOpen()) previous->removeFromParent();
    director().getOverlay()->addChild(make<TextDialog>(request, translate("CANCEL"), translate("OK")));
    return true;
}

void DesktopPlatform::cancelWindows() {
    PlatformDialog::cancelAll();
}
