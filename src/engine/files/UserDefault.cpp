#include "engine/files/UserDefault.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace umbrine {
namespace {

/// A few short settings; a file far longer than that is damaged, and is not read.
constexpr std::size_t kMostBytes = 1 << 20;

std::string storePath() { return FileUtils::writablePath() + "UserDefault.plist"; }

Value load() {
    if (!FileUtils::exists(storePath())) return {};
    const std::optional<std::string> text = FileUtils::read(storePath(), kMostBytes);
    return text ? parsePlist(*text, storePath()) : Value();
}

bool store(const std::string& key, Value value) {
    Value settings = load();
    settings.editMap()[key] = std::move(value);
    return writePlist(storePath(), settings);
}

}  // namespace

bool UserDefault::getBool(const std::string& key, bool fallback) {
    return load()[key].asBool(fallback);
}

std::string UserDefault::getString(const std::string& key, const std::string& fallback) {
    return load()[key].asString(fallback);
}

bool UserDefault::setBool(const std::string& key, bool value) { return store(key, value); }

bool UserDefault::setString(const std::string& key, const std::string& value) {
    return store(key, value);
}

}  // namespace umbrine
