#pragma once

#include <functional>
#include <string>

#include "ui/HudFixture.h"

namespace umbrine {

/// Whatever is done to a file or a reply, the game logs it and goes on. These tests fail by
/// crashing or hanging, and find the most under the sanitizers.
class DamagedInputTest : public HudFixture {
protected:
    DamagedInputTest();

    /// Tries cases 0 to `count` - 1 in a child process. One that crashes or hangs fails the test
    /// under its description, and the others go on.
    static void ForEachCase(int count, const std::function<void(int)>& attempt,
                            const std::function<std::string(int)>& describe);
    /// Calls `use` once for each damaged copy of the text, with the seed that damaged it.
    static void ForEachMutation(const std::string& text,
                                const std::function<void(const std::string&, int)>& use);

    /// Where a damaged text first departs from the whole one.
    static std::string Excerpt(const std::string& whole, const std::string& damaged);

    /// Makes room in the data folder for a copy that hides a resource. Gives its content.
    std::string Shadow(const std::string& name) const;
};

}  // namespace umbrine
