#pragma once

namespace umbrine {

/// Turns real time into a steady number of updates a second, whatever the display's rate.
class FramePacer {
public:
    /// After a longer stall the game goes on from where it was and does not rush.
    static constexpr int kMostCatchUpSteps = 4;

    /// Times are seconds on any one clock.
    explicit FramePacer(double now) : nextDue_(now) {}

    /// How many updates to run now.
    int takeSteps(double now, double interval);
    double secondsUntilDue(double now) const { return nextDue_ - now; }

private:
    double nextDue_;
};

}  // namespace umbrine
