#include "foundation/save/SaveFiles.h"

#include <fmt/format.h>

#include <cctype>

#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"

namespace umbrine {
namespace {

/// Percent-encodes separators and control characters, and "%" so that names stay distinct.
std::string EscapeForFileName(std::string_view text) {
    std::string escaped;
    for (unsigned char letter : text) {
        if (letter == '/' || letter == '\\' || letter == '%' || std::iscntrl(letter)) {
            escaped += fmt::format("%{:02X}", letter);
        } else {
            escaped += static_cast<char>(letter);
        }
    }
    return escaped;
}

}  // namespace

std::string save_file::SmallMap(GameStageId stage) {
    return fmt::format("mySmallMapData_{}.plist", stage);
}

std::string AddExForAccountName(std::string_view name) {
    return EscapeForFileName(Controller::GetAccountName()).append(name);
}

SaveFile SaveFile::OfAccount(std::string_view name) { return Shared(AddExForAccountName(name)); }

SaveFile SaveFile::Shared(std::string_view name) {
    return SaveFile(FileUtils::writablePath() + std::string(name));
}

bool SaveFile::Read(const Reader& reader) const {
    if (!FileUtils::exists(path_)) return false;
    const Value content = path_.ends_with(".json") ? readJson(path_) : readPlist(path_);
    if (!content.isNull() && reader(content)) return true;
    KeepAside();
    return false;
}

bool SaveFile::Write(const Value& content) const { return writePlist(path_, content); }

bool SaveFile::WriteText(std::string_view text) const { return FileUtils::write(path_, text); }

bool SaveFile::Remove() const {
    if (FileUtils::remove(path_)) return true;
    log::error("SaveFile::Remove, {} cannot be deleted", path_);
    return false;
}

void SaveFile::KeepAside() const {
    std::string aside = path_ + ".damaged";
    for (int copy = 2; FileUtils::exists(aside); ++copy) {
        aside = fmt::format("{}.damaged{}", path_, copy);
    }
    if (FileUtils::rename(path_, aside)) {
        log::warn("SaveFile::Read, {} is damaged and has been kept as {}", path_, aside);
    } else {
        log::error("SaveFile::Read, {} is damaged and cannot be moved aside", path_);
    }
}

}  // namespace umbrine
