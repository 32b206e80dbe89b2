#pragma once

#include <optional>
#include <set>

#include "driver/Commands.h"

namespace umbrine::driver {

/// Plays a script's lines, and the variations that its sections allow.
class Runner {
public:
    struct Variation {
        /// Enter at this checkpoint, and begin with its section.
        std::optional<int> from;
        /// Die at each `midway`, and play the section again from its `retry` or its start.
        bool dying = false;
        /// Print each line before it is played.
        bool verbose = false;
    };

    Runner(Game& game, std::vector<Line> lines, Variation variation);

    /// Throws a `Failure` that names the line.
    void Run();

private:
    bool NextCommandIs(std::string_view command) const;
    static void CopySaves(const Line& line);
    void Execute(Words& words);
    void StartElsewhere(Words& words);
    void Checkpoint(Words& words);
    void Midway();
    void Die();
    void Dies(Words& words);
    /// "when CONDITION then COMMAND": the command, only if the condition holds now.
    void When(Words& words);
    void AwaitRevive();

    Game& game_;
    std::vector<Line> lines_;
    Variation variation_;
    Commands commands_;
    size_t next_ = 0;
    size_t retry_ = 0;
    std::set<size_t> diedAt_;
};

}  // namespace umbrine::driver
