#pragma once

#include <string>
#include <variant>

#include "driver/Script.h"

namespace umbrine::driver {

class Game;

/// What a probe read: a number (truth is 1 or 0) or a word.
struct Reading : std::variant<double, std::string> {
    using variant::variant;
    Reading(bool truth) : variant(truth ? 1.0 : 0.0) {}
    Reading(int number) : variant(static_cast<double>(number)) {}
    Reading(const char* word) : variant(std::string(word)) {}

    std::string ToString() const;
};

/// Reads a probe such as "boy.x" or "solved:trap3"; docs/driver.md lists them.
Reading Read(const Game& game, const std::string& probe);

/// "[not] PROBE [OP VALUE] [and ...]", ready to be asked again and again.
class Condition {
public:
    /// Takes all the remaining words.
    Condition(const Game& game, Words& words);

    bool Holds() const;
    /// Its text, and what its probes read now.
    std::string Explain() const;

private:
    struct Clause {
        bool negated = false;
        std::string probe;
        std::string comparison = "!=";
        std::string value = "0";
    };

    bool Holds(const Clause& clause) const;

    const Game& game_;
    std::string text_;
    std::vector<Clause> clauses_;
};

}  // namespace umbrine::driver
