#include <cmath>
#include <numbers>

#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "scene/MainCamera.h"
#include "stages/stage7/StageSeven.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

constexpr int kStage = 7;
constexpr float kSettleSeconds = 5.f;
constexpr float kGlyphHalf = 20.f;  // of a digit's or a word's square

/// What the camera shows of chapter 7's own map, before the game lists the chapter.
class ChapterSevenViewTest : public StageTest {
protected:
    void Enter(int checkpoint) {
        ASSERT_TRUE(StartChapter(kStage, checkpoint, [] { return StageSeven::createScene(); }));
    }

    const MapObject& Object(const std::string& group, const std::string& name) const {
        const MapObject* object = scene().FindGroup(group)->Find(name);
        EXPECT_TRUE(object) << group << " " << name;
        return *object;
    }

    /// Where a jet's ray ends: its reach along its angle, in degrees anticlockwise from the right.
    static Vec2 End(const MapObject& jet) {
        const float angle = jet.GetFloat("LaunchAngle") * std::numbers::pi_v<float> / 180.f;
        const float reach = jet.GetFloat("rayDistance");
        return jet.center() + Vec2(std::cos(angle), std::sin(angle)) * reach;
    }

    /// Puts the boy down and lets the camera settle on him.
    void Stand(float x, float feetY) {
        PlaceBoy(x, feetY);
        StepSeconds(kSettleSeconds);
    }

    bool OnScreen(Vec2 place) const {
        const MainCamera& camera = *scene().GetMainCamera();
        const Size shown = kDesignSize * camera.getScaleFactor();
        return Rect::around(camera.getPosition2D(), shown).contains(place);
    }
};

// The beams and the hot air from the roof are seen whole, from where they start to where they
// burn, by a boy who stands just beside them: a boy sees what kills him before it can.
TEST_F(ChapterSevenViewTest, ABoyBesideABeamOrAVentFromTheRoofSeesAllOfIt) {
    struct Jets {
        int checkpoint;
        const char* group;
        std::vector<const char*> names;
        float floorBelowEnd;  // how far under a ray's end the boy stands
        float besideBy;       // how far to the side of the ray he stands
    };
    const Jets cases[] = {
        {2, "S7HotAirSpray", {"air1", "air2", "air3", "air4"}, 115, 130},
        {4, "S7BatteryLaser", {"laser1u", "laser1d", "laser2u", "laser2d"}, 0, -80},
        {5, "S7ForthBattery", {"laser1u", "laser1d", "laser2u", "laser2d"}, 0, 50},
    };
    for (const Jets& jets : cases) {
        Enter(jets.checkpoint);
        for (const char* name : jets.names) {
            const MapObject& jet = Object(jets.group, name);
            const Vec2 end = End(jet);
            Stand(jet.center().x + jets.besideBy, end.y - jets.floorBelowEnd + 1);
            ASSERT_TRUE(boy().IsActive()) << jets.group << " " << name;
            EXPECT_TRUE(OnScreen(jet.center()))
                << jets.group << " " << name << " starts off screen";
            EXPECT_TRUE(OnScreen(end)) << jets.group << " " << name << " ends off screen";
        }
    }
}

// Up on the panels' gallery the four digits and the four writings are in one view, from either end
// of it: the boy compares them without walking to and fro.
TEST_F(ChapterSevenViewTest, FromEitherEndOfThePanelsGalleryEveryDigitAndWritingIsInView) {
    Enter(5);
    const std::string code = "S7ForthBattery";
    // On the first panel's battery, clear of the ladder's top, and beyond the last one's block.
    const Rect first = Object(code, "oB1").rect();
    const Rect last = Object(code, "oB4RBlock").rect();
    for (const Vec2 feet :
         {Vec2(first.center().x, first.maxY()), Vec2(last.maxX() + 10, last.minY())}) {
        Stand(feet.x, feet.y + 1);
        ASSERT_TRUE(boy().IsActive()) << feet.x;
        for (const std::string n : {"1", "2", "3", "4"}) {
            const Vec2 digit = Object(code, "number" + n).center();
            const MapObject& words = Object(code, "oB" + n + "Word");
            const Vec2 reach = Vec2(words.GetFloat("xspace") / 2, words.GetFloat("yspace") * 1.5f) +
                               Vec2(kGlyphHalf, kGlyphHalf);
            for (const Vec2 corner :
                 {digit + Vec2(0, kGlyphHalf), words.center() - reach, words.center() + reach}) {
                EXPECT_TRUE(OnScreen(corner)) << "panel " << n << " from x " << feet.x;
            }
        }
    }
}

}  // namespace
}  // namespace umbrine
