#pragma once

#include "Classes/ui/SpriteButton.h"

#include <string>

namespace engine {
class BitmapLabel;
}

/// What the buttons of every pop-up carry.
enum class PopupCommand { None = -1, Close = 190, Ok = 192, Cancel = 193, Yes = 194, No = 195 };

/// The modal window: a panel with a title and one or two buttons over the darkened screen.
///
/// While it is up it takes every touch and key. A touch outside the panel acts as the first button; the back key
/// closes it without a word to its owner.
class PopupWindow : public engine::ColorLayer, public SpriteButtonListener {
public:
    enum class PopupWindowMoldel { Close = 0, CancelOk = 1, NoYes = 2, NoButtons = 3 };

    static constexpr const char* kLightPanel = "pop_up_window_clara.png";
    static constexpr engine::Rect kPanelInsets{20, 20, 6, 5};
    /// The unit of vertical spacing.
    static constexpr float kGap = 10;

    static PopupWindow* create(std::string_view panel, engine::Rect insets, std::string_view title,
                               PopupWindowMoldel model) {
        return engine::make<PopupWindow>(panel, insets, title, model);
    }
    PopupWindow(std::string_view panel, engine::Rect insets, std::string_view title, PopupWindowMoldel model);
    /// On the light panel.
    PopupWindow(std::string_view title, PopupWindowMoldel model)
        : PopupWindow(kLightPanel, kPanelInsets, title, model) {}

    static std::string getButtonText(bool second, PopupWindowMoldel model);
    static PopupCommand getButtonCommand(bool second, PopupWindowMoldel model);

    // Content
    /// Sizes the panel, not the window, and lays the header and the buttons out again.
    void setContentSize(engine::Size size) override;
    void recalcControlsPositions();
    /// Grows the panel and puts the node right under the header, above those added before.
    void addNode(Node* node, bool touchable);
    void addNode(SpriteButton* button) { addNode(button, true); }
    /// Touches on this node are left to it, or to whoever listens below the window.
    void setNodeAsTouchable(Node* node) { _touchableNodes.emplace_back(node); }
    Node* getPanel() const { return _panel; }

    // Behaviour
    void setSpriteButtonListener(SpriteButtonListener* listener) { _owner = listener; }
    void setCloseOnOutWindowTouch(bool close) { _closeOnOutsideTouch = close; }
    /// Hides the first button, for a window that only waits for something.
    void setAsWaitWindow() { _firstButton->setVisible(false); }
    /// Only remembered; the window behaves the same either way.
    void setAlwaysCommandAtExit(bool always) { _alwaysCommandAtExit = always; }
    void setTouchPriority(int priority);

    /// CLOSE and CANCEL close the window; then the owner hears the button. After any other the owner decides.
    void doAction(SpriteButton* button) override;
    virtual void myKeyBackClicked() { dismiss(); }
    /// Leaves the screen in a moment, telling nobody.
    void dismiss();
    bool isDismissed() const { return _dismissed; }

protected:
    /// True takes the touch.
    virtual bool onTouchBegan(const engine::Touch& touch);

    SpriteButton* getFirstButton() const { return _firstButton; }
    /// Null unless the model has two.
    SpriteButton* getSecondButton() const { return _secondButton; }
    Node* getHeader() const { return _header; }
    /// The y, on the panel, below which content goes.
    float getContentTop() const;
    void growPanel(float by) { setContentSize(_panel->getContentSize() + engine::Size{0, by}); }

private:
    SpriteButton* addButton(bool second);
    void placeButtons();
    bool leavesToOthers(const engine::Touch& touch) const;

    PopupWindowMoldel _model;
    Node* _panel;
    Node* _header;
    engine::BitmapLabel* _title;
    SpriteButton* _firstButton = nullptr;
    SpriteButton* _secondButton = nullptr;
    std::vector<engine::Ref<Node>> _touchableNodes;
    engine::Weak<SpriteButtonListener> _owner;
    engine::Listener _touches;
    engine::Listener _keys;
    bool _closeOnOutsideTouch = true;
    bool _alwaysCommandAtExit = false;
    bool _dismissed = false;
};
