/*
 * Supplies the parts shared by traps with wall buttons: a button assembled from two named map
 * objects, and a box to push.
 */
#include "stages/stage4/S4ButtonTrap.h"

#include "engine/widgets/Button.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

constexpr float kWallDepth = -30.f;

}  // namespace

OnOffButton* S4ButtonTrap::CreateButton(const ObjectGroup& group, const std::string& ordinal,
                                        OnOffButton::State initial) {
    auto* button = MakeMechanism<OnOffButton>();
    button->setPositionZ(kWallDepth);
    scene_->addChild(button, stage_z::kBackDecoration);
    // Names must match exactly: for the ordinal "first" these are "firstOPedestal" and
    // "firstOSwitch". In a group named "A" the pedestal is then called "A_first", which tells
    // buttons of different groups apart.
    for (const MapObject& object : group.objects()) {
        if (object.name() == ordinal + "OPedestal") {
            button->CreatePedestal(object);
            button->GetPedestal()->setName(group.name() + "_" + ordinal);
        } else if (object.name() == ordinal + "OSwitch") {
            button->CreateSwitch(object, initial);
        }
    }
    return button;
}

SquareBox* S4ButtonTrap::AddBox(const MapObject& object) {
    SquareBox* box = CreateShapeBox(object);
    addChild(box, 0, object.name());
    return box;
}

}  // namespace umbrine
