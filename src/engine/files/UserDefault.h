#pragma once

#include <string>

namespace umbrine {

/// A few settings that outlive the process, kept in one file under the writable path. Every call
/// goes to that file, so keep them out of per-frame code.
class UserDefault {
public:
    static bool getBool(const std::string& key, bool fallback = false);
    static std::string getString(const std::string& key, const std::string& fallback = "");

    /// Both give false if the file could not be written.
    static bool setBool(const std::string& key, bool value);
    static bool setString(const std::string& key, const std::string& value);
};

}  // namespace umbrine
