#pragma once

#include <vector>

namespace umbrine {

class Value;

/// How one number changes over the frames of a movement.
class Track {
public:
    /// Reads any of the forms in docs/formats.md. Throws `FormatError`.
    Track(const Value& data, bool alwaysSteps);

    float valueAt(float frame) const;

private:
    enum class Easing { kLinear, kIn, kOut, kInOut, kStep };

    struct Key {
        float frame;
        float value;
        Easing easing;
    };

    static Easing readEasing(const Value& name);
    static float ease(Easing easing, float progress);

    std::vector<Key> keys_;
};

}  // namespace umbrine
