#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class Armature;
class KinematicPingPong;
class OnOffButton;

/// The lit bridge: a tap of its switch raises a column, and while the column is up the bridge
/// glows and dust trickles from it. It remembers whether the boy crossed before it was ever lit.
class TransparentBridge_left : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"column_up_down", "OPedestal", "OSwitch",
                                                       "trigger"};
    /// Seconds between the chances of dust while lit.
    static constexpr float kDustInterval = 3.f;
    /// A dust armature falls at such a chance when a number from 0 to 100 is at most this.
    static constexpr int kDustPercent = 30;

    static TransparentBridge_left* create() { return make<TransparentBridge_left>(); }

    void Configure(const ObjectGroup& group);

    OnOffButton* GetSwitch() const { return switch_; }
    KinematicPingPong* GetColumn() const { return column_; }
    bool IsLit() const { return lit_; }
    const std::vector<Armature*>& GetDusts() const { return dusts_; }

    void Listening(float dt) override;
    /// The dark crossing.
    void BeginContact(b2Contact* contact) override;
    /// The column, switch and lights are back at their start; whether it was ever lit stays.
    void Resetting(const ReviveArgs& args) override;

private:
    void createColumn(const MapObject& object);
    void OpenLightAnimation();
    void OpenDustAnimation();
    void CloseAllAnimation();

    KinematicPingPong* column_ = nullptr;
    OnOffButton* switch_ = nullptr;
    std::vector<Armature*> dusts_;
    std::vector<Armature*> lights_;
    b2Body* trigger_ = nullptr;
    float dustTimer_ = 0.f;
    bool lit_ = false;
    bool raisedOnce_ = false;
};

}  // namespace umbrine
