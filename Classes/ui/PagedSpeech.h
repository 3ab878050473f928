#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
struct Touch;
} // namespace engine

/// What the guide has to say, a page at a time: it cuts long texts, turns the pages of a label and blinks the arrow
/// that invites the next tap. The label and the arrow belong to the widget that holds it.
class PagedSpeech {
public:
    static constexpr int kLinesPerPage = 3;

    /// How many characters a page may take from a text that has this many characters and lines.
    using PageLength = std::size_t (*)(std::size_t characters, int lines);

    struct Events {
        std::function<void()> pageBegins = {};
        std::function<void()> pageShown = {};
        std::function<void()> textsEnded = {};
    };

    PagedSpeech(engine::Label* label, engine::Node* arrow, PageLength pageLength, Events events);

    void setTexts(const std::vector<std::string>& texts);
    /// Folds the page away, then shows the next one or reports the end.
    void turnPage();
    /// Stops whatever is under way and waits for no tap.
    void interrupt();

    /// Whether the page is fully shown and waits for a tap.
    bool isListening() const { return _listening; }
    void listen() { _listening = true; }

    void setArrowUsed(bool used);
    bool isArrowTouched(const engine::Touch& touch) const;

private:
    void showNextPage();
    std::string takePage();
    void blinkArrow();
    void hideArrow();

    engine::Label* _label;
    engine::Node* _arrow;
    PageLength _pageLength;
    Events _events;
    std::deque<std::string> _texts;
    bool _listening = false;
    bool _arrowUsed = true;
};
