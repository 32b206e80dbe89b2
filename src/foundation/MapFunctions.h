#pragma once

#include <string_view>
#include <vector>

#include "scene/MapObject.h"

namespace umbrine {

class Armature;

inline bool CheckingKey(const MapObject& object, std::string_view key) { return object.Has(key); }
/// Whether an element of the list reads as that text.
bool CheckingKey(const ValueVector& list, std::string_view text);

/// The objects of that "type" in a map's first group of that name; none when there is no such
/// group.
std::vector<MapObject> GetObjectsByObjectTypeFromTMXTileMap(const std::vector<ObjectGroup>& map,
                                                            std::string_view groupName,
                                                            std::string_view type);

/// The objects whose property reads as `value`; none at all when the first object lacks the key.
std::vector<MapObject> GetObjectsFromTMXObjectGroup(const ObjectGroup& group, std::string_view key,
                                                    std::string_view value);

/// The object's armature ("animation_name", else the common effects) at its centre, shown as
/// "isVisible" says, with no parent yet. Null when no such armature is loaded.
Armature* CreateCentredArmature(const MapObject& object);

/// An armature placed and dressed as the object says, with no parent yet. A key that the object
/// lacks reads as 0, the scales included. Null when no such armature is loaded.
Armature* CreateAnimationFromCustomTools(const MapObject& object);

}  // namespace umbrine
