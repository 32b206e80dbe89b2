#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace umbrine::driver {

/// What stops a script: a mistake in it, or a game that did not do as it says.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command, read from left to right.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    bool Empty() const { return next_ == words_.size(); }
    const std::string& Peek() const;
    std::string Next();
    float Number();
    int Integer() { return static_cast<int>(Number()); }
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// Takes "KEYWORD NUMBER" from wherever it stands among the remaining words.
    int Option(std::string_view keyword, int fallback);
    /// The remaining words, which stay.
    std::string Rest() const;

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// One line of a script.
struct Line {
    std::string origin;  // file:line
    std::string text;
    std::vector<std::string> words;
};

/// A script's lines without comments and blanks, and with each `include` replaced by its file.
std::vector<Line> ReadScript(const std::string& path);

}  // namespace umbrine::driver
