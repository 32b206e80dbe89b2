#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "roles/SquareBox.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicBody_ZBN;

/// What the second chapter's traps build their parts with.
class S2Trap : public BaseTrap {
protected:
    /// In map order or by number. One that the map lacks is null.
    using Columns = std::span<KinematicBody_ZBN* const>;

    /// Meets everything, as boxes do.
    static constexpr Filter kBoxLike{.category = category::kBox};

    /// Which of "prefix1" to "prefix<count>" the object is called, counted from 0.
    static std::optional<int> NumberOf(const MapObject& object, std::string_view prefix, int count);

    /// A mover with the object's own outline. Without a filter it meets only boy and dog.
    KinematicBody_ZBN* AddColumn(const MapObject& object, std::optional<Filter> filter = {});
    static void SetSpriteAnchor(KinematicBody_ZBN* column, Vec2 anchor);
    static void StepColumns(Columns columns, float dt);
    static void ResetColumns(Columns columns, const ReviveArgs& args);
    /// Sends commanded columns back to where they started, or out.
    static void SendColumns(Columns columns, bool back);

    /// Like a trigger, but no sensor: its contacts are reported and then let through.
    b2Body* CreateZone(const MapObject& object, UniquenessIdentify identify);

    /// The object's picture and push sound on a body, whose present pose a reset restores.
    SquareBox* AddBox(const MapObject& object, b2Body* body, bool pushable, bool keepFilter);
    /// A dynamic box of the object's shape for the boy to push.
    SquareBox* AddPushableBox(const MapObject& object);

    /// The angle of an object that the editor has turned clockwise, in radians.
    static float AngleOf(const MapObject& object, std::string_view key = "rotation");
    /// Puts a body back at its reset pose, awake.
    static void PutBack(b2Body* body);
    /// Puts a body back at its reset pose, at rest and static.
    static void FixInPlace(b2Body* body);
};

}  // namespace umbrine
