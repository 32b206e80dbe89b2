/*
 * Builds armatures from the map objects whose name equals the group's jsonName, and starts each
 * one's movement after its own delay once the node enters the scene. Configure has to run before
 * that, since onEnter schedules only the parts it finds then.
 */
#include "mechanisms/RandPlayer.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "scene/MapObject.h"

namespace umbrine {

void RandPlayer::Configure(const ObjectGroup& group) {
    mode_ = Mode{group.properties().GetInt("mode")};
    const std::string armatureName = group.properties().GetString("jsonName");
    for (const MapObject& object : group.objects()) {
        if (object.name() == armatureName) AddPart(object);
    }
}

void RandPlayer::AddPart(const MapObject& object) {
    Armature* armature = Armature::create(object.name());
    if (!armature) return;
    armature->setPosition(object.center());
    armature->setScale(object.GetFloat("scaleX"), object.GetFloat("scaleY"));
    armature->setName(object.GetString("type"));
    armature->setRotation(object.GetFloat("rotation"));
    armature->setOpacity(object.GetInt("opacity"));
    addChild(armature);
    parts_.push_back({armature, object.GetFloat("delayTime")});
}

void RandPlayer::onEnter() {
    Node::onEnter();
    // A mode other than 1 leaves the armatures in place with no movement started here.
    if (mode_ != Mode::kPlaying) return;
    for (const Part& part : parts_) {
        part.armature->runAction(act::after(part.delaySeconds, [part] {
            part.armature->animation().play(part.armature->getName());
        }));
    }
}

}  // namespace umbrine
