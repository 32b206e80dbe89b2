/*
 * Holds the keys of one channel and eases between the two that surround a frame. The constructor
 * takes several notations and rejects an empty or unsorted list, and looking up a value relies on
 * both.
 */
#include "engine/armature/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "engine/files/FormatError.h"

namespace umbrine {

Track::Track(const Value& data, bool alwaysSteps) {
    if (!data.isVector()) keys_.push_back({0.f, data.asFloat(), Easing::kStep});
    keys_.reserve(data.asVector().size());
    for (const Value& key : data.asVector()) {
        // For a stepping channel the easing in the file is not even read, so a wrong name there
        // goes unnoticed.
        const Easing easing = alwaysSteps ? Easing::kStep : readEasing(key[2]);
        if (key.isVector()) {
            keys_.push_back({key[0].asFloat(), key[1].asFloat(), easing});
        } else {
            // A bare value takes its place in the list as its frame: in 5, 7, 9 the 9 is at frame
            // 2.
            keys_.push_back({static_cast<float>(keys_.size()), key.asFloat(), easing});
        }
    }
    if (keys_.empty()) throw FormatError("a track has no keys");
    // Two keys may share a frame, which makes the value jump there.
    if (!std::ranges::is_sorted(keys_, {}, &Key::frame)) throw FormatError("keys out of order");
}

float Track::valueAt(float frame) const {
    // Finds the first key strictly after the frame. Before the first key and after the last, the
    // nearest value holds. In between, the divisor below is above zero, even where keys share a
    // frame. With 0 at frame 10 and 100 at frame 20, a linear key gives 50 at frame 15.
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin()) return next->value;
    const Key& key = *(next - 1);
    if (next == keys_.end()) return key.value;
    const float progress = (frame - key.frame) / (next->frame - key.frame);
    return std::lerp(key.value, next->value, ease(key.easing, progress));
}

Track::Easing Track::readEasing(const Value& name) {
    const std::string text = name.asString("linear");
    if (text == "linear") return Easing::kLinear;
    if (text == "in") return Easing::kIn;
    if (text == "out") return Easing::kOut;
    if (text == "inOut") return Easing::kInOut;
    if (text == "step") return Easing::kStep;
    throw FormatError("unknown easing \"" + text + "\"");
}

float Track::ease(Easing easing, float progress) {
    switch (easing) {
        case Easing::kIn:
            return 1.f - std::cos(progress * kPi / 2.f);
        case Easing::kOut:
            return std::sin(progress * kPi / 2.f);
        case Easing::kInOut:
            return (1.f - std::cos(progress * kPi)) / 2.f;
        case Easing::kStep:
            // No progress keeps the earlier value until the next key's frame is reached.
            return 0.f;
        default:
            return progress;
    }
}

}  // namespace umbrine
