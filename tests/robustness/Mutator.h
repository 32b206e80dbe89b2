#pragma once

#include <random>
#include <string>

namespace umbrine {

/// Damages a text in the ways that disks, editors and careless tools do.
class Mutator {
public:
    /// How many cases a test should try: a few, or as many as UMBRINE_MUTATIONS says.
    static int Cases();
    /// The seed of the first case: 0, or UMBRINE_MUTATIONS_FROM, to go back to a case that failed.
    static int FirstSeed();

    explicit Mutator(int seed) : chance_(seed) {}

    std::string Mutate(std::string text);
    /// Changes the value of one attribute, and leaves the XML whole.
    std::string MutateValue(std::string xml);

private:
    size_t Below(size_t limit) { return limit == 0 ? 0 : chance_() % limit; }
    void ReplaceNumber(std::string& text, size_t from);
    void ReplaceWord(std::string& text, size_t from);
    void ChangeType(std::string& text, size_t from);

    std::mt19937 chance_;
};

}  // namespace umbrine
