#pragma once

#include <functional>

#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;

/// The cover of a treasure groove: a pedestal with two halves that the boy parts with one tap from
/// close by. An opened cover is what lets the next room turn over.
class S5OpenBotton : public BaseTrap {
public:
    using Callback = std::function<void(Node* sender)>;

    static S5OpenBotton* create() { return make<S5OpenBotton>(); }

    /// Comes before the halves. Its "type" names the picture of the groove and its button.
    void CreatePedestal(const MapObject& object);
    void CreateLeftSwitch(const MapObject& object, int initialState);
    void CreateRightSwitch(const MapObject& object, int initialState);
    /// Made once the pedestal and both halves are there.
    void CreateButton(int textureType);
    void SetCallback(Callback callback) { callback_ = std::move(callback); }

    void SetEnable(bool enabled);
    bool GetEnable() const;
    bool IsOpened() const { return state_ != initialState_; }
    /// Whether the halves stood closed at the last tap: what the owner is told.
    bool WasAtInitialState() const { return wasAtInitial_; }
    int GetState() const { return state_; }
    /// Turns the cover over with its room, about the pedestal's own middle.
    void FlipyButtonY();

    Button* GetButton() const { return button_; }
    ExtendSprite* GetTreasureSprite() const { return treasure_; }
    ExtendSprite* GetSwitchBack() const { return pedestal_; }
    ExtendSprite* GetLeftHalf() const { return left_; }

    void Resetting(const ReviveArgs& args) override;
    /// Parts the halves from wherever they stand, without telling the owner.
    void Breaking(const ReviveArgs& args) override;

private:
    ExtendSprite* CreateHalf(const MapObject& object, int initialState);
    void onSwitchCallback();
    void Activity(bool atInitialState);
    void PlayMusicEffect() const;
    /// Slides the halves apart (or together, `apart` false) over the cover's time, after the
    /// slides that they are in, unless they are stopped first.
    void MoveHalves(bool apart, bool stopFirst);
    /// The button, the groove and the halves shift by this when the pedestal turns over.
    void ShiftChildren(Vec2 by);
    void FlipPedestal();

    Button* button_ = nullptr;
    ExtendSprite* pedestal_ = nullptr;
    ExtendSprite* left_ = nullptr;
    ExtendSprite* right_ = nullptr;
    ExtendSprite* treasure_ = nullptr;
    Callback callback_;
    int state_ = 1;
    int initialState_ = 1;
    float distance_ = 0.1f;  // pixels
    float time_ = 0.1f;      // seconds
    Vec2 flipVector_;        // pixels
    bool wasAtInitial_ = false;
};

}  // namespace umbrine
