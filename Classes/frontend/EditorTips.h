#pragma once

#include "Classes/ui/CCSequenceListener.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class CCTipWindow;

/// The guide's explanations of the character editor, one at a time. While he speaks, a touch only turns his page.
class EditorTips final : public engine::Node, public CCSequenceListener {
public:
    enum class Tip {
        FirstVisit = 51,
        Attack = 52,
        Defense = 53,
        Critic = 54,
        Life = 55,
        Experience = 56,
        PowerPoints = 57,
        Inventory = 58,
        Level = 59,
    };

    static EditorTips* create() { return engine::make<EditorTips>(); }
    EditorTips();

    /// The welcome to the resting area. It takes the place of a help tip that is showing by then.
    void welcomeAfter(float seconds);
    /// Does nothing while a tip is showing, or before the resting area has been visited.
    void helpTips(Tip tip);
    /// False when no tip is showing.
    bool dismiss();

    void sequenceEnded(int sequence, int step) override;

private:
    void show(Tip tip, const std::vector<std::string>& pages);
    bool touchBegan();

    CCTipWindow* _window = nullptr;
    engine::Listener _touches;
};
