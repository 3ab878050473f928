/*
 * Tests what the desktop platforms put in place of a phone's services: the text dialog, web pages,
 * sharing, login and the sandbox's windows. Each test calls the game's side of the bridge, acts on
 * the window by key or by the text of a button, and steps the engine so that the answer arrives.
 * Opened pages and copied texts land in the same list as overheard notifications, while dialog
 * texts land in the editor that asked.
 */
#include "Classes/core/Advertising.h"
#include "Classes/core/CrossPlatformFacebook.h"
#include "Classes/core/CrossPlatformIAP.h"
#include "platform/BuildSettings.h"
#include "platform/GoldPacks.h"
#include "platform/desktop/PlatformDialog.h"
#include "platform/desktop/SandboxPlatform.h"
#include "platform/desktop/TextDialog.h"
#include "tests/platform/PlatformFixture.h"
#include "tools/drive/Sights.h"

using namespace engine;
using namespace testing;

namespace {

// Stands for a screen that asks for text. Being watchable lets it be destroyed while its dialog is
// open; the result is then dropped. An empty result is how a cancelled dialog reads.
struct Editor final : Watchable, EditTextDialogListener {
    void editorListenerResult(int, int, const std::string& text) override { results.push_back(text); }
    void ask(const std::string& text = {}) { StaticCrossPlatform::showEditor(1, 5, "NAME", "Who?", text, this); }

    std::vector<std::string> results;
};

class DesktopTest : public PlatformFixture {
protected:
    DesktopTest() { install<DesktopPlatform>(services()); }

    // The first function returns its text unchanged, so buttons can be found by the words in the
    // code. The other two record what they are given and report success.
    DesktopServices services() {
        const auto note = [this](const std::string& text) {
            _heard.push_back(text);
            return true;
        };
        return {[](std::string_view text) { return std::string(text); }, note, note};
    }

    Editor _editor;
};

TEST_F(DesktopTest, TheTextDialogCountsCharactersNotBytes) {
    _editor.ask("añ");
    press(Key::Backspace);
    tap(Vec2{5, 5});
    // The limit is 5 characters: the a that is left and the first four typed make five, though
    // they take 10 bytes, and xyz is refused.
    input().textTyped("é€ñüxyz");
    press(Key::Enter);
    step();
    EXPECT_THAT(_editor.results, ElementsAre("aé€ñü"));
    EXPECT_FALSE(TextDialog::findOpen());
}

TEST_F(DesktopTest, TheTextDialogIsCancelledWithoutTheSceneHearingAnything) {
    Scene* scene = director().getRunningScene();
    const Listener back = scene->listenToBackKey([] { ADD_FAILURE() << "the scene heard the key"; });
    const Listener touches = scene->listenToTouches({.began = [](const Touch&) {
        ADD_FAILURE() << "the scene was touched";
        return true;
    }});
    _editor.ask("Ana");
    // This point lies outside the buttons: the dialog must swallow the touch and stay open, or the
    // key after it would reach the scene.
    tap(Vec2{5, 5});
    press(Key::Back);
    _editor.ask("Ana");
    tap("CANCEL");
    _editor.ask("Ana");
    tap("OK");
    step();
    EXPECT_THAT(_editor.results, ElementsAre("", "", "Ana"));
}

TEST_F(DesktopTest, TheTextGoesToTheLastListenerIfItStillExists) {
    auto latest = std::make_unique<Editor>();
    _editor.ask();
    // Asking again while a dialog is open hands it to the new listener, and the first one hears
    // nothing.
    latest->ask("old");
    TextDialog::findOpen()->typeAndAccept("Bo");
    step();
    EXPECT_THAT(latest->results, ElementsAre("Bo"));
    EXPECT_FALSE(TextDialog::findOpen());

    latest->ask();
    // The listener goes while its dialog is open. The answer must not fall back to the earlier
    // editor.
    latest.reset();
    press(Key::Enter);
    step();
    EXPECT_THAT(_editor.results, IsEmpty());
}

TEST_F(DesktopTest, PagesOpenAndSharingCopies) {
    Platform::current().sendCommand(Platform::Command::OpenStorePage);
    // This command has no page on the desktop and must leave no entry between the two that have
    // one.
    Platform::current().sendCommand(Platform::Command::MenuShown);
    Platform::current().sendCommand(Platform::Command::Like);
    StaticCrossPlatform::share("SHARE IT", "Try it", "https://quillmoor.example");
    EXPECT_THAT(_heard,
                ElementsAre(buildSettings::kStorePage, buildSettings::kLikePage, "Try it https://quillmoor.example"));
    EXPECT_TRUE(findLabel("Copied to the clipboard"));
}

TEST_F(DesktopTest, OnlyTheSandboxLogsIn) {
    overhear({"fbLogin", "fbLoginCancel", "fbLoginErr"});
    CrossPlatformFacebook::login();
    install<SandboxPlatform>(services(), "Ana");
    CrossPlatformFacebook::login();
    press(Key::Back);
    EXPECT_FALSE(CrossPlatformFacebook::isConnected());
    CrossPlatformFacebook::login();
    tap("LOG IN");
    step();
    // The plain desktop refuses, Back cancels and the button logs in; the token travels as the
    // text of the notification.
    EXPECT_THAT(_heard, ElementsAre(StartsWith("fbLoginErr There is no"), "fbLoginCancel", "fbLogin sandbox:Ana"));
    EXPECT_EQ(CrossPlatformFacebook::getToken(), "sandbox:Ana");
    CrossPlatformFacebook::logout();
    EXPECT_FALSE(CrossPlatformFacebook::isConnected());
}

TEST_F(DesktopTest, TheSandboxsWindowsCloseAsTheirCancelWould) {
    install<SandboxPlatform>(services(), "Ana");
    CCSharedProfile::setSessionProfile(storeProfile("Ana", "ana-id"));
    overhear({"ADCompleted", "ADDismiss", "n_p_o_pur", "n_p_o_ref", "n_p_o_can"});
    _editor.ask("Ana");
    Advertising::triggerVideo(Advertising::AdvertisingZone::FreeGold);
    CrossPlatformIAP::purchaseProduct(std::string(kGoldPacks[0].productId), "ana-id");
    // Three windows must really be open at once, or finding none after the call would prove
    // nothing.
    ASSERT_EQ(sights::nodes<PlatformDialog>(director().getOverlay()).size(), 3u);

    StaticCrossPlatform::cancelPlatformWindows();
    EXPECT_TRUE(sights::nodes<PlatformDialog>(director().getOverlay()).empty());
    step(2);
    // The editor gets the empty text of a cancel and the video its dismissal, while the closed
    // store window sends no notification and leaves nothing pending.
    EXPECT_THAT(_editor.results, ElementsAre(""));
    EXPECT_THAT(_heard, ElementsAre("ADDismiss"));
    EXPECT_TRUE(CCSharedProfile::getSessionProfile()->getPendingPurchases().empty());
}

TEST(SandboxTest, NoUserNameLeadsOutOfTheSaveFolder) {
    for (const char* user : {"Ana", "", "..", "../../etc", "/root"}) {
        // The path is normalised first so that dots cannot hide a way out: simply joining /saves
        // and ../../etc would give /etc, whose parent is the root, and joining /root would replace
        // the folder entirely.
        EXPECT_EQ(SandboxPlatform::saveFolder("/saves", user).lexically_normal().parent_path(), "/saves") << user;
    }
}

} // namespace
