#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

#include <vector>

namespace engine {

/// The stack of scenes. A change takes effect later in the step, so the caller goes on using the old scene.
class Director {
public:
    Director();
    ~Director();

    void pushScene(Scene* scene, Transition transition = {});
    void replaceScene(Scene* scene, Transition transition = {});
    /// Popping the last scene quits.
    void popScene(Transition transition = {});
    /// Drops every scene above the first without entering them.
    void popToRootScene(Transition transition = {});

    /// The scene on screen; in a transition, the incoming one. Null before the first has entered.
    Scene* getRunningScene() const { return _running; }
    int getSceneCount() const { return static_cast<int>(_stack.size()); }
    /// True from the request for a change until its transition is over. No input reaches a scene meanwhile.
    bool isChangingScene() const;
    /// Lies above every scene and hears input first: the place for the platform's own dialogs.
    Node* getOverlay() const { return _overlay; }

    /// While paused no action or timer advances.
    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const { return _paused; }
    /// Ends the program after the current step.
    void quit() { _quitting = true; }
    bool isQuitting() const { return _quitting; }

    // For the engine's frame loop

    void advance(float seconds);
    void draw(DrawList& list) const;
    void closeScenes();

private:
    void tickNodes(float seconds);
    void collectBusyNodes(Node* node);
    void changeScene();
    void finishTransition();
    void dropTopScene();

    std::vector<Ref<Scene>> _stack;
    Ref<Scene> _running;
    Ref<Scene> _outgoing;
    Ref<Node> _overlay;
    std::vector<Ref<Node>> _busyNodes;
    Transition _requested;
    Transition _transition;
    float _transitionTime = 0;
    bool _paused = false;
    bool _quitting = false;
};

Director& director();

} // namespace engine
