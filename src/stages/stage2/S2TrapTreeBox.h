#pragma once

#include <array>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

class TreadBoard;

/// Three boxes, each of which belongs on a column of its own. Any box that stands on a column locks
/// there and moves it; when all three are right, a fourth column opens the way. Boy and dog
/// together on two plates undo a wrong try.
class S2TrapTreeBox : public S2Trap {
public:
    static constexpr const char* kRequiredObjects[] = {"step1", "step2", "column_1", "column_2",
                                                       "column_3"};

    static S2TrapTreeBox* create() { return make<S2TrapTreeBox>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    static constexpr int kBoxCount = 3;
    static constexpr int kSensorsPerSeat = 2;

    /// The top of a column. A box stands on it when it touches both sensors.
    struct Seat {
        /// The first box to have touched each sensor, until any box leaves it.
        std::array<b2Body*, kSensorsPerSeat> boxes{};
        bool armed = true;
    };

    static UniquenessIdentify SensorKind(int seat, int sensor);

    void createColumn(const MapObject& object, int index);
    void CreateBox(const MapObject& object, int index);
    void createTrigger(const MapObject& object);

    Columns Carriers() const { return Columns(columns_).first(kBoxCount); }
    int MovedCount() const;
    bool IsReadyToLock(int seat) const;
    void Lock(int seat, b2Contact* contact);
    void Undo();
    void OpenTheWay();
    void EnableDogCalls(bool enabled);
    void DismissDog();

    std::array<TreadBoard*, 2> pedals_{};
    /// The three that carry the boxes, then the one that opens the way.
    std::array<KinematicBody_ZBN*, kBoxCount + 1> columns_{};
    std::array<SquareBox*, kBoxCount> boxes_{};
    std::array<Seat, kBoxCount> seats_{};
    int rightBoxes_ = 0;
};

}  // namespace umbrine
