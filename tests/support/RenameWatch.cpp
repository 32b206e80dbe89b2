/*
 * Puts a `rename` in front of the C library's, which shows both paths to a watcher, if one is set,
 * and then passes the call on.
 */
#include "support/RenameWatch.h"

#include <dlfcn.h>

namespace umbrine {

std::function<void(const std::string& from, const std::string& to)>& BeforeRename() {
    static std::function<void(const std::string&, const std::string&)> watcher;
    return watcher;
}

}  // namespace umbrine

// Being noexcept, it ends the program if the watcher throws.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (umbrine::BeforeRename()) umbrine::BeforeRename()(from, to);
    // RTLD_NEXT skips this definition; calling `rename` by name would recurse.
    static const auto next =
        reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}
