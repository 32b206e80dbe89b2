/*
 * Parses an armature file into shared, constant data. The order follows the dependencies: atlases
 * give the frames that bones show, bones give the indices that tracks use, and a movement is
 * measured once its skeleton and tracks are in place. The helpers throw FormatError from any
 * depth, and the one public function runs them inside parseOrReport, so a file is taken whole or
 * not at all.
 */
#include "engine/armature/ArmatureFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/armature/ArmatureData.h"
#include "engine/files/FormatError.h"
#include "engine/files/Json.h"
#include "engine/files/ValueGeometry.h"
#include "engine/render/Atlas.h"

namespace umbrine {
namespace {

// Also limits the work of measuring, which poses and places the whole skeleton once for each
// frame.
constexpr int kMaxFrames = 100'000;

// Ties a channel's name in the file to its member in BonePose. Rest poses and tracks both go
// through this table, so a new channel needs an entry here to be readable.
struct Channel {
    std::string_view name;
    float BonePose::*member;
    bool steps = false;
};

constexpr Channel kChannels[] = {{"x", &BonePose::x},
                                 {"y", &BonePose::y},
                                 {"rotation", &BonePose::rotation},
                                 {"scaleX", &BonePose::scaleX},
                                 {"scaleY", &BonePose::scaleY},
                                 {"opacity", &BonePose::opacity},
                                 {"red", &BonePose::red},
                                 {"green", &BonePose::green},
                                 {"blue", &BonePose::blue},
                                 {"picture", &BonePose::picture, true},
                                 {"z", &BonePose::z, true}};

[[noreturn]] void throwUnknown(std::string_view kind, std::string_view name) {
    throw FormatError(fmt::format("no {} \"{}\"", kind, name));
}

// Throws for an unknown name, so the index it gives is valid. It holds only for the skeleton that
// was searched.
size_t indexOfBone(const Skeleton& skeleton, std::string_view name) {
    const auto found = std::ranges::find(skeleton.bones, name, &Bone::name);
    if (found == skeleton.bones.end()) throwUnknown("bone", name);
    return found - skeleton.bones.begin();
}

const Channel& channelNamed(std::string_view name) {
    const Channel* found = std::ranges::find(kChannels, name, &Channel::name);
    if (found == std::end(kChannels)) throwUnknown("channel", name);
    return *found;
}

/// The textures stay out of the cache, so that they go with the last armature that shows them.
AtlasFrames readAtlases(const Value& names, const std::string& file) {
    AtlasFrames frames;
    for (const Value& name : names.asVector()) {
        std::optional<Atlas> atlas = readAtlas(FileUtils::beside(file, name.asString()));
        if (!atlas) throwUnknown("atlas", name.asString());
        // The atlas still holds its texture here, so only the cache loses its share.
        TextureCache::getInstance()->remove(atlas->textureFile);
        atlas->texture->upload();
        frames.merge(atlas->frames);
    }
    return frames;
}

Bone::Picture readPicture(const Value& data, const AtlasFrames& frames) {
    // An unknown frame name fails the whole file, so each picture that gets into a bone has a
    // frame.
    const auto found = frames.find(data["frame"].asString());
    if (found == frames.end()) throwUnknown("frame", data["frame"].asString());
    return {found->second, found->second->getSize().at(toVec2(data["pivot"], kAnchorMiddle))};
}

std::shared_ptr<const Skeleton> readSkeleton(const Value& bones, const AtlasFrames& frames) {
    auto skeleton = std::make_shared<Skeleton>();
    for (const Value& data : bones.asVector()) {
        Bone bone = {.name = data["name"].asString(),
                     .blend = data["additive"].asBool() ? Blend::kAdditive : Blend::kAlpha};
        // Only the bones read so far are searched, so a bone that names itself or a later bone as
        // its parent is an error. This is what keeps parents first, and placing relies on it: it
        // reads the parent's joint before going on to the child.
        if (const std::string parent = data["parent"].asString(); !parent.empty()) {
            bone.parent = static_cast<int>(indexOfBone(*skeleton, parent));
        }
        for (const Value& picture : data["pictures"].asVector()) {
            bone.pictures.push_back(readPicture(picture, frames));
        }
        for (const Channel& channel : kChannels) {
            // The value already in the rest pose is the fallback, so a bone that gives no channels
            // rests at scale 1 and full opacity.
            bone.rest.*channel.member = data[channel.name].asFloat(bone.rest.*channel.member);
        }
        skeleton->bones.push_back(std::move(bone));
    }
    return skeleton;
}

// Names are turned into an index and a member pointer once, here, so that posing needs no string
// search. The indices belong to the skeleton passed in, which must be the one that the movement
// will pose.
std::vector<Movement::BoneTrack> readTracks(const Value& data, const Skeleton& skeleton) {
    std::vector<Movement::BoneTrack> tracks;
    for (const auto& [boneName, channels] : data.asMap()) {
        const size_t bone = indexOfBone(skeleton, boneName);
        for (const auto& [channelName, keys] : channels.asMap()) {
            const Channel& channel = channelNamed(channelName);
            tracks.push_back({bone, channel.member, Track(keys, channel.steps)});
        }
    }
    return tracks;
}

std::vector<FrameEvent> readEvents(const Value& data, int frames) {
    std::vector<FrameEvent> events;
    for (const Value& event : data.asVector()) {
        // In a movement of 30 frames, an event at 40 moves to 30 and one at -2 to 0.
        events.push_back({std::clamp(event[0].asInt(), 0, frames), event[1].asString()});
    }
    // Being stable, the sort keeps events of the same frame in the order of the file.
    std::ranges::stable_sort(events, {}, &FrameEvent::frame);
    return events;
}

// Unites the bounds of the pose at each whole frame, then grows the box about its centre: a width
// of 100 becomes 120, with 10 more on either side.
Rect measure(const Movement& movement) {
    constexpr float kAllowance = 1.2f;  // for the poses between frames, and for blends
    Rect bounds;
    std::vector<BonePose> pose;
    // The last frame is included, so a movement of length 1 is measured at 0 and at 1.
    for (int frame = 0; frame <= movement.frames; ++frame) {
        movement.pose(frame, pose);
        bounds = bounds.united(movement.skeleton->boundsOf(pose));
    }
    return Rect::around(bounds.center(), bounds.size * kAllowance);
}

Movement readMovement(const Value& data, const ArmatureData& armature, const AtlasFrames& frames) {
    Movement movement = {.name = data["name"].asString(), .frames = data["frames"].asInt()};
    movement.fps = data["fps"].asFloat(movement.fps);
    // Written as a negated comparison so that a rate that is not a number fails too.
    if (movement.frames < 1 || movement.frames > kMaxFrames || !(movement.fps > 0.f)) {
        throw FormatError(fmt::format("movement \"{}\" has a bad length", movement.name));
    }
    movement.loops = data["loop"].asBool();
    movement.blendFrames = data["blend"].asFloat();
    movement.size = toSize(data["size"], armature.size);
    // A movement without bones of its own shares the armature's skeleton. One with its own gets a
    // separate skeleton, and its tracks are then resolved against that.
    movement.skeleton =
        data["bones"].isNull() ? armature.skeleton : readSkeleton(data["bones"], frames);
    movement.tracks = readTracks(data["tracks"], *movement.skeleton);
    movement.events = readEvents(data["events"], movement.frames);
    // This has to follow the skeleton and the tracks, since measuring plays the movement through.
    movement.bounds = measure(movement);
    return movement;
}

ArmatureData readArmature(const std::string& name, const Value& data, const AtlasFrames& frames) {
    ArmatureData armature = {.name = name,
                             .size = toSize(data["size"]),
                             .solid = data["solid"].asBool(),
                             .skeleton = readSkeleton(data["bones"], frames)};
    // Unlike a movement's bounds, the rest bounds get no allowance: they are exactly those of the
    // one pose.
    std::vector<BonePose> rest;
    armature.skeleton->rest(rest);
    armature.restBounds = armature.skeleton->boundsOf(rest);
    for (const Value& movement : data["movements"].asVector()) {
        // Each movement reads the size and the skeleton of the armature, so both must be set
        // before this loop.
        armature.movements.push_back(readMovement(movement, armature, frames));
    }
    return armature;
}

}  // namespace

std::optional<Armatures> readArmatureFile(const std::string& file) {
    const Value root = readJson(file);
    if (root.isNull()) return std::nullopt;
    return parseOrReport(file, [&] {
        // The map lasts only for this call; each bone picture holds its own Ref to its frame.
        const AtlasFrames frames = readAtlases(root["atlases"], file);
        Armatures armatures;
        for (const auto& [name, data] : root["armatures"].asMap()) {
            armatures.push_back(std::make_shared<ArmatureData>(readArmature(name, data, frames)));
        }
        // A file without armatures counts as malformed, so a successful result holds at least one.
        if (armatures.empty()) throw FormatError("no armatures");
        return std::optional(armatures);
    });
}

}  // namespace umbrine
