#pragma once

#include <stdexcept>
#include <string>

#include "engine/files/FileUtils.h"

namespace umbrine {

/// Thrown inside a file reader to give up on a malformed file. It never leaves the engine.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How deep a file may nest its parts, so that a hostile one cannot exhaust the stack.
inline constexpr int kMaxNesting = 64;

/// Gives what `parse` gives; if that throws a `FormatError`, reports the file and gives nothing.
template <typename Parse>
auto parseOrReport(const std::string& file, Parse parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const FormatError& error) {
        FileUtils::reportBadResource(file, error.what());
        return {};
    }
}

}  // namespace umbrine
