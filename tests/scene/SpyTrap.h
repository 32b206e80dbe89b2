#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

/// A trap that only notes what the revive controller does to it, and counts its frames.
class SpyTrap : public BaseTrap {
public:
    using BaseTrap::CreateAnimation;
    using BaseTrap::CreateMyTreasure;
    using BaseTrap::solved_;

    void Resetting(const ReviveArgs& args) override { Note("reset", args); }
    void Breaking(const ReviveArgs& args) override { Note("break", args); }
    void Listening(float) override { ++frames; }

    std::vector<std::string> calls;
    int frames = 0;

private:
    void Note(const char* call, const ReviveArgs& args) {
        calls.push_back(fmt::format("{}({})", call, fmt::join(args.words(), ",")));
    }
};

}  // namespace umbrine
