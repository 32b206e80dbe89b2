#include "engine/files/UserDefault.h"

#include <optional>

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace umbrine {
namespace {

/// A few short settings; a file far longer than that is damaged, and is not read.
constexpr std::size_t kMostBytes = 1 << 20;

std::string storePath() { return FileUtils::writablePath() + "UserDefault.plist"; }

/// Beside the file lies its last good copy, written first, as for the game's saves.
std::string copyPath() { return storePath() + ".good"; }

Value parse(const std::optional<std::string>& text) {
    return text ? parsePlist(*text, storePath()) : Value();
}

Value load() {
    if (FileUtils::exists(copyPath())) {
        const auto copy = FileUtils::read(copyPath(), kMostBytes + FileUtils::kMostCheckBytes);
        if (const Value settings = parse(copy ? FileUtils::withoutCheck(*copy) : std::nullopt);
            settings.isMap()) {
            return settings;
        }
    }
    if (!FileUtils::exists(storePath())) return {};
    return parse(FileUtils::read(storePath(), kMostBytes));
}

bool store(const std::string& key, Value value) {
    Value settings = load();
    settings.editMap()[key] = std::move(value);
    const std::string text = toPlist(settings);
    const bool copied = FileUtils::write(copyPath(), FileUtils::withCheck(text));
    // A copy older than the file would be taken for the truth, and bring the older settings back
    // at the next read: while there is one, the file changes only once it has.
    return (copied || !FileUtils::exists(copyPath())) && FileUtils::write(storePath(), text);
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
