#pragma once

#include <functional>
#include <string>

namespace umbrine {

/// Told of every rename of the library before it happens, in a test that sets it; empty otherwise.
/// A test binary that calls it takes the watching `rename` in with it.
std::function<void(const std::string& from, const std::string& to)>& BeforeRename();

}  // namespace umbrine
