#pragma once

#include <string>
#include <vector>

namespace umbrine {

/// Draws the code puzzle's glyphs at random: four digits for the panels, two of them for the code,
/// and the words that fill the displays, in two halves of seven.
class S7NumberBuffer {
public:
    struct _Word {
        std::string frame;
        bool used = false;
    };
    struct _Number {
        std::string frame;
        bool chosen = false;
        bool taken = false;
    };

    /// The fourteen words, none used.
    void ResettingWords();
    /// Adds the eight digits, none chosen, and forgets the chosen ones.
    void ResettingNumbers();
    /// Four different digits.
    std::vector<std::string> GetForthNumbers();
    /// Two different ones of the four chosen last.
    std::vector<std::string> GetCorrectNumbers();
    /// Seven different words.
    std::vector<std::string> GetFirstWords();
    /// The seven that the first draw left, in order.
    std::vector<std::string> GetLastWords();

private:
    std::vector<_Word> words_;
    std::vector<_Number> numbers_;
    std::vector<_Number> chosen_;
};

}  // namespace umbrine
