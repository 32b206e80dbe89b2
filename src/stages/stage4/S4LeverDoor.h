#pragma once

#include "stages/stage4/S4ButtonTrap.h"

namespace umbrine {

class KinematicBody_ZBN;

/// A column that a wall button sends out and back. The button is dead while the column moves.
class S4LeverDoor : public S4ButtonTrap {
public:
    OnOffButton* GetButton() const { return button_; }
    KinematicBody_ZBN* GetDoor() const { return door_; }

    void Resetting(const ReviveArgs& args) override;

protected:
    enum class Way { kOut, kBack };

    void CreateDoor(const MapObject& object);
    b2Body* CreateTrigger(const MapObject& object, UniquenessIdentify identify);

    /// Starts the door, and keeps the button from answering until it stands again.
    void MoveDoor(Way way);
    void FreeButton();
    /// The per-frame half of `MoveDoor`.
    void WatchButtonLock();

    OnOffButton* button_ = nullptr;
    KinematicBody_ZBN* door_ = nullptr;

private:
    bool buttonFree_ = true;
};

}  // namespace umbrine
