#pragma once

#include <optional>

#include "engine/core/Geometry.h"

class b2Contact;

namespace umbrine {

class BaseScene;
class Button;
class MapObject;
class Node;
struct PlacedTreasure;

/// The name of the particles among a treasure button's children: they are all that shows of it.
inline constexpr const char* kTreasureSparkleName = "particle_ref";

/// Makes a hidden treasure sparkle. False if the stage has no button for it, or it shows already.
bool RevealTreasure(int treasureId);
/// Undoes `RevealTreasure`.
void HideTreasure(int treasureId);

/// The treasures of the map's "treasure" layer and of the traps: their buttons, and the taps.
class StageTreasures {
public:
    explicit StageTreasures(BaseScene& scene);

    /// A treasure's button, not yet added or placed; null if the treasure is already got.
    Button* CreateButton(const MapObject& object);

    void updateTriggerWithTreasure_BegainContact(b2Contact* contact);
    void touchTreasure(Button* button);
    /// Brings the treasure that hangs in stage 2 within reach.
    void stage2_should_fall();

    /// Whether a treasure or a coffin has taken this frame's touch.
    bool IsTouchProcessed() const { return touchProcessed_; }
    void EndFrame() { touchProcessed_ = false; }

private:
    /// A node that is moved later, and where the map put it.
    struct Placed {
        Node* node;
        Vec2 start;
    };

    void AddFromMap(const MapObject& object);
    void AddCoffin(const MapObject& object);
    void AddContainer(const MapObject& object);
    void CreateTreasureTrigger(const MapObject& object, int treasureId);

    bool IsWithinReach(const Node& button) const;
    void TouchCoffin(Button& coffin);
    void TryToCollect(const PlacedTreasure& treasure);
    void Collect(const PlacedTreasure& treasure);

    BaseScene& scene_;
    std::optional<Placed> coffinLid_;
    std::optional<Placed> hangingTreasure_;
    bool touchProcessed_ = false;
};

}  // namespace umbrine
