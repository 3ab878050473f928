/*
 * Keeps the scene stack and swaps scenes between steps. Requests only alter the stack and note a
 * transition; `advance` later compares the stack's top with the running scene and makes the
 * change. During a transition the outgoing and the incoming scene both run and tick.
 */
#include "engine/scene/Director.h"

#include "engine/action/Timeline.h"

#include <algorithm>

namespace engine {

Director::Director() : _overlay(Node::create()) {
    _overlay->enter();
}

Director::~Director() = default;

void Director::pushScene(Scene* scene, Transition transition) {
    _stack.emplace_back(scene);
    _requested = transition;
}

void Director::replaceScene(Scene* scene, Transition transition) {
    // Goes round `popScene`, so replacing the only scene empties the stack for a moment without
    // quitting.
    dropTopScene();
    pushScene(scene, transition);
}

void Director::popScene(Transition transition) {
    dropTopScene();
    _requested = transition;
    if (_stack.empty()) quit();
}

void Director::popToRootScene(Transition transition) {
    while (_stack.size() > 1) popScene(transition);
}

void Director::dropTopScene() {
    if (_stack.empty()) return;
    Scene* scene = _stack.back();
    // The stack may hold the last reference, and the scene is still used after the pop.
    scene->keepForFrame();
    _stack.pop_back();
    // A scene on screen plays on until it has left.
    if (!scene->isRunning()) scene->cleanUp();
}

bool Director::isChangingScene() const {
    return _outgoing || (!_stack.empty() && _stack.back() != _running);
}

void Director::advance(float seconds) {
    // A pause also holds back transitions and requested scene changes.
    if (_paused) return;
    tickNodes(seconds);

    _transitionTime += seconds;
    const bool changeRequested = !_stack.empty() && _stack.back() != _running;
    // A new request cuts a transition short. If A is leaving for B and B is popped, A must leave
    // first; otherwise it would still count as running and its second `enter` would do nothing.
    if (changeRequested || _transitionTime >= _transition.seconds - kTimeTolerance) finishTransition();
    if (!_stack.empty() && _stack.back() != _running) changeScene();
}

void Director::tickNodes(float seconds) {
    for (Node* root : std::initializer_list<Node*>{_outgoing, _running, _overlay}) {
        if (root) collectBusyNodes(root);
    }
    // Nodes are collected beforehand, with references, so callbacks may change the tree or drop
    // nodes. All actions advance before the first update or timer.
    for (Node* node : _busyNodes) {
        if (node->_timeline) node->_timeline->advanceActions(seconds);
    }
    for (Node* node : _busyNodes) {
        if (node->_updating && node->_running) node->update(seconds);
        if (node->_timeline) node->_timeline->advanceTimers(seconds);
    }
    _busyNodes.clear();
}

void Director::collectBusyNodes(Node* node) {
    if ((node->_timeline && node->_timeline->beginStep()) || node->_updating) _busyNodes.emplace_back(node);
    for (Node* child : node->_children) collectBusyNodes(child);
}

void Director::changeScene() {
    _transition = std::exchange(_requested, {});
    _transitionTime = 0;
    _outgoing = std::exchange(_running, _stack.back());
    // With a cut the old scene leaves before the new one enters. Otherwise it stays in `_outgoing`
    // and goes on running.
    if (_transition.kind == Transition::Kind::Cut) finishTransition();
    _running->enter();
}

void Director::finishTransition() {
    // Emptied first, so a nested call made from an exit handler finds nothing to finish.
    const Ref<Scene> scene = std::exchange(_outgoing, nullptr);
    if (!scene) return;
    scene->keepForFrame();
    scene->leave();
    // A scene that is merely covered is still on the stack and keeps its actions and timers for
    // its return.
    if (std::ranges::find(_stack, scene) == _stack.end()) scene->cleanUp();
}

void Director::draw(DrawList& list) const {
    if (_outgoing) {
        _transition.draw(list, *_outgoing, *_running,
                         _transition.seconds > 0 ? _transitionTime / _transition.seconds : 1);
    } else if (_running) {
        _running->visit(list, {});
    }
    _overlay->visit(list, {});
}

void Director::closeScenes() {
    finishTransition();
    while (!_stack.empty()) dropTopScene();
    // `dropTopScene` does not clean up a scene that is running, so the last one is passed off as
    // outgoing: it leaves here and, with the stack empty, is cleaned up.
    _outgoing = std::exchange(_running, nullptr);
    finishTransition();
    _overlay->removeAllChildren();
    _overlay->cleanUp();
}

} // namespace engine
