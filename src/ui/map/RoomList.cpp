/*
 * Keeps one stage's rooms in the account's file as a map whose key is the version as text and
 * whose value is a list of pairs of id and lit flag. Read gives the whole list or nothing, so one
 * malformed pair discards the rest.
 */
#include "ui/map/RoomList.h"

#include "foundation/Strings.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"

namespace umbrine {

std::optional<RoomList> RoomList::Read(GameStageId stage) {
    RoomList list;
    const auto reader = [&list](const Value& content) {
        if (content.asMap().empty()) return false;
        const auto& [version, entries] = *content.asMap().begin();
        list.version = StringToInt(version);
        for (const Value& entry : entries.asVector()) {
            if (!HasFields(entry, 0, {Value::Type::kInt, Value::Type::kBool})) return false;
            list.rooms.push_back({entry[0].asInt(), entry[1].asBool()});
        }
        return entries.isVector();
    };
    if (!SaveFile::OfAccount(save_file::SmallMap(stage)).Read(reader)) return std::nullopt;
    return list;
}

void RoomList::Write(GameStageId stage) const {
    ValueVector entries;
    // Version 3 with room 1 lit and room 2 dark is stored as key "3" with [[1, true], [2, false]].
    for (const Room& room : rooms) entries.emplace_back(ValueVector{room.id, room.lit});
    SaveFile::OfAccount(save_file::SmallMap(stage))
        .Write(ValueMap{{IntToString(version), std::move(entries)}});
}

int RoomList::CountLit() const {
    return static_cast<int>(std::ranges::count_if(rooms, &Room::lit));
}

}  // namespace umbrine
