#pragma once

#include <array>

#include "scene/BaseTrap.h"

namespace umbrine {

class Sprite;

/// Nine banks of mist that drift across the chapter in cycles of their own, for as long as the
/// scene lives. They are scenery: nothing steps, resets or touches them.
class S6ActiveFog : public BaseTrap {
public:
    static constexpr int kFogCount = 9;

    static S6ActiveFog* create() { return make<S6ActiveFog>(); }

    void Configure(const ObjectGroup& group);

    /// The fog's sprite, counted from 0 in the order of the table of fogs; null until it is made.
    Sprite* GetFog(int index) const { return fogs_[index].sprite; }
    Vec2 GetHome(int index) const { return fogs_[index].home; }

    // A revive neither restarts nor stops the mist.
    void Resetting(const ReviveArgs&) override {}
    void Breaking(const ReviveArgs&) override {}
    void Listening(float) override {}
    void BeginContact(b2Contact*) override {}
    void EndContact(b2Contact*) override {}

private:
    struct Slot {
        Sprite* sprite = nullptr;  // the scene holds it
        Vec2 home;
    };

    void CreateFirstFog(const MapObject& object);
    void CreateSecondFog(const MapObject& object);
    void CreateThridFog(const MapObject& object);
    void CreateFourthFog(const MapObject& object);
    void CreateFifthFog(const MapObject& object);
    void CreateSixthFog(const MapObject& object);
    void CreateSeventhFog(const MapObject& object);
    void CreateEighthFog(const MapObject& object);
    void CreateNinthFog(const MapObject& object);

    std::array<Slot, kFogCount> fogs_{};
};

}  // namespace umbrine
