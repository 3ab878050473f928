#pragma once

#include "Classes/ui/SheetEditor.h"
#include "Classes/ui/SphereButton.h"
#include "engine/base/Handle.h"

#include <memory>

class CCCoinControl;
class Ficha;
class SpellBadges;

/// A character's sheet laid over a selection screen: its editor, the gold counter, and a band with portrait and name.
/// Nothing beneath it hears a touch or a key while it is open.
class VersusProfile final : public engine::Layer, public SphereButtonListener, public LevelUpListener {
public:
    /// When the panel closes, the opener's badges show the spells chosen in it. Badges and listener may be null.
    static VersusProfile* create(std::shared_ptr<Ficha> sheet, SpellBadges* badges, LevelUpListener* listener) {
        return engine::make<VersusProfile>(std::move(sheet), badges, listener);
    }
    VersusProfile(std::shared_ptr<Ficha> sheet, SpellBadges* badges, LevelUpListener* listener);

    /// Turns to the spells. The panel must be on screen.
    void setSpellBadgeSelector() { _editor->showSpellsTab(); }

    void levelUpSignal() override;
    void sphereCallBack(SphereButton*) override { removeFromParent(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showAvatar();
    void scrollName(const Node& band);
    void myKeyBackClicked();

    engine::Handle _sheets;
    std::shared_ptr<Ficha> _sheet;
    engine::Weak<SpellBadges> _badges;
    engine::Weak<LevelUpListener> _listener;
    CCCoinControl* _gold = nullptr;
    SheetEditor* _editor = nullptr;
    engine::Listener _touches;
    engine::Listener _keys;
};
