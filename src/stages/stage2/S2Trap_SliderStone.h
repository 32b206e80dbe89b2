#pragma once

#include "foundation/MessageDispatchManager.h"
#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// A heavy stone that slides down its slope once the boy steps into a trigger, as far as its stop.
/// It also keeps the white turtle, which fades when its hint has been seen.
class S2Trap_SliderStone : public S2Trap {
public:
    static constexpr const char* kRequiredObjects[] = {"sliderStone"};

    static S2Trap_SliderStone* create() { return make<S2Trap_SliderStone>(); }
    bool init() override;

    void Configure(const ObjectGroup& group);
    /// Sets the stone off in the next frame.
    void StoneBegainSlider() { startPending_ = true; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs&) override { Launch(); }

private:
    void CreateStone(const MapObject& object);
    void CreateTurtle(const MapObject& object);
    void WhiteShouldDisapear();
    void Launch();

    b2Body* stopZone_ = nullptr;
    b2Body* stone_ = nullptr;
    Sprite* turtle_ = nullptr;
    bool startPending_ = false;
    bool started_ = false;
    bool stopped_ = false;
    bool stopPending_ = false;
    MessageListeners messages_;
};

}  // namespace umbrine
