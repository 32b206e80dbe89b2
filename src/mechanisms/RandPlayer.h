#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace umbrine {

class Armature;
class MapObject;
class ObjectGroup;

/// Ambient armatures, such as rain and lightning, that each start after a delay of their own.
class RandPlayer : public Node {
public:
    static RandPlayer* create() { return make<RandPlayer>(); }

    void Configure(const ObjectGroup& group);
    void onEnter() override;

private:
    enum class Mode { kStill = 0, kPlaying = 1 };

    struct Part {
        Armature* armature;  // named after the movement that it plays
        float delaySeconds;
    };

    void AddPart(const MapObject& object);

    std::vector<Part> parts_;
    Mode mode_ = Mode::kPlaying;
};

}  // namespace umbrine
