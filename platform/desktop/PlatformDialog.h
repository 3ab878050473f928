#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextStyle.h"

namespace engine {
class Label;
}

/// A window of the platform part. It lies over every scene and takes all input until one of its choices is made.
class PlatformDialog : public engine::ColorLayer {
public:
    struct Choice {
        std::string label;
        std::function<void()> action;
    };

    static constexpr const char* kSheet = "platform.plist";

    /// The choices stand two to a row; the back key makes the first.
    static PlatformDialog* show(const std::string& title, const std::string& message, std::vector<Choice> choices);
    /// Makes the first choice of every dialog that is open, as the back key would.
    static void cancelAll();
    /// The lettering of the platform's windows.
    static engine::TextStyle textStyle(float size);

    PlatformDialog(const std::string& title, const std::string& message, std::vector<Choice> choices);

    /// Closes the dialog, then acts.
    void choose(std::size_t index);

protected:
    engine::Node* getPanel() const { return _panel; }
    /// Lies over everything in the dialog, so its listeners hear first.
    engine::Node* getCover() const { return _cover; }
    engine::Node* getMessage() const { return _message; }

private:
    void addButtons();
    void placeMessage(const engine::Node& heading, engine::Label& message);
    void listen();
    void press(engine::Vec2 location);
    void release(engine::Vec2 location);
    void letGo();

    engine::Handle _sheet;
    std::vector<Choice> _choices;
    engine::Node* _panel = nullptr;
    engine::Node* _message = nullptr;
    engine::Node* _cover = nullptr;
    std::vector<engine::Node*> _buttons;
    engine::Node* _pressed = nullptr;
    engine::Listener _touches;
    engine::Listener _backKey;
    engine::Listener _otherKeys;
};
