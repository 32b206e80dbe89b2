/*
 * Plays a script against a game by looking up each line's first word in a table of commands. An
 * index into the lines moves on before a line is played, so a command can jump by setting it:
 * entering at a later checkpoint and replaying a section after a death both work that way.
 * Commands that wrap another command hand their unread words back to the same lookup. A played
 * line must use up its words, which is why a skipped command still drains them.
 */
#include "driver/Runner.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/files/FileUtils.h"

#include "driver/Probes.h"
#include "foundation/save/AdditionalData.h"
#include "scene/BaseScene.h"

namespace umbrine::driver {

namespace {
constexpr int kSaveFrames = 3 * kFramesPerSecond;
}

Runner::Runner(Game& game, std::vector<Line> lines, Variation variation)
    : game_(game), lines_(std::move(lines)), variation_(variation), commands_(BasicCommands()) {
    commands_.merge(BoyCommands());
    commands_["checkpoint"] = [this](Game&, Words& words) { Checkpoint(words); };
    commands_["retry"] = [this](Game&, Words&) { retry_ = next_; };
    commands_["midway"] = [this](Game&, Words&) { Midway(); };
    commands_["die"] = [this](Game&, Words&) { Die(); };
    commands_["dies"] = [this](Game&, Words& words) { Dies(words); };
    commands_["whole"] = [this](Game&, Words& words) {
        // Sections are skipped or replayed in a varied run, so the inner command is played only in
        // a plain one.
        if (!variation_.from && !variation_.dying) return Execute(words);
        while (!words.Empty()) words.Next();
    };
    // A stage played again shows no hint a second time.
    commands_["first"] = [this](Game&, Words& words) {
        const BaseScene* stage = Game::FindStage();
        if (!stage || !stage->IsReplay()) return Execute(words);
        while (!words.Empty()) words.Next();
    };
    commands_["when"] = [this](Game&, Words& words) { When(words); };
    if (variation_.from)
        commands_["start"] = [this](Game&, Words& words) { StartElsewhere(words); };
}

bool Runner::NextCommandIs(std::string_view command) const {
    return next_ < lines_.size() && lines_[next_].words.front() == command;
}

void Runner::CopySaves(const Line& line) {
    namespace fs = std::filesystem;
    // The origin's `:number` goes with the file name, so the folder is sought beside the file that
    // holds the line: `a/b.txt:3` gives `a`.
    const fs::path folder = fs::path(line.origin).parent_path() / line.words.back();
    std::error_code error;
    // No overwrite option is given, so a file that already exists there is an error.
    fs::copy(folder, FileUtils::writablePath(), fs::copy_options::recursive, error);
    if (error) throw Failure(fmt::format("{}: {}\n  {}", line.origin, line.text, error.message()));
}

void Runner::Run() {
    // Saves must be in place before the game launches, so this line is taken ahead of the loop.
    if (NextCommandIs("saves")) CopySaves(lines_[next_++]);
    if (!NextCommandIs("start")) game_.Launch();
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_++];
        if (variation_.verbose)
            fmt::print("{:<44} {}\n", line.text.substr(0, 44), game_.Describe());
        try {
            Words words(line.words);
            Execute(words);
            if (!words.Empty()) throw Failure(fmt::format("\"{}\" is left over", words.Rest()));
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}\n  {}\n  at {}", line.origin, line.text,
                                      failure.what(), game_.Describe()));
        }
    }
}

void Runner::Execute(Words& words) {
    const std::string name = words.Next();
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Failure(fmt::format("there is no command \"{}\"", name));
    command->second(game_, words);
}

void Runner::When(Words& words) {
    const Condition condition(game_, words);
    // The command's name is checked before the condition is, so a misspelt one stops the script
    // either way.
    if (!words.Accept("then") || words.Empty() || !commands_.contains(words.Peek())) {
        throw Failure("\"when\" wants a condition, \"then\" and a command");
    }
    if (condition.Holds()) return Execute(words);
    while (!words.Empty()) words.Next();
}

void Runner::StartElsewhere(Words& words) {
    const int stage = words.Integer();
    // The script's own checkpoint is read past, because the variation's takes its place.
    words.Integer();
    game_.Start(stage, *variation_.from, words.Accept("gestures"));
    const std::vector<std::string> heading{"checkpoint", std::to_string(*variation_.from)};
    const auto section = std::ranges::find(lines_, heading, &Line::words);
    if (section == lines_.end()) throw Failure("the script has no section for that checkpoint");
    // The `checkpoint` line itself is played next, which waits for the save and sets the retry
    // point.
    next_ = section - lines_.begin();
}

void Runner::Checkpoint(Words& words) {
    const int number = words.Integer();
    // What a player would find on the next launch, which the game's memory may not be.
    const auto isSaved = [=] {
        const std::optional<ValueVector> saved = ReadSavedAdditionalData();
        return saved &&
               valueAt(*saved, static_cast<size_t>(Additional::kLastCheckpoint)).asInt() == number;
    };
    game_.Until(isSaved, "the checkpoint to be saved", kSaveFrames);
    retry_ = next_;
}

void Runner::Midway() {
    // `next_` is already past this line and so identifies it. On the second pass the insert fails
    // and play goes on; without that the section would repeat forever.
    if (!variation_.dying || !diedAt_.insert(next_).second) return;
    Die();
    next_ = retry_;
}

void Runner::Die() {
    const int deaths = game_.report().deaths();
    game_.ExpectDeaths(true);
    game_.boy().Dead(RoleDeadReason::kDeathArea, true);
    game_.Until([&] { return game_.report().deaths() > deaths; }, "the boy to die");
    AwaitRevive();
}

void Runner::Dies(Words& words) {
    // Taken first, so that the inner command does not meet these words.
    const int frames = words.Option("within", kPatienceFrames);
    const int deaths = game_.report().deaths();
    const auto hasDied = [&] { return game_.report().deaths() > deaths; };
    try {
        if (!words.Empty()) Execute(words);
        game_.Until(hasDied, "the boy to die", frames);
    } catch (const Failure&) {
        // A command that failed because the boy died in it has done its job; any other failure
        // goes on up.
        if (!hasDied()) throw;
    }
    AwaitRevive();
}

void Runner::AwaitRevive() {
    game_.ExpectDeaths(false);
    game_.keys().ReleaseAll();
    game_.Until([this] { return game_.HasControl(); }, "the revive");
}

}  // namespace umbrine::driver
