#pragma once

#include <array>

#include "scene/BaseTrap.h"

namespace umbrine {

class ParticleAndB2World_Interactive_ZBN;
class ParticleSystem;
class SquareBox;
class TreadBoard;

/// A great blower across the way and three jets under it. It pauses for four seconds at a time
/// while something weighs on its plate; the jets below keep their own time.
class S6Blow_Left : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"step",
                                                       "box",
                                                       "blow_left",
                                                       "blow_mid",
                                                       "blow_bottom_left",
                                                       "blow_bottom_right",
                                                       "blow_bottom_left_bottom"};
    /// Seconds that the great blower blows, and then rests, while the plate is held.
    static constexpr float kPauseCycle = 4.f;

    static S6Blow_Left* create() { return make<S6Blow_Left>(); }

    void Configure(const ObjectGroup& group);

    TreadBoard* GetPlate() const { return plate_; }
    SquareBox* GetBox() const { return box_; }
    /// 1 to 3.
    ParticleAndB2World_Interactive_ZBN* GetJet(int number) const { return jets_[number - 1]; }
    /// Whether the great blower blows.
    bool IsBlowing() const;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreatePedal(const MapObject& object);
    void CreateBlow(const MapObject& object, int number);
    void CreateTrigger(const MapObject& object, int number);
    void CreateBox(const MapObject& object);
    void CreateBlowWithRaycast2D(const MapObject& object, int number);

    bool IsTriggerContact(b2Contact* contact) const;
    /// The great blower and all three jets on, with their clocks at 0.
    void StartBlowing();
    void RestartBlowers();
    void StopBlowers();
    void PlayBlowSound() const;
    /// Switches a jet when its clock has reached the time of its present state.
    void Cycle(int number, float onSeconds, float offSeconds);

    TreadBoard* plate_ = nullptr;
    bool pressed_ = false;
    std::array<ParticleSystem*, 3> blowers_{};  // left, mid, right
    std::array<b2Body*, 3> triggers_{};
    SquareBox* box_ = nullptr;
    std::array<ParticleAndB2World_Interactive_ZBN*, 3> jets_{};
    std::array<float, 3> timers_{};
    bool boyInTrigger_ = false;
};

}  // namespace umbrine
