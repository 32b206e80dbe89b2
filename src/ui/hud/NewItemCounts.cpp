/*
 * Keeps the counts in one file of the account: treasures and achievements as a pair under one key,
 * notes alone under the other. `AddOne` and `Clear` read all three, change the one that the member
 * pointer picks and write all three back.
 */
#include "ui/hud/NewItemCounts.h"

#include "engine/core/Value.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"

namespace umbrine {
namespace {

constexpr const char* kBagKey = "newbagCount";
constexpr const char* kBookKey = "newbookCount";

}  // namespace

NewItemCounts NewItemCounts::Read() {
    NewItemCounts counts;
    // The counts start at 0 and stay so if the lambda is not run.
    SaveFile::OfAccount(save_file::kNewItemCounts).Read([&counts](const Value& content) {
        counts.treasures = CountOf(content[kBagKey][0]);
        counts.achievements = CountOf(content[kBagKey][1]);
        counts.notes = CountOf(content[kBookKey][0]);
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
    // With 2 notes saved, `&NewItemCounts::notes` makes this write and return 3.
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
