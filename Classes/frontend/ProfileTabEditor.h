#pragma once

#include "Classes/frontend/Growth.h"
#include "Classes/ui/SheetEditor.h"
#include "Classes/ui/SpriteButton.h"
#include "engine/base/Handle.h"

#include <memory>

class CCCoinControl;
class EditorPanel;
class EditorTab;
class EditorTips;

/// The character editor: one character's sheet on a table with three tabs, centred on the editor's position.
///
/// It changes the sheet and the session profile in memory, and saves the profile when it leaves the screen.
class ProfileTabEditor final : public SheetEditor, public SpriteButtonListener {
public:
    /// Each is also the command of its button.
    enum class Tab { Character = 2, Inventory = 3, Spells = 4 };

    /// All gold is paid through the host's counter. The listener may be null.
    static ProfileTabEditor* create(std::shared_ptr<Ficha> sheet, CCCoinControl* gold, LevelUpListener* listener,
                                    Tab firstTab = Tab::Character) {
        return engine::make<ProfileTabEditor>(std::move(sheet), gold, listener, firstTab);
    }
    ProfileTabEditor(std::shared_ptr<Ficha> sheet, CCCoinControl* gold, LevelUpListener* listener, Tab firstTab);

    Ficha& getSheet() const { return *_sheet; }
    engine::Size getTableSize() const { return _table->getContentSize(); }

    // Tabs
    /// Builds the tab afresh. Does nothing while a panel is open.
    void setTab(Tab tab);
    void showSpellsTab() override { setTab(Tab::Spells); }
    Tab getLastTab() const { return _lastTab; }

    // The panel over the table. Opening one closes the last.
    void openPanel(EditorPanel* panel);
    bool closePanel() override;
    bool hasPanel() const { return _panel != nullptr; }

    // The guide
    EditorTips& getTips() const { return *_tips; }
    /// Welcomes the player a second after `wait`, or after the level-up if one is due.
    void tipScene(float wait);
    /// Sends the guide away. False when he is not speaking.
    bool removeViejo();

    // Keys
    void listenKeys(bool on) override { _keys.setEnabled(on); }
    void myKeyBackClicked();

    // Gold. With too little, both answer false and the counter shows why.
    bool checkGold(std::int64_t price);
    bool pay(int price);

    // Growing stronger
    void buyNextLevel();
    /// Marks the spells tab while some spell can be raised.
    void lookForPossibleSpellUpgrade();
    /// Lays a celebration over the table.
    void celebrate(Node* flourish);

    // The videos' rewards. They go where they were promised, whatever is on screen by then.
    void makeAdAttributeUpgrade(growth::Attribute attribute);
    void testSpell(std::size_t spell);

private:
    void onEnter() override;
    void onExit() override;
    void doAction(SpriteButton* button) override;

    void addTabButtons();
    EditorTab* createTab(Tab tab);
    Node& getSpellsTabButton() const;

    void makeAutoLevelUp();
    void makeLevelUp(bool bought);
    void floatPowerPoints();
    void sheetChanged();

    engine::Handle _sheets;
    std::shared_ptr<Ficha> _sheet;
    CCCoinControl* _gold;
    engine::Weak<LevelUpListener> _listener;
    Tab _lastTab;

    Node* _table;
    EditorTips* _tips;
    EditorTab* _tab = nullptr;
    EditorPanel* _panel = nullptr;
    engine::Listener _keys;
    bool _tipAfterLevelUp = false;
};
