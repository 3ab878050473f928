#pragma once

#include "Classes/core/Difficulty.h"
#include "Classes/core/ServerControl.h"
#include "Classes/core/StaticCrossPlatform.h"
#include "Classes/ui/CCPointsSelector.h"
#include "Classes/ui/PopupWindow.h"
#include "engine/widgets/EditBox.h"

#include <array>

class CCProfile;

/// Hears what became of a profile. Each of these comes after the change has been stored.
class CCProfileEditorListener {
public:
    virtual ~CCProfileEditorListener() = default;

    virtual void profileCreated(std::shared_ptr<CCProfile> profile) = 0;
    virtual void profileModified(std::shared_ptr<CCProfile> profile) = 0;
    virtual void profileDeleted(std::shared_ptr<CCProfile> profile) = 0;
};

/// The window in which a profile is made, renamed or deleted, and its difficulty chosen.
class CCProfileEditor final : public PopupWindow,
                              public CCPointSelectorListener,
                              public EditTextDialogListener,
                              public ServerControlListener,
                              public engine::EditBoxDelegate {
public:
    enum class Mode { NewProfile, EditProfile, DifficultyOnly };

    /// Edits the stored profile of that name; an empty name makes a new one.
    static CCProfileEditor* create(const std::string& name, CCProfileEditorListener* listener);
    /// Offers only the difficulty, which the session profile takes too.
    static CCProfileEditor* createForDifficulty(const std::string& name);
    CCProfileEditor(Mode mode, const std::string& name, CCProfileEditorListener* listener);

    /// Offers a name, unless the player has written one.
    void fbName(const std::string& name);

    void doAction(SpriteButton* button) override;

private:
    // Building
    void addDeleteButton();
    void addDifficultyLines();
    void addSelector();
    void createNameField();

    // Editing
    bool onTouchBegan(const engine::Touch& touch) override;
    void pointSelectorValueChanged(int value) override;
    void editorListenerResult(int type, int result, const std::string& text) override;
    void editBoxEditingDidBegin() override;
    void editBoxReturn() override;

    // Storing
    void save();
    bool acceptName(const std::string& name);
    void storeChoices();
    void saveDifficulty();
    void saveChanges();
    void requestUserId();
    void HTTPResult(ServerControl::ServerRequest request, const ServerAnswer* answer) override;
    void closeWhenDone();
    void askBeforeDeleting();
    void deleteProfile();

    Mode _mode;
    std::shared_ptr<CCProfile> _profile;
    engine::Weak<CCProfileEditorListener> _listener;
    engine::Ref<engine::EditBox> _nameField;
    CCPointsSelector* _selector = nullptr;
    std::array<Node*, kDifficultyCount> _lines{};
    float _lineScale = 1;
    bool _confirmed = false; ///< OK has been accepted; nothing can be changed any more.
    bool _requestPending = false;
    bool _shownLongEnough = false;
};
