#include "ui/hud/NewItemCounts.h"

#include "engine/core/Value.h"
#include "foundation/save/SaveFiles.h"

namespace umbrine {
namespace {

constexpr const char* kBagKey = "newbagCount";
constexpr const char* kBookKey = "newbookCount";

}  // namespace

NewItemCounts NewItemCounts::Read() {
    NewItemCounts counts;
    SaveFile::OfAccount(save_file::kNewItemCounts).Read([&counts](const Value& content) {
        counts.treasures = content[kBagKey][0].asInt();
        counts.achievements = content[kBagKey][1].asInt();
        counts.notes = content[kBookKey][0].asInt();
        return content.isMap();
    });
    return counts;
}

void NewItemCounts::Write() const {
    SaveFile::OfAccount(save_file::kNewItemCounts)
        .Write(ValueMap{{kBagKey, ValueVector{treasures, achievements}},
                        {kBookKey, ValueVector{Value(notes)}}});
}

NewItemCounts NewItemCounts::AddOne(int NewItemCounts::*counter) {
    NewItemCounts counts = Read();
    ++(counts.*counter);
    counts.Write();
    return counts;
}

NewItemCounts NewItemCounts::Clear(int NewItemCounts::*counter) {
    NewItemCounts counts = Read();
    counts.*counter = 0;
    counts.Write();
    return counts;
}

}  // namespace umbrine
