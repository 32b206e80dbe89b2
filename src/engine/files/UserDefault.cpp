#include "engine/files/UserDefault.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace umbrine {
namespace {

std::string storePath() { return FileUtils::writablePath() + "UserDefault.plist"; }

Value load() { return FileUtils::exists(storePath()) ? readPlist(storePath()) : Value(); }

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
