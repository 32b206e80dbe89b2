/*
 * Keeps armatures as children of one parent and hands out an idle one, growing when all are
 * playing. CreateArmature has to come first, because Grow uses the parent and settings stored
 * there.
 */
#include "mechanisms/ArmaturePool.h"

#include "engine/armature/Armature.h"

namespace umbrine {
namespace {

constexpr Vec2 kParkingPlace{20.f, 0.f};

}  // namespace

void ArmaturePool::CreateArmature(Node* parent, std::string name, int count, float vertexZ,
                                  int zOrder, float scale) {
    parent_ = parent;
    name_ = std::move(name);
    vertexZ_ = vertexZ;
    zOrder_ = zOrder;
    scale_ = scale;
    for (int i = 0; i < count; ++i) Grow();
}

Armature* ArmaturePool::GetArmature() {
    for (Armature* armature : armatures_) {
        // Nothing marks an armature as taken: until the caller starts it playing, the next call
        // returns the same one.
        if (!armature->animation().isPlaying()) return armature;
    }
    return Grow();
}

Armature* ArmaturePool::Grow() {
    Armature* armature = Armature::create(name_);
    if (!armature) return nullptr;
    armature->setAnchorPoint(kAnchorMiddle);
    armature->setPosition3D({kParkingPlace, vertexZ_});
    armature->setScale(scale_);
    parent_->addChild(armature, zOrder_);
    armatures_.push_back(armature);
    return armature;
}

}  // namespace umbrine
