/*
 * Keeps two lists of map rectangles, those where the boy can call the dog and those that end its
 * locked following. Configure fills both, and Listening tests the boy's position against the
 * second list. A cancel rectangle names calls by id, so it can switch off several at once.
 */
#include "roles/dog/CallDogArea.h"

#include "foundation/Maths.h"
#include "foundation/Strings.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/MapObject.h"

namespace umbrine {
namespace {

constexpr float kLeftMarginPixels = 10.f;

}  // namespace

void CallDogArea::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.Where("name", "s")) {
        // A call without "enable" starts enabled.
        calls_.push_back({object.GetInt("type"), object.rect(), object.GetInt("enable", 1) > 0});
    }
    for (const MapObject& object : group.Where("name", "c")) {
        CrackCallDogRect cancel{.rect = object.rect(),
                                .disables = object.GetInt("disable") > 0,
                                .once = object.GetInt("once") > 0};
        // A "type" of "3*5" gives the call ids 3 and 5.
        for (const std::string& id : CutStringIntoVessol(object.GetString("type"), '*')) {
            cancel.callIds.push_back(StringToInt(id));
        }
        cancels_.push_back(std::move(cancel));
    }
}

void CallDogArea::SetCallEnable(int id, bool enable) {
    for (CallDogRect& call : calls_) {
        if (call.id == id) call.enabled = enable;
    }
}

const CallDogRect* CallDogArea::IsIntersectsCallRect(const Rect& boy) const {
    for (const CallDogRect& call : calls_) {
        if (IsContainRectCenterSideBoard(call.rect, boy, kLeftMarginPixels)) return &call;
    }
    return nullptr;
}

void CallDogArea::ReEnableCrackCallDogRect() {
    // Only the cancel rectangles are reset; calls that they switched off stay off.
    for (CrackCallDogRect& cancel : cancels_) cancel.armed = true;
}

void CallDogArea::Listening() {
    for (CrackCallDogRect& cancel : cancels_) {
        if (cancel.armed && cancel.rect.contains(boy_->getPosition())) {
            Cancel(cancel);
            // One rectangle acts per call, so where two overlap the earlier in map order goes
            // first.
            return;
        }
    }
}

void CallDogArea::Cancel(CrackCallDogRect& cancel) {
    if (cancel.disables) {
        for (const int id : cancel.callIds) SetCallEnable(id, false);
    }
    // A rectangle that neither disables nor acts once stays armed and can release the dog again on
    // the next call.
    if (cancel.disables || cancel.once) cancel.armed = false;
    dog_->SetLockFollow(false);
}

}  // namespace umbrine
