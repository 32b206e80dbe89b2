#pragma once

#include <string>

#include "stages/stage5/StageFive.h"
#include "support/StageTest.h"

namespace umbrine {

/// The chapter's own scene on a small map that each test writes: a long floor, and a mirror line
/// `kLine` above it. The shapes are "s5plate" (128 x 16), "s5box" (64 x 64), "s5pillar" (32 x 128),
/// "s5blade" (round, 64 across) and "s5groove" (a five-cornered platform 192 wide).
class StageFiveTest : public StageTest {
protected:
    static constexpr const char* kFrame = "Glight.png";
    /// The mirror line, in pixels above the map's bottom.
    static constexpr float kLine = 700.f;
    static constexpr float kMapHeight = 6400.f;

    StageFiveTest();

    StageFive& Start();

    /// A room's layer keys: its mirror line and its tiles.
    void SetLine(const std::string& group, float line = kLine);
    /// The lever of a room or of the two doors, standing on the floor at x.
    void AddLever(const std::string& group, float x);
    /// A cover whose halves sit on the floor at x; `suffix` is "" or "1".
    void AddCover(const std::string& group, const std::string& suffix, float x,
                  float y = kFloorY + 30.f, ValueMap pedestalKeys = {});
    void Add(const std::string& group, const std::string& name, Vec2 centre, Size size,
             ValueMap keys = {});

    /// Registers an open cover under the id, as if the room before had been solved.
    void OpenGate(int id);
    /// A rising plate whose top lies on the floor at x.
    void AddPlate(const std::string& group, const std::string& name, float x);

    StageFive& five() const { return dynamic_cast<StageFive&>(scene()); }

    /// Walks the boy to the lever's pedestal and taps it.
    void Pull(const Node& pedestal);
    void Uncover(const Node& button);

    static float Y(const b2Body* body) { return ToPixels(body->GetPosition().y); }
    static float X(const b2Body* body) { return ToPixels(body->GetPosition().x); }
    /// The mirror image of a height about `kLine`.
    static float Mirrored(float y) { return 2 * kLine - y; }
};

}  // namespace umbrine
