#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Track.h"
#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

namespace umbrine {

/// The channels of one bone at one moment; docs/formats.md explains them.
struct BonePose {
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float opacity = 255.f;
    float red = 255.f;
    float green = 255.f;
    float blue = 255.f;
    float picture = 0.f;
    float z = 0.f;

    /// Moves the channels that do not step a share of the way to another pose.
    void blendTowards(const BonePose& other, float share);
};

/// A joint, and the pictures that can ride on it.
struct Bone {
    static constexpr int kNoParent = -1;

    struct Picture {
        Ref<SpriteFrame> frame;
        Vec2 pivot;  ///< pixels from the picture's bottom left
    };

    std::string name;
    int parent = kNoParent;
    std::vector<Picture> pictures;
    Blend blend = Blend::kAlpha;
    BonePose rest;
};

/// A bone's picture, ready to draw in the armature's space.
struct PlacedPicture {
    const SpriteFrame* frame;
    Transform transform;
    Color color;
    Blend blend;
    float z;
};

/// A tree of bones, parents first.
struct Skeleton {
    void rest(std::vector<BonePose>& pose) const;

    /// The pictures that show in a pose, in the order of the bones.
    std::vector<PlacedPicture> place(const std::vector<BonePose>& pose) const;

    /// The box around those pictures and the origin.
    Rect boundsOf(const std::vector<BonePose>& pose) const;

    std::vector<Bone> bones;
};

struct FrameEvent {
    int frame;
    std::string name;
};

/// One animation of a skeleton.
struct Movement {
    struct BoneTrack {
        size_t bone;
        float BonePose::*channel;
        Track track;
    };

    void pose(float frame, std::vector<BonePose>& pose) const;

    std::string name;
    int frames = 1;
    float fps = 30.f;
    bool loops = false;
    float blendFrames = 0.f;
    Size size;
    Rect bounds;  ///< of all that it ever shows
    std::shared_ptr<const Skeleton> skeleton;
    std::vector<BoneTrack> tracks;
    std::vector<FrameEvent> events;  ///< by rising frame
};

/// What all armatures of one name share.
struct ArmatureData {
    std::string name;
    Size size;
    bool solid = false;  ///< Fading darkens it, and leaves it opaque.
    Rect restBounds;
    std::shared_ptr<const Skeleton> skeleton;
    std::vector<Movement> movements;
};

}  // namespace umbrine
