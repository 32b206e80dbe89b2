/*
 * Turns animation numbers into pictures to draw. A movement resets a pose to its skeleton's rest
 * and then overwrites the channels that have tracks; the skeleton walks its bones from the root
 * outwards and places their pictures. A pose is matched to the bones by index, so it must hold an
 * entry for each bone of the skeleton that places it.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>

namespace umbrine {
namespace {

// Adding a half makes the cast round to the nearest: 127.6 becomes 128.1, then 128. The clamp must
// come first, as casting a float outside the byte's range is undefined.
uint8_t toByte(float level) { return static_cast<uint8_t>(std::clamp(level + 0.5f, 0.f, 255.f)); }

}  // namespace

void BonePose::blendTowards(const BonePose& other, float share) {
    // From 350 to 10 the plain difference is -340 and the remainder is 20, so half a share gives
    // 360, not 180. The sum is not wrapped back.
    rotation += std::remainder(other.rotation - rotation, 360.f) * share;  // the shorter way
    for (const auto channel :
         {&BonePose::x, &BonePose::y, &BonePose::scaleX, &BonePose::scaleY, &BonePose::opacity,
          &BonePose::red, &BonePose::green, &BonePose::blue}) {
        this->*channel = std::lerp(this->*channel, other.*channel, share);
    }
}

void Skeleton::rest(std::vector<BonePose>& pose) const {
    pose.resize(bones.size());
    std::ranges::transform(bones, pose.begin(), &Bone::rest);
}

std::vector<PlacedPicture> Skeleton::place(const std::vector<BonePose>& pose) const {
    struct Joint {
        Transform transform;
        float opacity = kOpaque;
    };
    std::vector<Joint> joints(bones.size());
    std::vector<PlacedPicture> placed;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const BonePose& own = pose[i];
        const Joint parent = bone.parent == Bone::kNoParent ? Joint() : joints[bone.parent];
        Joint& joint = joints[i];
        joint.opacity = parent.opacity * std::max(own.opacity, 0.f) / kOpaque;
        // The opacity is stored before the skip, so a bone at 0 also hides all the bones below it.
        if (toByte(joint.opacity) == 0) continue;
        joint.transform =
            parent.transform *
            Transform::place({own.x, own.y}, -toRadians(own.rotation), {own.scaleX, own.scaleY});
        // Picture -1 shows nothing, but the joint is already placed, so child bones still follow
        // it.
        if (own.picture < 0.f || own.picture >= bone.pictures.size()) continue;
        const Bone::Picture& picture = bone.pictures[static_cast<size_t>(own.picture)];
        placed.push_back(
            {picture.frame, joint.transform * Transform::translation(-picture.pivot),
             Color{toByte(own.red), toByte(own.green), toByte(own.blue), toByte(joint.opacity)},
             bone.blend, own.z});
    }
    return placed;
}

Rect Skeleton::boundsOf(const std::vector<BonePose>& pose) const {
    Rect bounds;
    for (const PlacedPicture& picture : place(pose)) {
        bounds = bounds.united(picture.transform.apply(picture.frame->getTrimmedRect()));
    }
    return bounds;
}

void Movement::pose(float frame, std::vector<BonePose>& pose) const {
    // Without this, channels that have no track would keep what the vector held before.
    skeleton->rest(pose);
    for (const auto& [bone, channel, track] : tracks) pose[bone].*channel = track.valueAt(frame);
}

}  // namespace umbrine
