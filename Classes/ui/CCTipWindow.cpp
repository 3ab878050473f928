/*
 * Drives the tip window from New through Opening and Open to Closed, and shows its texts page by
 * page. `PagedSpeech` calls back when a page begins, when it is shown and when the texts end;
 * these calls become the page count and the signals to the listener. A tap passes through
 * `touchBegan` and `doNext` to `nextText`, which turns pages only in the Open state.
 */
#include "Classes/ui/CCTipWindow.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

enum class Z { Arrow = 3, Text = 4 };

constexpr float kHeight = 60;
constexpr float kSideRoom = 60;
constexpr std::size_t kCharactersPerLine = 25;

std::size_t fullPage(std::size_t /*characters*/, int /*lines*/) {
    return PagedSpeech::kLinesPerPage * kCharactersPerLine;
}

// On a screen 480 wide with a guide of 80 this gives 480 - 60 - 40 = 380.
float widthBeside(const Node& guide) {
    return screenWidth() - kSideRoom - guide.getWidth() / 2;
}

} // namespace

// Members are built in the order the class declares them. `_guide` must come before `_text`, whose
// width reads it, and `_window` and `_text` before `_speech`, because `buildSpeech` uses both.
CCTipWindow::CCTipWindow(const std::vector<std::string>& texts, Id sequence, CCSequenceListener* listener)
    : _listener(listener),
      _window(addChild(Sprite::create("ventana_tips.png"))),
      _guide(addChild(Sprite::create("Anciano_tips.png"))),
      _text(addChild(labels::paragraph("", 16, widthBeside(*_guide) - 20, StaticUtils::agenteTextFontName()), Z::Text)),
      _speech(buildSpeech()),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})) {
    setContentSize({widthBeside(*_guide), kHeight});
    const Vec2 leftEnd{-_window->getWidth() / 2, 0};
    _window->place(anchor::kLeft, leftEnd);
    _window->setScaleX(0);
    _guide->setPosition(leftEnd);
    _guide->setScale(0);
    _text->setX(10);
    setTextArray(texts, sequence);
}

PagedSpeech CCTipWindow::buildSpeech() {
    const Vec2 corner{_window->getWidth() / 2, -_window->getHeight() / 2};
    auto* arrow = addChild(Sprite::create("avanza_texto.png", corner - Vec2{18, 0}), Z::Arrow);
    const PagedSpeech::Events events{
        .pageBegins = [this] { ++_page; },
        .pageShown = [this] { sequenceSignal(); },
        .textsEnded = [this] { finish(); },
    };
    return {_text, arrow, fullPage, events};
}

// Coming back from a scene that covered it, the window goes on where it was.
void CCTipWindow::onEnter() {
    if (_state == State::New) entranceAnimation();
}

void CCTipWindow::entranceAnimation() {
    // A second call during the opening is ignored, so the callback that shows the first page is
    // not queued twice.
    if (_state == State::Opening) return;
    _state = State::Opening;
    SoundUtils::playEffect(SoundEffect::GuideEnters);
    _guide->stopAllActions();
    _guide->run(elasticOut(scaleTo(1, 1)));
    // The state must be Open before `nextText`, which otherwise does nothing. The first page
    // starts after 0.4 + 0.1 = 0.5 seconds.
    _window->run(sequence(delay(0.4f), scaleTo(0.1f, 1), call([this] {
                              _state = State::Open;
                              nextText();
                          })));
}

void CCTipWindow::exitAnimation(bool remove) {
    _state = State::Closed;
    _speech.interrupt();
    _text->run(together(fadeOut(0.1f), scaleTo(0.1f, 1, 0)));
    // Drops an opening that is still under way; its callback would set the state back to Open.
    _window->stopAllActions();
    _window->run(scaleTo(0.1f, 0, 1));
    _guide->stopAllActions();
    _guide->run(sequence(delay(0.15f), elasticIn(scaleTo(0.5f, 0), 0.5f), call([this, remove] {
                             if (remove) removeFromParent();
                         })));
}

void CCTipWindow::setTextArray(const std::vector<std::string>& texts, Id sequence) {
    _speech.setTexts(texts);
    _sequence = sequence.value();
    // `pageBegins` raises this before the page is reported, so the first page is number 1.
    _page = 0;
}

void CCTipWindow::nextText() {
    if (_state == State::Open) _speech.turnPage();
}

void CCTipWindow::sequenceSignal() {
    if (_listener) _listener->sequenceEnded(_sequence, _page);
}

void CCTipWindow::finish() {
    if (_listener) {
        _listener->sequenceEnded(_sequence, CCSequenceListener::kFinished);
    } else {
        exitAnimation(true);
    }
}

bool CCTipWindow::doNext() {
    // `_blocked` holds back taps only: a direct call to `nextText` still turns the page. A refused
    // tap makes no sound.
    if (!isListenClicks() || _blocked) return false;
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    nextText();
    return true;
}

bool CCTipWindow::touchBegan(const Touch& touch) {
    const bool touched = StaticUtils::isBeenTouched(_guide, touch) || StaticUtils::isBeenTouched(_window, touch) ||
                         _speech.isArrowTouched(touch);
    return touched && doNext();
}
