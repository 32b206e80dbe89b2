/*
 * Makes repeatable damage from a seed: the same seed and text give the same result. Mutate picks
 * random places for one to three changes of random kinds, while MutateValue aims one change at an
 * attribute. Both rely on helpers that search forward from a position and leave the text alone if
 * they find nothing to replace.
 */
#include "robustness/Mutator.h"

#include <array>
#include <cstdlib>

namespace umbrine {

namespace {

constexpr int kQuickCases = 40;
constexpr size_t kLongestSpan = 200;
constexpr size_t kNowhere = std::string::npos;

constexpr std::array kNumbers{"0",   "-1",   "1",     "2",          "0.5",         "99999",
                              "1e9", "1e38", "-1e38", "2147483647", "-2147483648", "99999999999",
                              "nan", "inf",  "[]",    "null",       "\"\"",        ""};
constexpr std::array kWords{"", "x", "*", "|", "/", "..", "0,0", "%s%n", "\xff\xfe", "true"};
constexpr std::array kTags{"integer", "real", "string", "key", "array", "dict"};

}  // namespace

// A setting that is not a number counts as 0 and leaves no cases to try.
int Mutator::Cases() {
    const char* setting = std::getenv("UMBRINE_MUTATIONS");
    return setting ? std::atoi(setting) : kQuickCases;
}

int Mutator::FirstSeed() {
    const char* setting = std::getenv("UMBRINE_MUTATIONS_FROM");
    return setting ? std::atoi(setting) : 0;
}

std::string Mutator::Mutate(std::string text) {
    // Most changes keep the syntax whole, so that they reach the code behind the parser.
    enum Change { kCut, kFlip, kDrop, kRepeat, kType, kWord, kWordAgain, kChanges = 12 };
    for (size_t left = 1 + Below(3); left > 0 && !text.empty(); --left) {
        const size_t at = Below(text.size());
        // Of the 12 equally likely results, 0 to 4 cut, flip, drop, repeat or change a type, 5 and
        // 6 replace a word, and 7 to 11 fall to the default and replace a number.
        switch (Below(kChanges)) {
            case kCut:
                text.resize(at);
                break;
            case kFlip:
                text[at] = static_cast<char>(chance_());
                break;
            case kDrop:
                text.erase(at, Below(kLongestSpan));
                break;
            case kRepeat:
                text.insert(at, text.substr(at, Below(kLongestSpan)));
                break;
            case kType:
                ChangeType(text, at);
                break;
            case kWord:
            case kWordAgain:
                ReplaceWord(text, at);
                break;
            default:
                ReplaceNumber(text, at);
        }
    }
    return text;
}

std::string Mutator::MutateValue(std::string xml) {
    // Finds the last attribute that begins at or before a random place. If there is none, the text
    // comes back unchanged.
    const size_t open = xml.rfind("=\"", Below(xml.size()));
    if (open == kNowhere) return xml;
    if (Below(2) == 0) {
        ReplaceWord(xml, open);
    } else {
        // For x="160" the search starts somewhere from the equals sign to the last digit. A value
        // without digits passes the change on to the next number in the text.
        ReplaceNumber(xml, open + Below(xml.find('"', open + 2) - open));
    }
    return xml;
}

void Mutator::ReplaceNumber(std::string& text, size_t from) {
    const size_t digit = text.find_first_of("0123456789", from);
    if (digit == kNowhere) return;
    // Goes back to the start of the number, so that a search begun at the 2 of -12.5 still
    // replaces all of it. If the number opens the text, npos + 1 wraps to 0.
    const size_t start = text.find_last_not_of("0123456789.-", digit) + 1;
    text.replace(start, text.find_first_not_of("0123456789.", digit) - start,
                 kNumbers[Below(kNumbers.size())]);
}

void Mutator::ReplaceWord(std::string& text, size_t from) {
    const size_t open = text.find_first_of("\">", from);
    if (open == kNowhere) return;
    // Without a closing mark the length runs past the end, and replace stops at the end of the
    // text.
    const size_t close = text.find_first_of("\"<", open + 1);
    text.replace(open + 1, close - open - 1, kWords[Below(kWords.size())]);
}

void Mutator::ChangeType(std::string& text, size_t from) {
    const std::string tag = kTags[Below(kTags.size())];
    const std::string other = kTags[Below(kTags.size())];
    const size_t open = text.find("<" + tag + ">", from);
    const size_t close = text.find("</" + tag + ">", open);
    // A missing opening tag makes the second search start at npos and fail too, so this one check
    // covers both.
    if (close == kNowhere) return;
    // The closing tag goes first, because a new length at the opening tag would shift its
    // position.
    text.replace(close + 2, tag.size(), other);
    text.replace(open + 1, tag.size(), other);
}

}  // namespace umbrine
