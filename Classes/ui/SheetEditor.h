#pragma once

#include "engine/scene/Layer.h"

/// Hears each level-up that the character editor applies.
class LevelUpListener {
public:
    virtual ~LevelUpListener() = default;

    virtual void levelUpSignal() = 0;
};

/// All that the versus screens know of the character editor. They call these once it is on screen.
class SheetEditor : public engine::Layer {
public:
    virtual void showSpellsTab() = 0;
    /// A host that answers the back key itself switches the editor's keys off.
    virtual void listenKeys(bool on) = 0;
    /// Closes the panel that lies over the editor's table. False when none is open.
    virtual bool closePanel() = 0;
};
