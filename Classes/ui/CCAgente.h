#pragma once

#include "Classes/ui/PagedSpeech.h"
#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class CCAgentListener {
public:
    virtual ~CCAgentListener() = default;

    virtual void agentEndsPage() {}
    /// The next text was asked for and none is left.
    virtual void agentsEndsDialog() = 0;
};

/// Dovuzezu, the guide and shopkeeper, full size beside his speech area. He is hidden until `appear`, and his owner
/// decides when he talks and leaves. The layer's origin lies at the left edge, half-way up him.
class CCAgente final : public engine::Layer {
public:
    static constexpr int kNoReference = -1;

    /// The listener may be null.
    static CCAgente* create(CCAgentListener* listener) { return engine::make<CCAgente>(listener); }
    explicit CCAgente(CCAgentListener* listener);

    // Coming and going
    void appear();
    void dissappear();
    /// Whether he has finished appearing.
    bool isPrepared() const { return _prepared; }
    void setPrepared() { _prepared = true; }
    void showTextArea(bool open);
    bool isTextAreaShowed() const;
    /// Sets his words smaller, so that they end at this x and pass clear of a button in the corner.
    void keepTextLeftOf(float x);

    // Speaking
    /// Replaces what he has still to say; `nextText` starts it. `reference` is the owner's name for these texts.
    void setTextArray(const std::vector<std::string>& texts, int reference = kNoReference);
    int getTextArrayRef() const { return _reference; }
    /// The reference of the texts that the page on show came from.
    int getShowedTextRef() const { return _shownReference; }
    void nextText() { _speech.turnPage(); }
    /// What a tap does: turns the page if it is waiting for one, and answers whether it was.
    bool doNext();
    void startListenClicks() { _speech.listen(); }
    /// Whether the blinking arrow is used.
    void setMostrarAvanza(bool show) { _speech.setArrowUsed(show); }

    // Poses
    void talk();
    void normal();

private:
    void onEnter() override { _prepared = false; }
    bool touchBegan(const engine::Touch& touch);
    PagedSpeech buildSpeech();
    void openTextArea();
    void closeTextArea();

    engine::Handle _sheet;
    engine::Weak<CCAgentListener> _listener;
    engine::Sprite* _character;
    engine::Sprite* _area;
    engine::Label* _title;
    engine::Label* _text;
    PagedSpeech _speech;
    engine::Listener _touches;
    int _reference = kNoReference;
    int _shownReference = kNoReference;
    bool _prepared = false;
};
