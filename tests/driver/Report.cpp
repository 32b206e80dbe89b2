/*
 * Gathers what a run achieved and what it cost, for probes to ask about and for ToMap to give out
 * at any point. NoteFrame compares the player's belongings, deaths and account with those of the
 * frame before, and passes on to NoteStage while a stage is shown. NoteDrawing and NoteLoad add
 * the timings and memory figures. Because gains are found by comparison, NoteFrame must also run
 * outside stages, where it moves the baseline without counting what a loaded save brings.
 */
#include "driver/Report.h"

#include <box2d/box2d.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <utility>

#include "app/Controller.h"
#include "driver/Game.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Treasures.h"
#include "scene/SceneAlter.h"
#include "ui/map/MapLayer.h"
#include "ui/map/RoomList.h"

namespace umbrine::driver {

namespace {

// At 30 frames a second this is 1500 pixels a second. A change of x in one frame that reaches it
// counts as a leap and not as walking.
constexpr float kLongestStridePixels = 50;

std::set<int> OwnedTreasures() {
    std::set<int> ids;
    for (const TreasureRecord& treasure : GetTreasureData()) {
        if (treasure.got) ids.insert(treasure.id);
    }
    return ids;
}

std::set<int> OwnedPages() {
    std::set<int> ids;
    for (const auto& [id, page] : g_ScriptData.records) {
        if (page.got) ids.insert(id);
    }
    return ids;
}

std::set<int> OwnedAchievements() {
    std::set<int> ids;
    for (const auto& [id, record] : g_AchievementData.records) {
        if (record.got) ids.insert(static_cast<int>(id));
    }
    return ids;
}

// Reads the save file, where OwnedTreasures looks at memory. The two differ between picking
// something up and saving it.
std::set<int> SavedTreasures() {
    std::set<int> ids;
    for (const TreasureRecord& treasure : ReadSavedTreasureData()) {
        if (treasure.got) ids.insert(treasure.id);
    }
    return ids;
}

std::set<int> SavedPages() {
    std::set<int> ids;
    for (const auto& [id, page] : ReadSavedScriptData().records) {
        if (page.got) ids.insert(id);
    }
    return ids;
}

// The intersection needs both inputs sorted, which std::set ensures.
std::set<int> Both(const std::set<int>& one, const std::set<int>& other) {
    std::set<int> both;
    std::ranges::set_intersection(one, other, std::inserter(both, both.end()));
    return both;
}

// Hashes the exact bits of each body's motion in the order of the world's list. The smallest
// drift, or the same bodies in another order, gives another hash.
size_t HashOf(b2World& world) {
    std::vector<float> state;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        state.insert(state.end(), {body->GetPosition().x, body->GetPosition().y, body->GetAngle(),
                                   body->GetLinearVelocity().x, body->GetLinearVelocity().y,
                                   body->GetAngularVelocity()});
    }
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(state.data()), state.size() * sizeof(float)});
}

template <class Range>
Value ListOf(const Range& range) {
    return ValueVector(std::begin(range), std::end(range));
}

/// The mean over the worst few seconds: the cost of the heaviest scene.
double HeaviestMean(const std::vector<double>& samples) {
    // Three seconds are 90 samples. A shorter run is taken as one window. There must be at least
    // one sample, which Summary sees to.
    const size_t span = std::min<size_t>(3 * kFramesPerSecond, samples.size());
    double heaviest = 0;
    for (auto first = samples.begin(); first + span <= samples.end(); ++first) {
        heaviest = std::max(heaviest, std::reduce(first, first + span) / span);
    }
    return heaviest;
}

// Works on its own copy, since it may add a zero to an empty list and sorts the samples.
Value Summary(std::vector<double> samples) {
    if (samples.empty()) samples.push_back(0);
    // Must come before the sort, because the window needs the samples in the order in which they
    // were taken.
    const double heaviest = HeaviestMean(samples);
    std::ranges::sort(samples);
    // The index for p99 stays below the size: 200 samples give 198, and a single one gives 0.
    return ValueMap{{"mean", std::reduce(samples.begin(), samples.end()) / samples.size()},
                    {"p99", samples[samples.size() * 99 / 100]},
                    {"heaviest", heaviest}};
}

std::pair<int, int> SavedRun() {
    const std::optional<ValueVector> saved = ReadSavedAdditionalData();
    if (!saved) return {-1, -1};
    const auto at = [&](Additional index) {
        return valueAt(*saved, static_cast<size_t>(index)).asInt();
    };
    return {at(Additional::kLastStage), at(Additional::kLastCheckpoint)};
}

// Adds the blocks in use on the heap to those that malloc mapped separately, which the first
// figure leaves out.
double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double PeakMemoryMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kibibytes, so one division makes mebibytes.
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

// With {1, 2} owned before and {1, 2, 5} now, 5 is gained if the flag is set. The baseline moves
// either way, so what arrives while the flag is off is not counted later.
void Report::Finds::Note(std::set<int> now, bool inStage) {
    if (inStage) std::ranges::set_difference(now, owned, std::inserter(gained, gained.end()));
    owned = std::move(now);
}

void Report::NoteFrame(std::optional<double> updateMilliseconds) {
    ++frames_;
    if (updateMilliseconds) updateMilliseconds_.push_back(*updateMilliseconds);
    inStage_ = Game::FindStage() != nullptr;
    treasures_.Note(OwnedTreasures(), inStage_);
    // A stage gives its first page as it is built, before it shows.
    pages_.Note(OwnedPages(), BaseScene::Current() != nullptr);
    const std::string account = Controller::GetAccountName();
    // Before the first frame account_ holds nothing and equals no name, so that frame only sets
    // the baseline, as does the first frame after a login. The comparison must come before
    // account_ is updated.
    achievements_.Note(OwnedAchievements(), account_ == account);
    account_ = account;
    // Taken outside stages too, so that a count changed by a loaded save becomes the new baseline.
    // It can also fall, which is why only a rise is added below.
    const int newDeaths = g_deadCount - std::exchange(deathsOnRecord_, g_deadCount);
    if (!inStage_) {
        enteringStage_ = true;
        return;
    }
    deaths_ += std::max(0, newDeaths);
    NoteStage();
}

// Call it only while a stage is shown, since the pointer is used unchecked. NoteFrame returns
// before this otherwise.
void Report::NoteStage() {
    BaseScene& scene = *Game::FindStage();
    if (stage_ != scene.GetStage()) {
        checkpoints_.clear();
        savedRun_ = {-1, -1};
    }
    stage_ = scene.GetStage();
    // Coming in from outside a stage clears its earlier pass, while stagesPassed_ keeps it for the
    // whole run.
    if (std::exchange(enteringStage_, false)) passedSinceEntered_.erase(stage_);
    const float stride = std::abs(scene.GetBoy()->getPositionX() - boy_[0]);
    if (stride < kLongestStridePixels) travelled_ += stride;
    boy_[0] = scene.GetBoy()->getPositionX();
    boy_[1] = scene.GetBoy()->getPositionY();
    completeness_ = MapLayer::getInstance()->getCompleteness();
    stateHash_ = HashOf(*scene.GetWorld());
    // A checkpoint counts once it is in the file; that is read only while memory is ahead of it.
    const std::pair run{GetAdditionalData(Additional::kLastStage).asInt(),
                        GetAdditionalData(Additional::kLastCheckpoint).asInt()};
    // The file is read last, only if memory names this stage and a run not yet noted. Until the
    // file agrees, savedRun_ stays as it was and the next frame asks again.
    if (run.first == stage_ && run != savedRun_ && SavedRun() == run) {
        savedRun_ = run;
        checkpoints_.insert(run.second);
    }
    const auto* transition = scene.getChildByName<SceneAlter>("SceneAlter");
    if (transition && transition->HasStarted()) {
        stagesPassed_.insert(stage_);
        passedSinceEntered_.insert(stage_);
    }
}

bool Report::PassedSinceEntered(int stage) const { return passedSinceEntered_.contains(stage); }

// Reads the save files at each call, so a find appears only once it has been saved.
std::set<int> Report::treasures() const { return Both(treasures_.gained, SavedTreasures()); }

std::set<int> Report::pages() const { return Both(pages_.gained, SavedPages()); }

std::vector<int> Report::RoomsLit() const {
    std::vector<int> lit;
    for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
        const std::optional<RoomList> rooms = RoomList::Read(stage);
        // A stage without a room list still adds a zero, which keeps each count at its stage's
        // place in the list.
        lit.push_back(rooms ? rooms->CountLit() : 0);
    }
    return lit;
}

void Report::NoteDrawing(bool playing) {
    const std::clock_t start = std::clock();
    // Draws even when the frame is not one of play, and only leaves out the figures. The clock
    // above counts the processor time of the whole process, so time spent waiting shows in the
    // milliseconds here but not there.
    const double milliseconds = MillisecondsFor(drawFrameOffscreen);
    if (!playing) return;
    drawMilliseconds_.push_back(milliseconds);
    drawCpuMilliseconds_.push_back(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
    mostDrawCalls_ = std::max(mostDrawCalls_, Renderer::current()->drawCalls());
}

void Report::NoteLoad(double milliseconds) {
    loadMilliseconds_.push_back(milliseconds);
    // Each load adds one entry to both lists, so the same index in them means the same load.
    memoryAfterLoads_.push_back(HeapMebibytes());
}

ValueMap Report::ToMap() const {
    return {
        {"frames", frames_},
        {"stage", stage_},
        {"boy", ListOf(boy_)},
        {"deaths", deaths_},
        {"stages_passed", ListOf(stagesPassed_)},
        {"checkpoints", ListOf(checkpoints_)},
        {"treasures", ListOf(treasures())},
        {"pages", ListOf(pages())},
        {"achievements", ListOf(achievements())},
        {"rooms_lit", ListOf(RoomsLit())},
        {"completeness", completeness_},
        {"missing_resources", ListOf(FileUtils::badResources())},
        {"update_ms", Summary(updateMilliseconds_)},
        {"draw_cpu_ms", Summary(drawCpuMilliseconds_)},
        {"draw_ms", Summary(drawMilliseconds_)},
        {"draw_calls", mostDrawCalls_},
        {"load_ms", ListOf(loadMilliseconds_)},
        {"heap_after_loads_mib", ListOf(memoryAfterLoads_)},
        {"peak_memory_mib", PeakMemoryMebibytes()},
        {"state_hash", fmt::format("{:016x}", stateHash_)},
    };
}

}  // namespace umbrine::driver
