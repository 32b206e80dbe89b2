// Where a node is, in its parent, in the world and on the screen, and how it looks there.

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace umbrine {

void Node::setPosition3D(Vec3 position) {
    // Goes through the virtual setter, so a class that overrides it hears of this call as well.
    setPosition(position.xy());
    depth_ = position.z;
}

void Node::setScale(float scaleX, float scaleY) {
    // Both calls are virtual, so overrides of the single axes also see a scale given as a pair.
    setScaleX(scaleX);
    setScaleY(scaleY);
}

Transform Node::getNodeToParentTransform() const {
    if (ownTransform_) return *ownTransform_;
    const Vec2 pivot = getAnchorPointInPoints();
    // `place` is where the pivot lands in the parent. With size 100 x 40, anchor (0.5, 0.5) and
    // position (10, 10), an ignored anchor gives (60, 30), which puts the unscaled corner at (10,
    // 10).
    const Vec2 place = ignoresAnchor_ ? position_ + pivot : position_;
    Transform transform = Transform::place(place, -toRadians(rotation_), scale_, pivot);
    transform.z = depth_;
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    const Transform own = getNodeToParentTransform();
    // The parent's matrix stands on the left, so the node's own applies first. Nothing is cached:
    // each call walks up to the root.
    return parent_ ? parent_->getNodeToWorldTransform() * own : own;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, contentSize_));
}

void Node::setCameraMask(CameraFlag camera) {
    cameraMask_ = camera;
    for (const auto& child : children_) child->setCameraMask(camera);
}

Camera* Node::getCamera() const {
    const Scene* scene = getScene();
    return scene ? scene->getCameraFor(cameraMask_) : nullptr;
}

Transform Node::getNodeToScreenTransform() const {
    const Transform toWorld = getNodeToWorldTransform();
    const Camera* camera = getCamera();
    // Without a camera, world coordinates stand in for screen coordinates.
    return camera ? camera->getWorldToScreen(toWorld.z) * toWorld : toWorld;
}

Vec2 Node::convertToScreen(Vec2 local) const { return getNodeToScreenTransform().apply(local); }

Vec2 Node::convertFromScreen(Vec2 screen) const {
    return getNodeToScreenTransform().inverse().apply(screen);
}

bool Node::hitTest(Vec2 screen) const {
    const auto covers = [screen](const Node& node) {
        // Taking the point back into the node's own space keeps the test a plain box, however the
        // node is turned or scaled.
        return Rect({}, node.contentSize_).contains(node.convertFromScreen(screen));
    };
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clipsChildren_ && !covers(*above)) return false;
    }
    return covers(*this);
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { color_.a = std::clamp(opacity, 0, kOpaque); }

Color Node::getDisplayedColor() const {
    // The recursion climbs only as long as each parent cascades something. What a parent does not
    // cascade stays white or opaque in the tint, so it leaves the child's own value alone.
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) return color_;
    const Color inherited = parent_->getDisplayedColor();
    Color tint = parent_->cascadesColor_ ? inherited : kWhite;
    tint.a = parent_->cascadesOpacity_ ? inherited.a : kOpaque;
    return color_ * tint;
}

}  // namespace umbrine
