/*
 * Presents a character who grows into view beside a text panel and speaks page by page.
 * PagedSpeech does the paging and reports back through two callbacks, one that starts the talking
 * animation with each page and one that tells the listener when the texts have ended. A touch on
 * the open panel, the character or the arrow moves the speech on. Opening and closing are timed
 * actions, so the panel's horizontal scale serves as the record of whether it shows.
 */
#include "Classes/ui/CCAgente.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticUtils.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

#include <cmath>

using namespace engine;

namespace {

enum class Z { Area = 2, Character = 3, Arrow = 3, Text = 4 };

constexpr const char* kEntrancePose = "Anciano_aparece.png";
constexpr const char* kRestPose = "Anciano_0.png";
// Lets talk and normal stop the talking without ending the character's other actions.
constexpr int kTalkTag = 1;
constexpr float kAreaY = -10;
constexpr float kAreaTouchMargin = 4;

std::size_t shareOfText(std::size_t characters, int lines) {
    // Estimates the characters on a page from the average line. Multiplying first loses less to
    // rounding: at 3 lines a page, 300 characters over 8 lines give 112, not 111. The line count
    // must not be zero.
    return characters * PagedSpeech::kLinesPerPage / lines;
}

Action pose(const char* picture) {
    // A single-frame animation, so that a change of picture can be a step in a sequence.
    return animate({{pictures().getFrame(picture)}, 0.01f});
}

Label* makeTitle() {
    return CCLabelTTFShadowed::create("Dovuzezu", {.font = StaticUtils::agenteTitleFontName(), .size = 20}, {1, -2});
}

} // namespace

// The members are built from one another: the sheet comes before the sprites, the area before the
// text it measures, and both before the speech. Their order of declaration must keep to this.
CCAgente::CCAgente(CCAgentListener* listener)
    : _sheet(pictures().loadSheet("tendero.plist")),
      _listener(listener),
      _character(addChild(Sprite::create(kEntrancePose), Z::Character)),
      _area(addChild(Sprite::create("fondo_texto.png"), Z::Area)),
      _title(addChild(makeTitle())),
      _text(addChild(labels::paragraph("...", 17, _area->getWidth() - 35, StaticUtils::agenteTextFontName()), Z::Text)),
      _speech(buildSpeech()),
      _touches(listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }})) {
    const Size character = _character->getContentSize();
    setContentSize({screenWidth(), character.height});
    _character->place(anchor::kBottom, {character.width / 2, -character.height / 2});
    _character->setOpacity(kTransparent);
    _character->setScale(0);

    _area->place(anchor::kLeft, {screenWidth() - _area->getWidth(), kAreaY});
    // Closed at first. The left anchor makes the panel unroll to the right.
    _area->setScaleX(0);
    _text->place(anchor::kLeft, {screenWidth() - 8 - _text->getWidth(), kAreaY});
    _text->setScaleY(0);
    _title->setPosition({character.width + _title->getWidth() / 2 + 5, kAreaY + _area->getHeight() / 2 + 15});
    _title->setSkew({5, 0});
    _title->setScaleY(0);
}

PagedSpeech CCAgente::buildSpeech() {
    auto* arrow = addChild(Sprite::create("avanza_texto.png"), Z::Arrow);
    arrow->place(anchor::kRight, {screenWidth() - 18, kAreaY - _area->getHeight() / 2});
    const auto pageBegins = [this] {
        // Copied only when a page begins, so setting new texts does not by itself change the shown
        // reference.
        _shownReference = _reference;
        talk();
    };
    const auto textsEnded = [this] {
        if (_listener) _listener->agentsEndsDialog();
    };
    return {_text, arrow, shareOfText, {.pageBegins = pageBegins, .textsEnded = textsEnded}};
}

void CCAgente::appear() {
    _character->stopAllActions();
    _character->setScale(0);
    _character->run(fadeIn(0.1f));
    // The character counts as prepared after about half a second, before the panel begins to open
    // at 0.7.
    _character->run(sequence(scaleTo(0.5f, 1), pose(kRestPose), call([this] { setPrepared(); })));
    openTextArea();
}

void CCAgente::dissappear() {
    _speech.interrupt();
    _text->run(fadeOut(0.2f));
    // Ends any talking too, which would otherwise go on changing the picture during the exit.
    _character->stopAllActions();
    _character->run(sequence(delay(0.03f), pose(kEntrancePose), scaleTo(0.5f, 0), fadeOut(0.01f)));
    closeTextArea();
}

void CCAgente::showTextArea(bool open) {
    if (open && !isTextAreaShowed()) openTextArea();
    // Only a fully open panel is closed; while it is still unrolling, the request does nothing.
    if (!open && _area->getScaleX() == 1) closeTextArea();
}

bool CCAgente::isTextAreaShowed() const {
    return _area->getScaleX() > 0;
}

void CCAgente::keepTextLeftOf(float x) {
    const float width = x - _text->getX();
    // Shrinks the lettering in proportion to the width, which is read before it changes. Text at
    // 100 and 300 wide, kept left of 340, gets 240, so size 17 becomes 13.6, rounded up to 14.
    _text->setFontSize(std::ceil(_text->getStyle().size * width / _text->getWidth()));
    _text->setDimensions({width, 0});
}

void CCAgente::openTextArea() {
    _area->run(sequence(delay(0.7f), backOut(scaleTo(0.2f, 1))));
    // Closing only fades the title, so opening has to fade it in as well as scale it.
    _title->run(sequence(delay(0.8f), together(backOut(scaleTo(0.1f, 1)), fadeIn(0.2f))));
}

void CCAgente::closeTextArea() {
    _area->stopAllActions();
    _area->run(sequence(delay(0.1f), backOut(scaleTo(0.2f, 0))));
    _title->stopAllActions();
    _title->run(fadeOut(0.2f));
}

void CCAgente::setTextArray(const std::vector<std::string>& texts, int reference) {
    _speech.setTexts(texts);
    _reference = reference;
}

bool CCAgente::doNext() {
    // While the speech is not listening, the touch goes unused and makes no click.
    if (!_speech.isListening()) return false;
    nextText();
    return true;
}

void CCAgente::talk() {
    const Action words = animate(pictures().getAnimation("Anciano_%d.png", 0.12f, 1, 4));
    // A page that begins during the previous talk restarts the animation instead of adding a
    // second one.
    _character->stopActionByTag(kTalkTag);
    _character->run(sequence(delay(0.2f), repeat(4, words), pose(kRestPose)), kTalkTag);
}

void CCAgente::normal() {
    // Stopped first, or the talking would soon replace the resting frame.
    _character->stopActionByTag(kTalkTag);
    _character->setFrame(kRestPose);
}

bool CCAgente::touchBegan(const Touch& touch) {
    const bool touched = (isTextAreaShowed() && StaticUtils::isBeenTouched(_area, touch, kAreaTouchMargin)) ||
                         StaticUtils::isBeenTouched(_character, touch) || _speech.isArrowTouched(touch);
    if (!touched || !doNext()) return false;
    SoundUtils::playEffect(SoundEffect::ButtonClick);
    return true;
}
