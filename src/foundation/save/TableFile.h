#pragma once

#include <optional>
#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"
#include "foundation/save/VersionedTable.h"

namespace umbrine {

/// Reads and writes an account's copy of a versioned plist table. When the default's version
/// changes, the default replaces the copy and the player's progress is carried over.
///
/// `Format` describes one table:
/// - `Key`, `Record`, and the file names `kDefaultFile` and `kSavedFile`;
/// - `ParseKey` and `KeyText`, between a key and its text;
/// - `Decode` (nothing for a malformed record) and `Encode`;
/// - `CarryProgress(saved, fresh)`, which gives false for a malformed record;
/// - optionally `IsOlderLayout(table)`, to have a copy merged whatever its version.
template <class Format>
class TableFile {
public:
    using Table = VersionedTable<typename Format::Key, typename Format::Record>;

    /// Where a loaded table came from. All but kSaved still have to be written.
    enum class Source { kSaved, kMerged, kDefault };

    static Source Load(Table& table) { return Load(table, &SaveFile::Read); }

    /// What the saved copy holds, merged into the default; changes nothing on the disk.
    static Table Peek() {
        Table table;
        Load(table, &SaveFile::Peek);
        return table;
    }

    static void Write(const Table& table) {
        if (table.records.empty()) return;
        ValueMap content{{kVersionKey, table.version}};
        for (const auto& [key, record] : table.records) {
            content[Format::KeyText(key)] = Format::Encode(record);
        }
        File().Write(std::move(content));
    }

private:
    static constexpr const char* kVersionKey = "version";

    static Source Load(Table& table, bool (SaveFile::*read)(const SaveFile::Reader&) const) {
        table = ReadDefault();
        Source source = Source::kDefault;
        (File().*read)([&](const Value& saved) {
            // Without a default there is nothing to merge into, and the copy must not be lost.
            const bool current = table.records.empty() || IsCurrent(saved, table.version);
            std::optional<Table> result = current ? Decode(saved) : Merge(saved, table);
            if (!result) return false;
            table = std::move(*result);
            source = current ? Source::kSaved : Source::kMerged;
            return true;
        });
        return source;
    }

    static SaveFile File() { return SaveFile::OfAccount(Format::kSavedFile); }

    static Table ReadDefault() {
        std::optional<Table> table = Decode(readPlist(Format::kDefaultFile));
        if (!table) FileUtils::reportBadResource(Format::kDefaultFile, "not a table of records");
        return table.value_or(Table{});
    }

    static bool IsCurrent(const Value& saved, int version) {
        if constexpr (requires { Format::IsOlderLayout(saved); }) {
            if (Format::IsOlderLayout(saved)) return false;
        }
        return saved[kVersionKey].asInt(kUnversioned) == version;
    }

    static std::optional<Table> Decode(const Value& content) {
        Table table{content[kVersionKey].asInt(kUnversioned)};
        for (const auto& [key, stored] : content.asMap()) {
            if (key == kVersionKey) continue;
            auto record = Format::Decode(stored);
            if (!record) return std::nullopt;
            table.records[Format::ParseKey(key)] = std::move(*record);
        }
        if (table.records.empty()) return std::nullopt;
        return table;
    }

    static std::optional<Table> Merge(const Value& saved, Table fresh) {
        bool anyKnown = false;
        for (const auto& [key, stored] : saved.asMap()) {
            auto* record = key == kVersionKey ? nullptr : fresh.Find(Format::ParseKey(key));
            if (!record) continue;
            if (!Format::CarryProgress(stored, *record)) return std::nullopt;
            anyKnown = true;
        }
        if (!anyKnown) return std::nullopt;
        return fresh;
    }
};

}  // namespace umbrine
