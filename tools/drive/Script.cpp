/*
 * Carries out a script one line at a time. The loop at the end gives each line to a short-lived
 * reader, which looks its first word up in a table and passes control to the matching method. That
 * method parses the rest of the line from the same stream and then calls the player. Success
 * travels back as a bool, while the reason for a failure stays in the player, where the loop puts
 * the line's number and text in front of it.
 */
#include "tools/drive/Script.h"

#include "Classes/ui/CCLifeControl.h"
#include "Classes/versus/DuelScene.h"
#include "engine/storage/Settings.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/ScriptedPlayer.h"
#include "tools/drive/Sights.h"

#include <fmt/core.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

using namespace engine;

namespace {

/// One line of a script, read from left to right.
class Line {
public:
    Line(const std::string& text, ScriptedPlayer& player, std::ostream& output)
        : _words(text), _player(player), _output(output) {}

    bool run();

private:
    /// Reads the next values; text may stand in double quotes.
    template <class... Values>
    bool read(Values&... values) {
        // The fold stops at the first value that cannot be read, and the values after it keep what
        // they held.
        return (readOne(values) && ...) || _player.fail("missing or wrong arguments");
    }
    /// The same, for the last values of the line.
    template <class... Values>
    bool readLast(Values&... values) {
        // With no values the fold is true, so `readLast()` only checks that the line has ended.
        return read(values...) && (next() == EOF || _player.fail("too many arguments"));
    }
    // Without an opening quote this reads one word up to the next blank, so only text with blanks
    // in it needs quotes.
    bool readOne(std::string& text) { return static_cast<bool>(_words >> std::quoted(text)); }
    bool readOne(Vec2& point) { return readOne(point.x) && readOne(point.y); }
    // A whole number stops at a decimal point: for `wheel 10 20 1.5` the clicks become 1, and the
    // ".5" left over makes `readLast` fail.
    bool readOne(auto& number) { return static_cast<bool>(_words >> number); }
    // Skips blanks and looks at the next character without taking it. At the end of the line it
    // gives EOF, however often it is asked.
    int next() { return (_words >> std::ws).peek(); }

    bool set();
    bool get();
    bool open();
    bool wait();
    bool until();
    bool tap();
    bool drag();
    bool wheel();
    bool back();
    bool type();
    bool play();
    bool monkey();
    bool lives();
    bool dump();
    bool shot();

    std::istringstream _words;
    ScriptedPlayer& _player;
    std::ostream& _output;
};

bool Line::run() {
    static constexpr std::pair<std::string_view, bool (Line::*)()> kVerbs[] = {
        {"set", &Line::set},     {"get", &Line::get},       {"open", &Line::open},   {"wait", &Line::wait},
        {"until", &Line::until}, {"tap", &Line::tap},       {"drag", &Line::drag},   {"back", &Line::back},
        {"type", &Line::type},   {"play", &Line::play},     {"lives", &Line::lives}, {"dump", &Line::dump},
        {"shot", &Line::shot},   {"monkey", &Line::monkey}, {"wheel", &Line::wheel},
    };

    std::string verb;
    // Blank lines and comments succeed without launching the game. A '#' counts only at the start:
    // `wait 1 # pause` fails for too many arguments.
    if (next() == '#' || !readOne(verb)) return true;
    const auto* found = std::ranges::find(kVerbs, verb, [](const auto& row) { return row.first; });
    if (found == std::end(kVerbs)) return _player.fail("unknown command");
    // `set` must work before the launch, so that the game starts with the stored values. Every
    // other known command launches it first.
    if (verb != "set") _player.launch();
    return (this->*found->second)();
}

bool Line::set() {
    std::string key, value;
    if (!read(key)) return false;
    // The value is the raw rest of the line, with its inner blanks and any quotes: `set name two
    // words` stores "two words". With nothing after the key, an empty string is stored.
    std::getline(_words >> std::ws, value);
    settings().setString(key, value);
    return true;
}

bool Line::get() {
    std::string key;
    return readLast(key) && _output << settings().getString(key) << std::endl;
}

bool Line::open() {
    std::string screen;
    std::vector<int> arguments;
    if (!read(screen)) return false;
    while (next() != EOF) {
        if (!read(arguments.emplace_back())) return false;
    }
    return _player.open(screen, arguments);
}

bool Line::wait() {
    float seconds = 0;
    if (!readLast(seconds)) return false;
    _player.wait(seconds);
    return true;
}

bool Line::until() {
    std::string text;
    float seconds = ScriptedPlayer::kPatience;
    return read(text) && (next() == EOF || readLast(seconds)) && _player.untilText(text, seconds);
}

bool Line::tap() {
    std::string word, name;
    // The first character picks the form: a quote means a text, an 'f' the word `frame`, and
    // anything else has to be a point.
    if (next() == '"') return readLast(name) && _player.tapText(name);
    if (next() == 'f')
        return readLast(word, name) && (word == "frame" ? _player.tapFrame(name) : _player.fail("unknown target"));

    Vec2 point;
    if (!readLast(point)) return false;
    _player.tap(point);
    return true;
}

bool Line::drag() {
    Vec2 from, to;
    if (!readLast(from, to)) return false;
    _player.drag(from, to);
    return true;
}

bool Line::wheel() {
    Vec2 over;
    int clicks = 0;
    return readLast(over, clicks) && _player.wheel(over, clicks);
}

bool Line::back() {
    if (!readLast()) return false;
    _player.back();
    return true;
}

bool Line::type() {
    std::string text;
    return readLast(text) && _player.type(text);
}

bool Line::play() {
    std::string aim = "win";
    if (next() != EOF && !readLast(aim)) return false;
    if (aim != "win" && aim != "lose") return _player.fail("play to win or to lose");
    return autoplay(_player, aim == "win" ? Aim::Win : Aim::Lose);
}

bool Line::monkey() {
    float seconds = 0;
    std::uint32_t seed = 0;
    std::string screen;
    std::vector<int> arguments;
    if (!read(seconds, seed, screen)) return false;
    while (next() != EOF) {
        if (!read(arguments.emplace_back())) return false;
    }
    // The monkey is made anew for each line, so its random source starts from the given seed every
    // time.
    return Monkey(_player, seed).visit(screen, arguments, seconds);
}

bool Line::lives() {
    const auto* duel = sights::node<DuelScene>();
    if (!duel || duel->getSetup().isTutorial()) return _player.fail("no duel is running");
    // The pointer to the duel is used at once, with no step in between that could end the scene.
    const auto life = [duel](int player) { return duel->getFighters().getGlass(player)->getActualLife(); };
    return readLast() && _output << life(kLeftPlayer) << ' ' << life(kRightPlayer) << std::endl;
}

bool Line::dump() {
    // With no scene running the list would hold only the overlay, so the game gets one step first.
    if (!director().getRunningScene()) _player.step();
    return readLast() && _output << sights::toJson(sights::all()) << std::endl;
}

bool Line::shot() {
    std::string file;
    return readLast(file) && _player.shot(file);
}

} // namespace

bool runScript(ScriptedPlayer& player, std::istream& script, std::ostream& output) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (Line(text, player, output).run()) continue;
        text.erase(0, text.find_first_not_of(' '));
        return player.fail(fmt::format("line {}: {}: {}", number, text, player.getError()));
    }
    return true;
}
