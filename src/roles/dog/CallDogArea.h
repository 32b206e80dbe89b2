#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace umbrine {

class BoyRole;
class DogHuang;
class ObjectGroup;

/// A place where the boy can call the dog to sit.
struct CallDogRect {
    int id = 0;  // traps switch all rectangles of one id together
    Rect rect;
    bool enabled = true;
};

/// A place that releases the dog when the boy is in it.
struct CrackCallDogRect {
    Rect rect;
    std::vector<int> callIds;
    /// It also switches the call rectangles of `callIds` off.
    bool disables = false;
    bool once = false;
    /// Cleared, until the next revive, when one that disables or acts once has acted.
    bool armed = true;
};

/// A stage's places for calling the dog and for releasing it.
class CallDogArea {
public:
    CallDogArea(const BoyRole* boy, DogHuang* dog) : boy_(boy), dog_(dog) {}

    /// Reads the "s" and "c" objects of the "callDog" layer.
    void Configure(const ObjectGroup& group);

    void SetCallEnable(int id, bool enable);
    /// The first call rectangle that holds the boy's rectangle, enabled or not; else null.
    const CallDogRect* IsIntersectsCallRect(const Rect& boy) const;
    void ReEnableCrackCallDogRect();

    /// Lets the first cancel rectangle that holds the boy act.
    void Listening();

private:
    void Cancel(CrackCallDogRect& cancel);

    const BoyRole* boy_;
    DogHuang* dog_;
    std::vector<CallDogRect> calls_;
    std::vector<CrackCallDogRect> cancels_;
};

}  // namespace umbrine
