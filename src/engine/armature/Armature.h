#pragma once

#include <memory>
#include <string>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Node.h"

namespace umbrine {

/// A figure of pictures on jointed bones. The bones' origin lies on the node's anchor point, so at
/// its position whatever the anchor is.
class Armature : public Node {
public:
    /// Null, with a log line, if no file in the `ArmatureDataManager` has that armature.
    static Armature* create(const std::string& name) { return make<Armature>(name); }

    using Node::init;
    bool init(const std::string& name);

    ArmatureAnimation& animation() { return *animation_; }
    const ArmatureAnimation& animation() const { return *animation_; }

    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override { animation_->advance(dt); }
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::unique_ptr<ArmatureAnimation> animation_;
};

}  // namespace umbrine
