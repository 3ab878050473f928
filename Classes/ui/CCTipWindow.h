#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "Classes/ui/PagedSpeech.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// The small window in which the guide gives tips during play, centred on its position. It opens by itself, reports
/// the number of each page it has shown and then `kFinished`, on which its owner calls `exitAnimation(true)`.
class CCTipWindow final : public engine::Layer {
public:
    /// Without a listener the window closes and removes itself after its last page.
    static CCTipWindow* create(const std::vector<std::string>& texts, engine::Id sequence,
                               CCSequenceListener* listener) {
        return engine::make<CCTipWindow>(texts, sequence, listener);
    }
    CCTipWindow(const std::vector<std::string>& texts, engine::Id sequence, CCSequenceListener* listener);

    // Opening and closing
    void entranceAnimation();
    void exitAnimation(bool remove);

    // Pages
    /// Replaces the texts and counts pages from the start; `nextText` shows the first.
    void setTextArray(const std::vector<std::string>& texts, engine::Id sequence);
    /// Turns the page whether or not it waits for a tap. Does nothing while the window opens or is closed.
    void nextText();
    /// The number of pages shown so far.
    int getTextDialogPos() const { return _page; }
    /// Reports that number to the listener.
    void sequenceSignal();

    // Taps
    /// What a tap does: turns the page if it is waiting for one and not blocked, and answers whether it did.
    bool doNext();
    bool isListenClicks() const { return _speech.isListening(); }
    void listenClicks() { _speech.listen(); }
    void setBlockText(bool blocked) { _blocked = blocked; }

private:
    enum class State { New, Opening, Open, Closed };

    void onEnter() override;
    bool touchBegan(const engine::Touch& touch);
    PagedSpeech buildSpeech();
    void finish();

    engine::Weak<CCSequenceListener> _listener;
    engine::Sprite* _window;
    engine::Sprite* _guide;
    engine::Label* _text;
    PagedSpeech _speech;
    engine::Listener _touches;
    State _state = State::New;
    int _sequence = 0;
    int _page = 0;
    bool _blocked = false;
};
