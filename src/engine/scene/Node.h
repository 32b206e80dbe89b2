#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Scheduler.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace umbrine {

class Camera;
class Renderer;
class Scene;

/// Which of a scene's cameras draws a node.
enum class CameraFlag { kGame = 1, kUI = 2 };

/// A member of the scene graph: a place, children, and the actions, timers and listeners that run
/// while it is in the running scene.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    virtual bool init() { return true; }

    // The tree. Children with a negative z order are drawn behind their parent; equal orders are
    // drawn in order of arrival. Adding null does nothing.

    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string_view name);
    /// With `cleanup`, the actions and schedules of the child and its descendants end.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren();
    /// Unless something else holds the node, this destroys it. The engine holds a node through its
    /// own touch, action, update and timer callbacks.
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    Scene* getScene() const;
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// The first descendant of that name, at any depth.
    Node* findByName(std::string_view name) const;

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int zOrder);
    /// Goes before the tree's order, for this node alone: children do not inherit it.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float zOrder) { globalZ_ = zOrder; }

    // Place. Rotation is in degrees clockwise and is never wrapped.

    virtual Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition(x, getPositionY()); }
    void setPositionY(float y) { setPosition(getPositionX(), y); }
    /// The vertex depth: it gives parallax, and has no say in the drawing order.
    float getPositionZ() const { return depth_; }
    void setPositionZ(float z) { depth_ = z; }
    Vec3 getPosition3D() const { return {getPosition(), depth_}; }
    void setPosition3D(Vec3 position);
    virtual float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    virtual void setScale(float scale) { scale_ = {scale, scale}; }
    virtual void setScaleX(float scale) { scale_.x = scale; }
    virtual void setScaleY(float scale) { scale_.y = scale; }
    void setScale(float scaleX, float scaleY);

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    /// The point, in fractions of the content size, that the node is placed by and turns about.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPointInPoints() const { return contentSize_.at(anchor_); }
    /// When set, the node is placed by its bottom left corner but still turns about its anchor.
    bool ignoresAnchorForPosition() const { return ignoresAnchor_; }
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor_ = ignores; }

    Transform getNodeToParentTransform() const;
    /// From now on this matrix places the node, in place of its position, rotation and scale.
    void setNodeToParentTransform(const Transform& transform) { ownTransform_ = transform; }
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    // The screen, through the camera that draws this node.

    CameraFlag getCameraMask() const { return cameraMask_; }
    /// Reaches the children that the node has now, not those added later.
    virtual void setCameraMask(CameraFlag camera);
    /// Null outside a scene, or when the scene has no such camera.
    Camera* getCamera() const;
    Vec2 convertToScreen(Vec2 local) const;
    Vec2 convertFromScreen(Vec2 screen) const;
    /// Whether the content covers that point of the screen, and no ancestor clips it away.
    bool hitTest(Vec2 screen) const;

    // Look.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    int getOpacity() const { return color_.a; }
    /// Clamped to 0..255.
    virtual void setOpacity(int opacity);
    Color getColor() const { return color_; }
    /// Leaves the opacity as it is.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    /// Whether the children take on this node's opacity, or its colour. Off unless asked.
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    /// Colour and opacity after cascading: what `draw` should use.
    Color getDisplayedColor() const;
    /// Whether descendants are cut off at the content's box.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    /// Draws this node alone. Frames may go undrawn, so it must not change the game.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}

    // Life in the running scene. Children hear before their parent, and whether or not an
    // override calls the base.

    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}
    bool isRunning() const { return running_; }
    /// Holds this node's actions, update, timers and listeners, until `resume` or the next entry.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isActive() const { return running_ && !paused_; }

    // Actions. Started outside the running scene they wait. The first step is at elapsed 0.

    /// Starts the action (afresh, if it was running here) and gives it back.
    Action* runAction(const Ref<Action>& action);
    Action* runAction(const Ref<Action>& action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Schedules; see `Timers`.

    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate() { update_ = {}; }
    void schedule(const std::string& key, Timers::Callback callback, float interval = 0,
                  int repeats = Timers::kForever, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void()> callback, float delay = 0);
    void unschedule(const std::string& key) { timers_.unschedule(key); }
    bool isScheduled(const std::string& key) const { return timers_.isScheduled(key); }
    /// Ends the update and all timers.
    void unscheduleAll();

    // Listeners. The node owns them; they hear while it is in the running scene, visible or not,
    // front to back in drawing order.

    TouchListener* addTouchListener(TouchHandlers handlers, TouchMode mode = TouchMode::kSwallow);
    KeyListener* addKeyListener(std::function<void(KeyCode)> pressed,
                                std::function<void(KeyCode)> released = {});

private:
    friend class Director;
    friend class Input;
    class ActionRun;

    void insertInOrder(Ref<Node> child);
    void enter();
    void finishTransition();
    void exit();
    void cleanUp();
    Transform getNodeToScreenTransform() const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    int tag_ = kNoTag;
    int localZ_ = 0;
    float globalZ_ = 0;

    Vec2 position_;
    float depth_ = 0;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    std::optional<Transform> ownTransform_;
    CameraFlag cameraMask_ = CameraFlag::kGame;
    Color color_;

    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;

    std::vector<Ref<ActionRun>> actions_;
    Subscription update_;
    Timers timers_{this};
    std::vector<Ref<TouchListener>> touchListeners_;
    std::vector<Ref<KeyListener>> keyListeners_;
};

}  // namespace umbrine
