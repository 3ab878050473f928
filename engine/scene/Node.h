#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Id.h"
#include "engine/base/Object.h"
#include "engine/input/Listener.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
class Timeline;

/// One thing in a scene: it has a place in its parent, owns its children, and runs actions while on screen.
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // The tree. A removed node lives at least to the end of the frame.

    /// Answers the child, so that building and keeping it is one line. It keeps its own z and tag unless given new
    /// ones.
    template <class T>
    T* addChild(T* child) {
        return addChild(child, child->getZOrder(), child->getTag());
    }
    template <class T>
    T* addChild(T* child, Id z) {
        return addChild(child, z, child->getTag());
    }
    template <class T>
    T* addChild(T* child, Id z, Id tag) {
        adopt(child, z, tag);
        return child;
    }

    /// Leaves the parent, if any, and stops the actions and timers of the whole subtree.
    void removeFromParent();
    /// Leaves the parent with actions and timers intact; they go on when it is added somewhere else.
    void detach();
    void removeChildByTag(Id tag);
    void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// In drawing order. Copy the list before adding or removing in a loop.
    const std::vector<Ref<Node>>& getChildren() const { return _children; }
    /// The first direct child with the tag, or null.
    Node* getChildByTag(Id tag) const;
    template <class T>
    T* getChildByTag(Id tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    Id getTag() const { return _tag; }
    void setTag(Id tag) { _tag = tag; }
    int getZOrder() const { return _zOrder; }
    /// A changed z puts the node in front of the siblings that have it already.
    void setZOrder(Id z);
    /// True from entering the screen until leaving it.
    bool isRunning() const { return _running; }

    // Placement. Actions move and scale through this class's own setters, never a subclass's.

    Vec2 getPosition() const { return _position; }
    float getX() const { return _position.x; }
    float getY() const { return _position.y; }
    virtual void setPosition(Vec2 position) { _position = position; }
    virtual void setX(float x) { _position.x = x; }
    virtual void setY(float y) { _position.y = y; }

    Vec2 getAnchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    /// Puts the given anchor point at the given position.
    void place(Vec2 anchor, Vec2 position);

    /// The size before scaling.
    virtual Size getContentSize() const { return _size; }
    virtual void setContentSize(Size size) { _size = size; }
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    /// The middle of the node, in its own space: where a centred child goes.
    Vec2 getCentre() const { return getContentSize().centre(); }

    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    virtual void setScale(float scale) { _scale = {scale, scale}; }
    void setScaleX(float scale) { _scale.x = scale; }
    void setScaleY(float scale) { _scale.y = scale; }

    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    Vec2 getSkew() const { return _skew; }
    void setSkew(Vec2 degrees) { _skew = degrees; }
    /// Turns the node like a card about an axis in the screen that leans `tilt` degrees from the vertical.
    void setTurn(float degrees, float tilt);

    Transform getTransform() const;
    Transform getWorldTransform() const;
    /// The upright box around the node, in its parent's space.
    Rect getBoundingBox() const;
    /// Between the screen and the node's own space, whose origin is its lower-left corner.
    Vec2 toWorld(Vec2 local) const { return getWorldTransform()(local); }
    Vec2 toLocal(Vec2 world) const { return getWorldTransform().inverse()(world); }
    /// Whether a point of the screen lies on the node's content.
    bool contains(Vec2 world) const { return Rect::of(getContentSize()).contains(toLocal(world)); }

    // Appearance

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    virtual int getOpacity() const { return _opacity; }
    virtual void setOpacity(int opacity);
    Color getColor() const { return _color; }
    virtual void setColor(Color color) { _color = color; }
    /// Whether the children fade, or are tinted, with this node.
    void setCascadeOpacity(bool cascade) { _cascadeOpacity = cascade; }
    void setCascadeColor(bool cascade) { _cascadeColor = cascade; }
    /// The node's own opacity and colour, dimmed by the ancestors that cascade theirs.
    int getDisplayedOpacity() const;
    Color getDisplayedColor() const;

    // Actions. They advance only while the node is on screen.

    void run(const Action& action, Id tag = kNoTag);
    /// Short for running a delay and then a call.
    void after(float seconds, std::function<void()> callback, Id tag = kNoTag);
    void stopAction(const Action& action);
    void stopActionByTag(Id tag);
    void stopAllActions();
    bool hasAction(Id tag) const;
    bool hasActions() const;
    /// Changes the pace of the running actions with this tag; 1 is their own.
    void setActionSpeed(Id tag, float speed);
    void pauseActions();
    void resumeActions();

    // Timers. They too tick only while the node is on screen.

    /// Calls back every `period` seconds, at most once a step. A name in use keeps its timer and takes the new period.
    void schedule(std::string_view name, float period, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// Has `update` called every step.
    void scheduleUpdate() { _updating = true; }
    void unscheduleUpdate() { _updating = false; }

    // Input. A listener hears while the node is on screen, so most nodes register once, in their constructor.
    // Among one node's listeners the newest hears first.

    Listener listenToTouches(TouchHandlers handlers);
    /// For a layer that covers what lies below it. It claims every touch that its own `began`, where it has one, does
    /// not turn down, and takes the wheel wherever it turns, after its own `wheel` and the lists among the children
    /// drawn over it have heard it, so that nothing under it scrolls or zooms.
    Listener listenAsCover(TouchHandlers handlers = {});
    /// Hears every finger that no single-touch listener swallowed.
    Listener listenToFingers(FingerHandlers handlers);
    Listener listenToKeys(KeyHandlers handlers);
    /// Stops every key release, and calls back for the back key.
    Listener listenToBackKey(std::function<void()> callback);

    /// Draws the node and its children. `parent` maps the parent's space to the list's target.
    virtual void visit(DrawList& list, const Transform& parent);

protected:
    /// Called on coming on screen, after the children have; again each time a covered scene returns.
    virtual void onEnter() {}
    /// Called on leaving the screen, before the children do.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Draws the node's own picture. `transform` maps its space to the list's target.
    virtual void draw(DrawList& /*list*/, const Transform& /*transform*/) {}

    /// For layers: the position is that of the lower-left corner, whatever the anchor.
    void placeByCorner() { _placedByCorner = true; }

private:
    friend class Director;
    friend class Input;

    void adopt(Node* child, Id z, Id tag);
    void insertByZOrder(Ref<Node> child);
    void enter();
    void leave();
    void cleanUp();
    Timeline& timeline();
    Listener addListener(ListenerRecord record);

    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    std::unique_ptr<Timeline> _timeline;
    std::vector<std::weak_ptr<ListenerRecord>> _listeners;

    Vec2 _position;
    Vec2 _anchor;
    Size _size;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    float _rotation = 0;
    float _turn = 0;
    float _turnTilt = 0;

    Id _tag = kNoTag;
    int _zOrder = 0;
    int _opacity = kOpaque;
    Color _color;
    bool _visible = true;
    bool _running = false;
    bool _updating = false;
    bool _placedByCorner = false;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
};

} // namespace engine
