#include "Classes/ui/PagedSpeech.h"

#include "Classes/core/StaticUtils.h"
#include "Classes/core/Text.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kTurnTag = 1;
constexpr float kReadingSecondsPerCharacter = 0.014f;
constexpr int kArrowBlinks = 100;
constexpr float kArrowTouchMargin = 4;

/// Where to end a page that may take `characters` of the text: before its last blank but one, which leaves room for
/// the dots. 0 when there is no such blank.
std::size_t findCut(const std::string& text, std::size_t characters) {
    const std::size_t last = text.rfind(' ', utf8::substr(text, 0, characters).size());
    if (last == text.npos || last == 0) return 0;
    const std::size_t cut = text.rfind(' ', last - 1);
    return cut == text.npos ? 0 : cut;
}

} // namespace

PagedSpeech::PagedSpeech(Label* label, Node* arrow, PageLength pageLength, Events events)
    : _label(label), _arrow(arrow), _pageLength(pageLength), _events(std::move(events)) {
    _arrow->setOpacity(kTransparent);
}

void PagedSpeech::setTexts(const std::vector<std::string>& texts) {
    _texts.assign(texts.begin(), texts.end());
}

// Asking twice during one turn must not lose a page unread.
void PagedSpeech::turnPage() {
    if (_label->hasAction(kTurnTag)) return;
    interrupt();
    const Action fold = together(fadeOut(0.1f), scaleTo(0.1f, 1, 0));
    _label->run(sequence(fold, call([this] { showNextPage(); })), kTurnTag);
}

void PagedSpeech::interrupt() {
    _listening = false;
    _label->stopAllActions();
    hideArrow();
}

void PagedSpeech::setArrowUsed(bool used) {
    _arrowUsed = used;
    if (!used) hideArrow();
}

bool PagedSpeech::isArrowTouched(const Touch& touch) const {
    return _arrow->getOpacity() > kTransparent && StaticUtils::isBeenTouched(_arrow, touch, kArrowTouchMargin);
}

void PagedSpeech::showNextPage() {
    // The turn is over, so whoever hears the events may start the next.
    _label->stopActionByTag(kTurnTag);
    if (_texts.empty()) return _events.textsEnded();

    _label->setString(takePage());
    _label->run(sequence(fadeIn(0.01f), scaleTo(0.2f, 1), call([this] {
                             listen();
                             if (_events.pageShown) _events.pageShown();
                         })));
    if (_arrowUsed) blinkArrow();
    _events.pageBegins();
}

std::string PagedSpeech::takePage() {
    const std::string text = std::move(_texts.front());
    _texts.pop_front();
    _label->setString(text);
    const int lines = _label->getLineCount();
    const std::size_t cut = lines > kLinesPerPage ? findCut(text, _pageLength(utf8::length(text), lines)) : 0;
    // The blanks at the cut go with the dots, so the next page starts at a word; with none left, nothing is cut.
    const std::size_t next = cut == 0 ? text.npos : text.find_first_not_of(' ', cut);
    if (next == text.npos) return text;
    _texts.push_front(text.substr(next));
    return text.substr(0, cut) + "...";
}

void PagedSpeech::blinkArrow() {
    const float readingTime = static_cast<float>(utf8::length(_label->getString())) * kReadingSecondsPerCharacter;
    const Action blink = sequence(fadeIn(1.2f), delay(0.2f), fadeOut(0.5f), delay(0.2f));
    _arrow->run(sequence(delay(readingTime), repeat(kArrowBlinks, blink)));
}

void PagedSpeech::hideArrow() {
    _arrow->stopAllActions();
    _arrow->run(fadeOut(0.05f));
}
