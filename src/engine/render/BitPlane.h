#pragma once

#include <cstdint>
#include <vector>

namespace umbrine {

/// One bit for each pixel of a picture, set and tested a span of a row at a time.
class BitPlane {
public:
    BitPlane() = default;
    BitPlane(int width, int height);

    /// Spans run from `first` up to, not including, `end`; what lies outside the plane is ignored.
    void set(int row, int first, int end);
    bool isSet(int row, int first, int end) const;
    /// Whether no bit is set.
    bool isBlank() const { return blank_; }

private:
    /// Calls `visit(index, mask)` for each word of the span while it answers true.
    template <class Visit>
    bool forWords(int row, int first, int end, Visit visit) const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    bool blank_ = true;
    std::vector<uint64_t> words_;
};

}  // namespace umbrine
