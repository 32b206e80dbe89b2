#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace umbrine {

/// The decimal number that the text starts with; 0 when there is none.
int StringToInt(std::string_view text);
std::string IntToString(int number);

void UpperToLower(std::string& text);

/// Adds the lower-case hexadecimal number in `text` to `value`. Any other character counts as a
/// zero digit.
void to16Str_toLong(std::string_view text, long& value);

bool IsContianString(const std::vector<std::string>& list, std::string_view text);

/// The text after the last "."; empty when there is none.
std::string getPostFix(std::string_view name);
/// The text between the last "_" and the next "."; empty when there is no "_".
std::string getStrFromFrontPostFix(std::string_view name);
/// The text after the last "_"; empty when there is none.
std::string getStrFromStrToLastStr(std::string_view name);

/// The text before the first separator, or all of it. With `consume`, `text` keeps only what
/// follows that separator.
std::string GetSubString(std::string& text, char separator, bool consume);

/// The pieces between separators, empty ones included: "a|" gives "a" and "".
std::vector<std::string> CutStringIntoVessol(std::string_view text, char separator);

}  // namespace umbrine
