/*
 * Builds a bridge from one map object as a row of box bodies joined by revolute joints, with both
 * ends tied to a single empty anchor body. Configure works from left to right, hinging each plank
 * to the one before it, then closes the chain on the right. The sprites gather in planks_ in that
 * order, so an index into GetPlanks is a place in the bridge.
 */
#include "mechanisms/ChainBridge.h"

#include <algorithm>

#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kPlankFriction = 0.2f;
constexpr float kDefaultDensity = 20.f;
const b2Vec2 kJumpSpeedOffset{2.f, 4.f};

/// One frame for each plank that names one, and the last again for each that does not once there
/// is a last. Without a first frame the list therefore starts at the first plank that has one.
std::vector<std::string> FramesOf(const MapObject& object, int count) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        const std::string key = "sprite" + std::to_string(i);
        if (object.Has(key)) {
            frames.push_back(object.GetString(key));
        } else if (!frames.empty()) {
            frames.push_back(frames.back());
        }
    }
    return frames;
}

}  // namespace

void ChainBridge::Configure(const MapObject& object) {
    const int count = object.GetCount("type");
    const BoxBodyOptions options{.type = b2_dynamicBody,
                                 .friction = kPlankFriction,
                                 .density = object.GetFloat("fixture_density", kDefaultDensity)};
    // The left edge of plank i at mid-height. From x 100 with width 40, seam(1) is 140; with three
    // planks seam(3) is 220, the right end of the bridge.
    const auto seam = [&](int i) {
        return Vec2(object.origin().x + object.width() * i, object.center().y);
    };

    b2Body* anchor = scene_->CreateEmptyShapeBody();
    b2Body* previous = anchor;
    const std::vector<std::string> frames = FramesOf(object, count);
    for (int i = 0; i < count; ++i) {
        const Rect area(seam(i).x, object.origin().y, object.width(), object.height());
        b2Body* plank = scene_->CreateBoxBody(area, options);
        Hinge(previous, plank, seam(i));
        // With only sprite1 = A and sprite2 = B on three planks the list is A, B, and the planks
        // show A, B, B.
        const size_t frame = std::min<size_t>(i, frames.size() - 1);
        CreateSprite(*plank, frames.empty() ? std::string() : frames[frame]);
        previous = plank;
    }
    // Without planks there is nothing to hinge, and back() needs a non-empty vector.
    if (count == 0) return;
    Hinge(previous, anchor, seam(count));
    planks_.push_back(planks_.back());
}

void ChainBridge::Hinge(b2Body* left, b2Body* right, Vec2 point) {
    b2RevoluteJointDef hinge;
    // Initialize derives the local anchors from where the bodies stand now, so both must already
    // be in place.
    hinge.Initialize(left, right, ToMetres(point));
    scene_->CreateJoint(hinge);
}

void ChainBridge::CreateSprite(b2Body& plank, const std::string& frameName) {
    planks_.push_back(AddBodySprite(&plank, frameName));
    BodyRecord& record = RecordOf(&plank);
    record.roadPasses = true;
    record.climbAllowed = false;
    record.dogAligns = false;
    record.jumpSpeedOffset = kJumpSpeedOffset;
}

}  // namespace umbrine
