#include "foundation/save/SaveFiles.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <set>

#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"
#include "foundation/save/SaveWriter.h"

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

struct Failures {
    SaveFile::FailureNotice notice;
    std::set<std::string> failing;  // told already, and not written since
};

// Never destroyed, like the writer that reports to it.
Failures& failures() {
    static auto& state = *new Failures;
    return state;
}

void NoteOutcome(const std::string& path, bool written) {
    Failures& state = failures();
    if (written) {
        state.failing.erase(path);
    } else if (state.failing.insert(path).second && state.notice) {
        state.notice(path);
    }
}

bool writingBehind = false;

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

// Never destroyed, as saves may be flushed while the process exits.
SaveWriter& SaveFile::Writer() {
    static auto& instance =
        *new SaveWriter([](const std::string& path,
                           std::string_view text) { return SaveFile(path).WriteNow(text); },
                        NoteOutcome);
    return instance;
}

bool SaveFile::Read(const Reader& reader) const { return ReadFrom(reader, /*mend=*/true); }

bool SaveFile::Peek(const Reader& reader) const { return ReadFrom(reader, /*mend=*/false); }

bool SaveFile::ReadFrom(const Reader& reader, bool mend) const {
    const auto accepts = [&](const std::string& text) {
        const Value content =
            path_.ends_with(".json") ? parseJson(text, path_) : parsePlist(text, path_);
        return !content.isNull() && reader(content);
    };
    // The game reads what it saved last, on the disk or not yet; a peek, only what the disk has.
    // Nothing of this file may be on its way to the disk while it is mended.
    const std::optional<std::string> waiting = mend ? Writer().Waiting(path_) : std::nullopt;
    if (waiting && accepts(*waiting)) return true;
    if (waiting || !mend) Writer().Flush();

    const bool hasFile = FileUtils::exists(path_);
    const bool hasCopy = FileUtils::exists(copyPath());
    if (!hasFile && !hasCopy) return false;

    std::optional<std::string> copy;
    if (const auto text = hasCopy
                              ? FileUtils::read(copyPath(), kMostBytes + FileUtils::kMostCheckBytes)
                              : std::nullopt) {
        copy = FileUtils::withoutCheck(*text);
    }
    if (hasCopy && !copy) log::warn("SaveFile::Read, the copy {} is damaged", copyPath());
    const std::optional<std::string> file =
        hasFile ? FileUtils::read(path_, kMostBytes) : std::nullopt;

    if (copy && accepts(*copy)) {
        if (mend && file != copy) {
            // Most often a write that was cut short between the two.
            log::warn("SaveFile::Read, {} {} its good copy, and is restored from it", path_,
                      hasFile ? "differs from" : "lacks");
            FileUtils::write(path_, *copy);
        }
        return true;
    }
    if (file && accepts(*file)) {
        if (mend) FileUtils::write(copyPath(), FileUtils::withCheck(*file));
        return true;
    }
    if (mend && hasFile) KeepAside();
    if (mend && hasCopy) FileUtils::remove(copyPath());
    return false;
}

bool SaveFile::Write(const Value& content) const { return WriteText(toPlist(content)); }

bool SaveFile::WriteText(std::string_view text) const {
    if (!writingBehind) {
        const bool written = WriteNow(text);
        NoteOutcome(path_, written);
        return written;
    }
    Writer().Post(path_, std::string(text));
    return true;
}

bool SaveFile::WriteNow(std::string_view text) const {
    const bool copied = FileUtils::write(copyPath(), FileUtils::withCheck(text));
    // A copy that is older than the file would be taken for the truth, and bring the older
    // content back at the next read: while there is one, the file changes only once it has.
    return (copied || !FileUtils::exists(copyPath())) && FileUtils::write(path_, text);
}

void SaveFile::WriteBehind(bool behind) {
    if (!behind) Flush();
    writingBehind = behind;
}

void SaveFile::Flush() { Writer().Flush(); }

bool SaveFile::Remove() const {
    Writer().Flush();  // lest a write still waiting bring it back
    if (FileUtils::remove(copyPath()) && FileUtils::remove(path_)) return true;
    log::error("SaveFile::Remove, {} cannot be deleted", path_);
    return false;
}

void SaveFile::SetFailureNotice(FailureNotice notice) { failures() = {std::move(notice), {}}; }

void SaveFile::KeepAside() const {
    const auto aside = [&](int copy) {
        return copy == 1 ? path_ + ".damaged" : fmt::format("{}.damaged{}", path_, copy);
    };
    FileUtils::remove(aside(kDamagedCopies));
    for (int copy = kDamagedCopies - 1; copy >= 1; --copy)
        FileUtils::rename(aside(copy), aside(copy + 1));
    if (FileUtils::rename(path_, aside(1))) {
        log::warn("SaveFile::Read, {} is damaged and has been kept as {}", path_, aside(1));
    } else {
        log::error("SaveFile::Read, {} is damaged and cannot be moved aside", path_);
    }
}

}  // namespace umbrine
