// Plays the game from a script, as fast as it can and with no display. See docs/driver.md.

#include <fmt/core.h>

#include <filesystem>

#include "driver/Runner.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "support/Paths.h"

namespace umbrine::driver {
namespace {

/// The options themselves are listed by the script, which answers --help before anything is built.
constexpr const char* kUsage = "tools/drive --help lists the options.\n";
// Tells a run that could not be set up from a script that failed.
constexpr int kUsageError = 2;

struct Options {
    Game::Settings settings;
    Runner::Variation variation;
    int seed = 1;
    std::string report;
    std::string script;
};

// Resolves against the working directory at the time of parsing.
std::string Absolute(const std::string& path) { return std::filesystem::absolute(path); }

// Each option takes its value from the same cursor, so one that lacks its value throws, and a
// value may start with a dash, as in `--seed -3`.
Options Parse(Words words) {
    Options options;
    while (!words.Empty()) {
        const std::string word = words.Next();
        if (word == "--seed") {
            options.seed = words.Integer();
        } else if (word == "--data-dir") {
            options.settings.dataDir = Absolute(words.Next());
        } else if (word == "--shots") {
            options.settings.shotsDir = Absolute(words.Next());
        } else if (word == "--report") {
            options.report = Absolute(words.Next());
        } else if (word == "--from") {
            options.variation.from = words.Integer();
        } else if (word == "--dying") {
            options.variation.dying = true;
        } else if (word == "--draw") {
            options.settings.drawing = true;
        } else if (word == "--verbose") {
            options.variation.verbose = true;
        } else if (word == "--trace") {
            // Tracing switches on the printing of lines too.
            options.variation.verbose = options.settings.tracing = true;
        } else if (word.starts_with("-") || !options.script.empty()) {
            // A second script name ends up here as well.
            throw Failure(fmt::format("\"{}\" is not understood", word));
        } else {
            options.script = word;
        }
    }
    if (options.script.empty()) throw Failure("no script is named");
    return options;
}

bool Play(Options options) {
    // Declared before the game, so the folder outlives it.
    const TempDir scratch;
    if (options.settings.dataDir.empty()) options.settings.dataDir = scratch.path();
    // The seed and the stopped clock come before the game is built, so that its construction
    // already runs under them.
    random::seed(options.seed);
    wall_clock::setStopped(true);
    Game game(options.settings);
    bool passed = true;
    try {
        // The script is read inside the `try`, so an unreadable one counts as a failed run and not
        // as a usage error.
        Runner(game, ReadScript(options.script), options.variation).Run();
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        // The game still stands as the failure left it, so the shot shows that moment.
        if (!options.settings.shotsDir.empty()) game.Shot("failure");
        passed = false;
    }
    if (options.report.empty()) return passed;
    // Writing comes first in the condition, so a failed run leaves a report too. A report that
    // cannot be written fails a run that passed.
    return FileUtils::write(options.report, toJson(game.report().ToMap()) + "\n") && passed;
}

}  // namespace
}  // namespace umbrine::driver

int main(int argc, char** argv) {
    using namespace umbrine::driver;
    // Line buffering makes each printed line appear at once even through a pipe, so it is not lost
    // or late beside the unbuffered errors.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Play(Parse(Words({argv + 1, argv + argc}))) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{}", error.what(), kUsage);
        return kUsageError;
    }
}
