// The node's tree, its life in the running scene and what it runs there.

#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace umbrine {

namespace {

// Calls the node's update each time the scheduler ticks it.
class UpdateJob : public Job {
public:
    using Job::Job;
    void tick(float dt) override { node()->update(dt); }
};

Scheduler& scheduler() { return Director::getInstance()->scheduler(); }

}  // namespace

/// One run of an action on this node.
class Node::ActionRun : public Job {
public:
    ActionRun(Node* node, Action* action) : Job(node), action_(action) {}

    Action* action() const { return action_; }

    void tick(float dt) override {
        // The first tick passes 0, so an action begins at its very start however long the frame
        // took; later ticks pass the real step. When advance returns true the run is cancelled,
        // and it stays in the node's list until a later sweep.
        if (action_->advance(*node(), std::exchange(begun_, true) ? dt : 0)) cancel();
    }

private:
    Ref<Action> action_;
    bool begun_ = false;
};

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    // Children can outlive this node if others hold them, and must not be left pointing at it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    if (child->parent_) {
        log::error("Node::addChild, \"{}\" has a parent already", child->name_);
        return;
    }
    // Keeps the child alive even if a hook run by enter removes it again.
    const Ref<Node> held = child;
    child->parent_ = this;
    child->localZ_ = zOrder;
    insertInOrder(held);
    if (running_) child->enter();
    // Comes after enter, as finishTransition ignores a node that is not running. A child added
    // before the transition ends hears of it later, with the rest of the tree.
    if (transitionFinished_) child->finishTransition();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string_view name) {
    if (child) child->setName(name);
    addChild(child, zOrder);
}

void Node::insertInOrder(Ref<Node> child) {
    // Needs children_ sorted and localZ_ already set. A newcomer goes behind its equals: z 0 added
    // to 0, 0, 1 lands at index 2, so it is drawn after the older two.
    const auto place = std::ranges::upper_bound(children_, child->localZ_, {}, &Node::localZ_);
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    const Ref<Node> held = child;
    // The parent is still set while the exit hooks run, so they can reach it. Without cleanup,
    // actions and schedules survive for a node that will be added again.
    child->exit();
    if (cleanup) child->cleanUp();
    if (child->parent_ != this) return;  // it moved itself on the way out
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeAllChildren() {
    // Walks a copy, since each removal erases from children_.
    for (const auto& child : std::vector(children_)) removeChild(child);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Null when the topmost node is no scene, as in a tree that has not been added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name) const {
    // All direct children are tried before any grandchild; after that the search goes depth first,
    // one child's subtree at a time.
    if (Node* child = getChildByName(name)) return child;
    for (const auto& child : children_) {
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

void Node::setLocalZOrder(int zOrder) {
    // The new value is stored even without a parent, and the one-argument addChild uses it later.
    // Setting the same value again leaves the order among equals alone.
    if (std::exchange(localZ_, zOrder) == zOrder || !parent_) return;
    // The parent's list may hold the last reference, which the erase below would drop.
    const Ref<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(held);
}

// The hooks may add and remove nodes, so each walk goes over a copy and checks the state anew.

void Node::enter() {
    // The flag goes up before the children are visited, so a child added by a hook meanwhile is
    // entered by addChild, and a second call does nothing.
    if (std::exchange(running_, true)) return;
    paused_ = false;
    for (const auto& child : std::vector(children_)) {
        // A sibling's hook may have removed this child, or taken the whole node out of the scene.
        if (running_ && child->parent_ == this) child->enter();
    }
    // Runs after the children have entered, so onEnter finds them running.
    if (running_) onEnter();
}

void Node::finishTransition() {
    // Director calls this on every frame without a fade; the flag lets the hook run once per stay
    // in the scene.
    if (!running_ || std::exchange(transitionFinished_, true)) return;
    for (const auto& child : std::vector(children_)) child->finishTransition();
    if (running_) onEnterTransitionDidFinish();
}

void Node::exit() {
    if (!std::exchange(running_, false)) return;
    // Cleared so that the next stay reports its transition anew.
    transitionFinished_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->cleanUp();
}

Action* Node::runAction(const Ref<Action>& action) {
    if (!action) return nullptr;
    // An action already running here starts over instead of running twice.
    stopAction(action);
    action->start(*this);
    // The node's list and the scheduler share this job, so stopping a run means cancelling it, not
    // just erasing it from the list.
    actions_.emplace_back(new ActionRun(this, action));
    scheduler().add(Scheduler::Phase::kActions, actions_.back());
    return action;
}

Action* Node::runAction(const Ref<Action>& action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    for (const auto& run : actions_) {
        if (run->action() == action) run->cancel();
    }
    std::erase_if(actions_, isCancelled);
}

void Node::stopAllActions() {
    for (const auto& run : actions_) run->cancel();
    actions_.clear();
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& run : actions_) {
        // Finished runs may still be in the list, so they are passed over here and left out of the
        // count below.
        if (!run->isCancelled() && run->action()->getTag() == tag) return run->action();
    }
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(actions_.size() - std::ranges::count_if(actions_, isCancelled));
}

void Node::scheduleUpdate() {
    // A repeated call adds no second job, which would update the node twice a frame.
    if (update_) return;
    const Ref<Job> job = new UpdateJob(this);
    scheduler().add(Scheduler::Phase::kUpdates, job);
    update_ = Subscription(job);
}

void Node::schedule(const std::string& key, Timers::Callback callback, float interval, int repeats,
                    float delay) {
    timers_.schedule(key, std::move(callback), interval, repeats, delay);
}

void Node::scheduleOnce(const std::string& key, std::function<void()> callback, float delay) {
    timers_.scheduleOnce(key, std::move(callback), delay);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    timers_.unscheduleAll();
}

TouchListener* Node::addTouchListener(TouchHandlers handlers, TouchMode mode) {
    // Cancelled listeners are swept out when the next is added, so do not keep a returned pointer
    // after cancelling it.
    std::erase_if(touchListeners_, isCancelled);
    return touchListeners_.emplace_back(new TouchListener(std::move(handlers), mode));
}

KeyListener* Node::addKeyListener(std::function<void(KeyCode)> pressed,
                                  std::function<void(KeyCode)> released) {
    std::erase_if(keyListeners_, isCancelled);
    KeyListener* listener = keyListeners_.emplace_back(new KeyListener);
    listener->pressed = std::move(pressed);
    listener->released = std::move(released);
    return listener;
}

}  // namespace umbrine
