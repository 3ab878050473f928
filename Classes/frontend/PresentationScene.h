#pragma once

#include "Classes/core/ServerControl.h"
#include "Classes/core/Sounds.h"
#include "Classes/frontend/CCProfileEditor.h"
#include "Classes/frontend/CCProfileSelector.h"
#include "Classes/ui/SphereButton.h"
#include "engine/base/Handle.h"

class TitleIntro;
class TitleMenu;

/// The title screen. It lies at the bottom of the scene stack for the whole run; START pushes the game over it.
class PresentationScene final : public engine::Layer,
                                public CCProfileEditorListener,
                                public CCProfileSelectorListener,
                                public ServerControlListener,
                                public SphereButtonListener,
                                public SpriteButtonListener {
public:
    /// `effects` are unloaded when the player quits.
    static engine::Scene* scene(std::vector<SoundEffect> effects = {});
    explicit PresentationScene(std::vector<SoundEffect> effects);

    void showProfileSelector();
    void showProfileEditor();
    void myKeyBackClicked();
    void myExit();

    /// Answers a version check with the offer of an update, if there is one.
    void HTTPResult(ServerControl::ServerRequest request, const ServerAnswer* answer) override;

    // Spare, for a menu with a second page
    void menuCallbackRateUs();
    /// Takes the second page away, and has the main page's entries spring in from either side in turn.
    void menuCallbackBackToMainMenu(Node* mainMenu, Node* secondaryMenu);

private:
    void onEnter() override;
    void onExit() override { _firstEntry = false; }

    // The menu
    void showMenu();
    void addCornerButtons();
    void testRateUs();
    void touchBegan(const engine::Touch& touch);
    void sphereCallBack(SphereButton* button) override;
    void doAction(SpriteButton* button) override;
    void dialogRefused();

    // Starting
    void start();
    bool isInterstitialDue() const;
    void interstitialClosed();
    void goToMap();

    // Profiles
    void editProfile(const std::string& name) override;
    void createNewProfile() override { showProfileEditor(); }
    void setDefaultProfile(const std::string& name) override;
    void profileCreated(std::shared_ptr<CCProfile> profile) override { profileModified(std::move(profile)); }
    void profileModified(std::shared_ptr<CCProfile> profile) override;
    void profileDeleted(std::shared_ptr<CCProfile> profile) override;

    std::vector<SoundEffect> _effects;
    TitleIntro* _intro;
    TitleMenu* _menu = nullptr;
    engine::Listener _touches;
    engine::Listener _keys;
    engine::Handle _interstitial;
    bool _firstEntry = true;
};
