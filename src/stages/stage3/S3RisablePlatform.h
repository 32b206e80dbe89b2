#pragma once

#include <array>
#include <vector>

#include "foundation/MessageDispatchManager.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class KinematicStepIn;
class S3TurntableTrap;

/// The great lift. Four rune dials wake it, and it carries boy and dog up to a gallery. Four boxes
/// set in the right pattern send it on to the top.
class S3RisablePlatform : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "platform",  "platformGround", "dial1Box",    "dial1Rune",   "dial2Box",
        "dial2Rune", "dial3Box",       "dial3Rune",   "dial4Box",    "dial4Rune",
        "upLeftBox", "upRightBox",     "downLeftBox", "downRightBox"};

    S3RisablePlatform();

    static S3RisablePlatform* create() { return make<S3RisablePlatform>(); }
    bool init() override;
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    /// Leaves the platform at the gallery, ready for the second rise. Checkpoints reset the dials
    /// by their own names.
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    /// The stop at which the platform rests, or for which it is heading.
    enum class Stop { kGround = 0, kGallery = 1, kTop = 2 };

    /// One of the boxes that start the second rise, and the marker that it must be on, or off.
    struct PatternBox {
        SquareBox* box = nullptr;
        b2Body* marker = nullptr;
        bool belongsOnMarker = false;
    };
    struct Gear {
        Node* sprite;
        float degrees;
        float seconds;
    };
    struct Creature {
        ExtendSprite* sprite;
        float risePixels;
        float seconds;
    };

    // S3RisablePlatformSetup.cpp
    void InitTurntable();
    void SetRefrenceDown();
    void CreateDialPart(const MapObject& object);
    void CreatePatternPart(const MapObject& object);
    void CreatePlatform(const MapObject& object);
    void CreateGround(const MapObject& object);
    void CreateGear(const MapObject& object);
    void CreateCreature(const MapObject& object);

    // S3RisablePlatform.cpp
    void TurntableTrapInformThisRisablePlatform();
    bool CarriesBoyAndDog() const;
    bool AreBoyAndDogNearMiddle() const;
    bool IsPatternSet() const;
    bool RestsAt(Stop stop) const;
    void FirstRise();
    void SecondRise();
    void Rise(const char* sound);
    void Arrive(const char* riseSound);
    bool IsGroundSolid() const;
    void SetGroundSolid(bool solid);
    void RaiseCreatures();
    void PlayOuterBlockSound(const b2Contact* contact) const;

    std::array<S3TurntableTrap*, 4> dials_{};
    bool runesOpen_ = false;

    KinematicStepIn* platform_ = nullptr;
    Node* tail_ = nullptr;
    /// The gallery's floor over the shaft: boy and dog rise through it, and then it bears them.
    b2Body* ground_ = nullptr;
    Stop stop_ = Stop::kGround;
    bool firstRisePending_ = false;
    bool secondRisePending_ = false;
    bool ridingToTop_ = false;

    std::array<PatternBox, 4> pattern_{};
    std::vector<b2Body*> outerBlocks_;

    std::vector<Gear> gears_;
    std::vector<Creature> creatures_;
    float creaturesHeight_ = 0.f;  ///< Metres. They climb as the platform passes it.
    bool creaturesRisen_ = false;
    MessageListeners messages_;
};

}  // namespace umbrine
