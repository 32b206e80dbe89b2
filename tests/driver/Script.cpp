/*
 * Turns a script file into a flat list of lines, and gives commands a cursor over the words of one
 * line. Includes are expanded in place while reading, and each line keeps its own file and number
 * for later messages. Reading past the last word or a malformed number throws.
 */
#include "driver/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace umbrine::driver {

namespace {

constexpr int kDeepestInclude = 8;

/// Words are parted by spaces, unless they stand in double quotes.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    // A word that starts with `#` ends the line; a `#` inside a word does not.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
        words.push_back(word);
    }
    return words;
}

// With `kIncludesOnly` a file's own lines are dropped, but the files it includes still come in
// whole.
enum class Take { kAll, kIncludesOnly };

void Append(const std::filesystem::path& path, Take take, int depth, std::vector<Line>& lines) {
    std::ifstream file(path);
    if (!file) throw Failure(fmt::format("cannot read {}", path.string()));
    // The script itself has depth 0, so eight nested levels are read and a ninth is refused. This
    // is what ends a circular include.
    if (depth > kDeepestInclude) throw Failure(fmt::format("{} includes itself", path.string()));
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        const Line line{fmt::format("{}:{}", path.string(), ++number), text, Split(text)};
        const std::string command = line.words.size() == 2 ? line.words[0] : "";
        if (command == "include" || command == "sections-of") {
            const Take inner = command == "include" ? Take::kAll : Take::kIncludesOnly;
            Append(path.parent_path() / line.words[1], inner, depth + 1, lines);
        } else if (!line.words.empty() && take == Take::kAll) {
            lines.push_back(line);
        }
    }
}

float ToNumber(const std::string& word) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // `12x` leaves `end` at the `x`. An empty word leaves it at the terminator, hence the separate
    // test.
    if (word.empty() || *end) throw Failure(fmt::format("\"{}\" is not a number", word));
    return number;
}

}  // namespace

const std::string& Words::Peek() const {
    if (Empty()) throw Failure("the command needs another word");
    return words_[next_];
}

std::string Words::Next() {
    Peek();
    return words_[next_++];
}

float Words::Number() { return ToNumber(Next()); }

bool Words::Accept(std::string_view word) {
    if (Empty() || Peek() != word) return false;
    ++next_;
    return true;
}

int Words::Option(std::string_view keyword, int fallback) {
    const auto found = std::find(words_.begin() + next_, words_.end(), keyword);
    // A keyword without a word after it is left in place, to be read as an ordinary word.
    if (found == words_.end() || found + 1 == words_.end()) return fallback;
    const int value = static_cast<int>(ToNumber(found[1]));
    // The pair stands at or after `next_`, so erasing it leaves the cursor valid.
    words_.erase(found, found + 2);
    return value;
}

std::string Words::Rest() const {
    return fmt::format("{}", fmt::join(words_.begin() + next_, words_.end(), " "));
}

std::vector<Line> ReadScript(const std::string& path) {
    std::vector<Line> lines;
    Append(path, Take::kAll, 0, lines);
    return lines;
}

}  // namespace umbrine::driver
