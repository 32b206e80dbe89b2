/*
 * Picks objects out of a tile map's groups by property and turns them into armatures placed and
 * styled by their properties. CreateAnimationFromCustomTools adds opacity, movement and scale to
 * what CreateCentredArmature makes, and both give null when the armature cannot be created.
 */
#include "foundation/MapFunctions.h"

#include <algorithm>

#include "engine/armature/Armature.h"

namespace umbrine {

bool CheckingKey(const ValueVector& list, std::string_view text) {
    return std::ranges::any_of(list, [&](const Value& value) { return value.asString() == text; });
}

std::vector<MapObject> GetObjectsByObjectTypeFromTMXTileMap(const std::vector<ObjectGroup>& map,
                                                            std::string_view groupName,
                                                            std::string_view type) {
    const auto group = std::ranges::find(map, groupName, &ObjectGroup::name);
    // An unknown group gives an empty list, the same as a group without a match.
    return group == map.end() ? std::vector<MapObject>() : group->Where("type", type);
}

std::vector<MapObject> GetObjectsFromTMXObjectGroup(const ObjectGroup& group, std::string_view key,
                                                    std::string_view value) {
    // The first object speaks for the group: if it lacks the key, the result is empty whatever the
    // later ones hold.
    if (group.objects().empty() || !group.objects().front().Has(key)) return {};
    return group.Where(key, value);
}

Armature* CreateCentredArmature(const MapObject& object) {
    const std::string name = object.GetString("animation_name");
    // An object that names no animation gets "effect1".
    Armature* armature = Armature::create(name.empty() ? "effect1" : name);
    if (!armature) return nullptr;

    armature->setAnchorPoint(kAnchorMiddle);
    armature->setPosition(object.center());
    armature->setVisible(object.GetBool("isVisible"));
    return armature;
}

Armature* CreateAnimationFromCustomTools(const MapObject& object) {
    Armature* armature = CreateCentredArmature(object);
    if (!armature) return nullptr;

    armature->setOpacity(object.GetInt("opacity"));
    const std::string movement = object.GetString("action_name");
    if (!movement.empty()) armature->animation().play(movement);
    // A flip is a negative scale: scaleX 0.5 with flipX gives -0.5, mirrored about the centred
    // anchor, so the object stays in place.
    armature->setScaleX(object.GetFloat("scaleX") * (object.GetBool("flipX") ? -1.f : 1.f));
    armature->setScaleY(object.GetFloat("scaleY") * (object.GetBool("flipY") ? -1.f : 1.f));
    return armature;
}

}  // namespace umbrine
