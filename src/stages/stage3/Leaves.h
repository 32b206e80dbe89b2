#pragma once

#include "mechanisms/KinematicPingPong.h"

/// What the leaves of the chapter's doors and bridges share.
namespace umbrine::leaves {

/// Builds the mover from the object's own outline. `typeKey` names the key that has its direction.
inline void Configure(KinematicPingPong& leaf, const MapObject& object, std::string_view typeKey,
                      Vec2 anchor) {
    leaf.Configure(object, /*useEditorShape=*/false);
    leaf.SetAnchorPoint(anchor);
    leaf.SetType(KinematicPingPong::Type{object.GetInt(typeKey)});
    leaf.SetSkewing(object.GetFloat("distance"));
    leaf.SetSpeed(object.GetFloat("speed"));
}

/// One leaf of a pair grinds for both.
inline void GiveGrindingSound(KinematicPingPong& leaf) {
    constexpr float kVolume = 0.4f;
    leaf.SetEffectName("sound/1Sstmc03");
    leaf.SetEffectValume(kVolume);
}

}  // namespace umbrine::leaves
