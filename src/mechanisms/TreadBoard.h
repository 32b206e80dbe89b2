#pragma once

#include <string>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicPingPong;
class Message;
class NPhysicsSprite;

/// A pressure plate: a sensor that counts the chosen bodies on it, and a top that sinks under
/// them. All other bodies pass through. The trap's effect is the sound of sinking.
class TreadBoard : public BaseTrap {
public:
    enum class Type { kStaysDown = 0, kRises = 1 };
    enum class State { kUp = 0, kPressed = 1 };
    enum class Pressers { kBoy, kBoyAndDog };

    static TreadBoard* create() { return make<TreadBoard>(); }

    /// Nothing presses it until `AddingTrigger`.
    void Configure(const MapObject& object);
    void Configure(const MapObject& object, Pressers pressers);
    /// Lets a body stand on the plate and press it.
    void AddingTrigger(b2Body* body);
    /// Makes the present places of sensor and top the ones that a reset restores.
    void RefreshInitValue();

    Type GetType() const { return type_; }
    State GetState() const { return state_; }
    bool IsPressed() const { return state_ == State::kPressed; }
    int GetTriggerCount() const { return triggerCount_; }
    b2Body* GetCheckerBody() const { return checker_; }
    b2Body* GetTreadBody() const;
    NPhysicsSprite* GetTreadSprite() const;

    /// The owner's contact operations call these; the inherited forms do nothing.
    void BeginContact(b2Contact* contact, bool enabled);
    void EndContact(b2Contact* contact, bool enabled);
    using BaseTrap::BeginContact;
    using BaseTrap::EndContact;
    /// Whether the contact joins the sensor and a trigger body.
    bool IsSatisfy(b2Contact* contact) const;

    void Listening(float dt) override;
    /// Presses the plate until the next reset.
    void Breaking(const ReviveArgs& args) override;
    void Resetting(const ReviveArgs& args) override;

    void onEnter() override;
    void onExit() override;

private:
    void CreateChecker(const MapObject& object);
    void CreatePlate(const MapObject& object);
    /// The trigger body of a pair whose other body is the sensor, or null.
    b2Body* PresserOf(b2Body* one, b2Body* other) const;
    b2Body* PresserOf(b2Contact* contact) const;
    void Press(const b2Body* presser);
    void Sink();
    void PlaySound(const std::string& name, float volume, const b2Body* presser) const;
    /// The payload points to a `std::vector<b2Body*>` that begins with such a pair.
    void OnPressMessage(Message payload);

    Type type_ = Type::kStaysDown;
    State state_ = State::kUp;
    int triggerCount_ = 0;
    bool heldDown_ = false;
    std::string upSound_;
    float upVolume_ = 1.f;
    std::vector<b2Body*> triggers_;
    b2Body* checker_ = nullptr;
    KinematicPingPong* plate_ = nullptr;
};

}  // namespace umbrine
