#pragma once

#include "Classes/ui/PopupWindow.h"

/// The level or duel under the pause window. It hears exactly one of these before the window goes.
class CCPauseListener {
public:
    virtual ~CCPauseListener() = default;

    virtual void myResume() = 0;
    virtual void myRestart() = 0;
    virtual void exit() = 0;
};

/// The pause window of a level or a duel. Its owner pauses the game; the window closes itself.
class CCPauseLayer final : public PopupWindow {
public:
    /// `versus` words the exit button for a duel.
    static CCPauseLayer* create(CCPauseListener* listener, bool versus) {
        return engine::make<CCPauseLayer>(listener, versus);
    }
    CCPauseLayer(CCPauseListener* listener, bool versus);

    void doAction(SpriteButton* button) override;
    /// Resumes the game, as RESUME and a touch outside the panel do.
    void myKeyBackClicked() override;
    /// Stores the sound switches and goes, without a word to the listener.
    void close();

private:
    void addControls(bool versus);
    void closeWith(void (CCPauseListener::*choice)());

    engine::Weak<CCPauseListener> _pauseListener;
};
