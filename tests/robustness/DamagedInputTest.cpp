/*
 * Runs damaged inputs in forked child processes, so that a crash or a hang costs one case and not
 * the whole run. ForEachMutation turns seeds into damaged texts and passes them to ForEachCase,
 * which counts the cases in memory shared with the child and starts a new child behind each one
 * that failed.
 */
#include "robustness/DamagedInputTest.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/files/FileUtils.h"
#include "robustness/Mutator.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kPatienceSeconds = 60;
constexpr size_t kExcerptLead = 60;

}  // namespace

DamagedInputTest::DamagedInputTest() {
    log::setSink([](auto...) {});
}

// A child works through the cases until it dies or finishes. As next is shared, the parent then
// knows which case was running: if the child dies at 7, case 7 is reported and the next child
// starts at 8.
void DamagedInputTest::ForEachCase(int count, const std::function<void(int)>& attempt,
                                   const std::function<std::string(int)>& describe) {
    void* shared =
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    for (int& next = *new (shared) int(0); next < count; ++next) {
        // Text still in the buffer would be copied into the child and could be printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (; next < count; ++next) {
                // Renewed for each case; when it runs out, SIGALRM ends the child.
                alarm(kPatienceSeconds);
                attempt(next);
            }
            // Leaves without the parent's destructors and exit handlers, which are not the child's
            // to run.
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "Stopped")
                             << " at " << describe(next);
    }
    munmap(shared, sizeof(int));
}

void DamagedInputTest::ForEachMutation(const std::string& text,
                                       const std::function<void(const std::string&, int)>& use) {
    ASSERT_FALSE(text.empty());
    const int first = Mutator::FirstSeed();
    const auto damaged = [&](int seed) { return Mutator(first + seed).Mutate(text); };
    ForEachCase(
        Mutator::Cases(), [&](int seed) { use(damaged(seed), first + seed); },
        [&](int seed) {
            return fmt::format("seed {}: {}", first + seed, Excerpt(text, damaged(seed)));
        });
}

std::string DamagedInputTest::Excerpt(const std::string& whole, const std::string& damaged) {
    const size_t at = std::ranges::mismatch(whole, damaged).in1 - whole.begin();
    // Starts up to 60 characters before the first difference: a difference at 100 shows 40 to 159,
    // one at 10 starts at 0.
    return damaged.substr(at - std::min(at, kExcerptLead), 2 * kExcerptLead);
}

std::string DamagedInputTest::Shadow(const std::string& name) const {
    const fs::path original = ResourceDir() + name;
    const fs::path folder = fs::path(data_.path() + name).parent_path();
    fs::create_directories(folder);
    // A file names its pictures from its own folder.
    for (const auto& neighbour : fs::directory_iterator(original.parent_path())) {
        // Links from an earlier call are still there, and that error is ignored.
        std::error_code isThere;
        if (neighbour.path().extension() == ".png") {
            fs::create_symlink(neighbour, folder / neighbour.path().filename(), isThere);
        }
    }
    return FileUtils::read(original).value_or("");
}

}  // namespace umbrine
