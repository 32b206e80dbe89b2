#pragma once

#include <set>
#include <string>

namespace umbrine {

/// The names of the animations that are locked.
class AnimationLock {
public:
    void AddLock(const std::string& name) { names_.insert(name); }
    /// Removes every lock.
    void DelLock() { names_.clear(); }
    bool IsLocked(const std::string& name) const { return names_.contains(name); }
    bool Exist(const std::string& name) const { return IsLocked(name); }

private:
    std::set<std::string> names_;
};

}  // namespace umbrine
