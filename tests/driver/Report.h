#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace umbrine::driver {

constexpr int kFramesPerSecond = 30;

template <class Work>
double MillisecondsFor(Work work) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Watches a run frame by frame: what was gained in it, and what it cost.
class Report {
public:
    /// Called after every frame, with its duration if it was a frame of play.
    void NoteFrame(std::optional<double> updateMilliseconds);
    /// Draws the frame, and notes the cost if it is a frame of play.
    void NoteDrawing(bool playing);
    /// Called once a stage has loaded, with the time that a player would have waited.
    void NoteLoad(double milliseconds);

    int deaths() const { return deaths_; }
    /// How far the boy has gone sideways, in pixels, without the leaps of revives and portals.
    double travelled() const { return travelled_; }
    int completeness() const { return completeness_; }
    const std::set<int>& stagesPassed() const { return stagesPassed_; }
    /// Whether the stage has been passed since it was last entered, as when it is played again.
    bool PassedSinceEntered(int stage) const;
    /// Of the last stage played. These three hold only what is also in the save files.
    const std::set<int>& checkpoints() const { return checkpoints_; }
    std::set<int> treasures() const;
    std::set<int> pages() const;
    /// Gained in this run, whether in a stage or in the menus.
    const std::set<int>& achievements() const { return achievements_.gained; }
    /// The rooms lit on each chapter's small map, as the save files hold them.
    std::vector<int> RoomsLit() const;

    ValueMap ToMap() const;

private:
    /// What the player has got while a stage ran, as opposed to what a save file brought.
    struct Finds {
        std::set<int> owned;
        std::set<int> gained;
        void Note(std::set<int> now, bool inStage);
    };

    void NoteStage();

    int frames_ = 0;
    int stage_ = 0;
    bool inStage_ = false;
    float boy_[2] = {};
    double travelled_ = 0;
    int deaths_ = 0;
    int deathsOnRecord_ = 0;
    int completeness_ = 0;
    size_t stateHash_ = 0;
    std::set<int> stagesPassed_;
    std::set<int> passedSinceEntered_;
    bool enteringStage_ = true;
    std::set<int> checkpoints_;
    /// The stage and checkpoint to continue from, in memory when they were last found saved.
    std::pair<int, int> savedRun_{-1, -1};
    Finds treasures_;
    Finds pages_;
    Finds achievements_;
    /// A login loads another account's saves, whose medals were not gained here.
    std::optional<std::string> account_;
    std::vector<double> updateMilliseconds_;
    std::vector<double> drawCpuMilliseconds_;
    std::vector<double> drawMilliseconds_;
    std::vector<double> loadMilliseconds_;
    std::vector<double> memoryAfterLoads_;
    int mostDrawCalls_ = 0;
};

}  // namespace umbrine::driver
