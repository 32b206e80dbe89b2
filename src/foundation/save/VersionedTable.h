#pragma once

#include <map>

namespace umbrine {

/// Records by key, with the version of the default table that they were copied from.
template <class Key, class Record>
struct VersionedTable {
    int version = 0;
    std::map<Key, Record> records;

    /// Null when the table has no such record.
    Record* Find(const Key& key) {
        const auto found = records.find(key);
        return found == records.end() ? nullptr : &found->second;
    }
};

}  // namespace umbrine
