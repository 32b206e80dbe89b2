#pragma once

namespace umbrine {

/// How many finds the player has not looked at yet, as the account's file keeps it. The HUD and
/// the bag both change it, so every change reads the file afresh and writes it back at once.
struct NewItemCounts {
    int treasures = 0;
    int achievements = 0;
    int notes = 0;

    int InBag() const { return treasures + achievements; }

    /// All 0 when there is no file.
    static NewItemCounts Read();
    // Both give the counts as they are afterwards.
    static NewItemCounts AddOne(int NewItemCounts::*counter);
    static NewItemCounts Clear(int NewItemCounts::*counter);

private:
    void Write() const;
};

}  // namespace umbrine
