/*
 * Follows the save files through first creation, accounts, reset, damage and repair, failing
 * writes and new versions of the defaults. The tables live in globals: MakeProgress changes six of
 * them and TablesWithProgress names those that still hold the change, so one comparison of sets
 * shows what was kept or lost. Restart empties the globals and loads them from disk. A test that
 * alters a saved file must also deal with its .good copy before restarting, since the load can
 * mend the file from it.
 */
#include "foundation/save/SaveData.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <span>

#include "app/Controller.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/Hints.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/Treasures.h"
#include "support/GameTest.h"
#include "support/RenameWatch.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;
using namespace save_file;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* kDefaultAchievements = "international/myAchievementData.plist";

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only files are listed, by their path relative to the folder, so empty folders make no
        // difference and lists from different moments can be compared.
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder));
    }
    return names;
}

std::vector<int> AchievementsInDisplayOrder() {
    std::vector<int> ids;
    for (const auto& record : g_AchievementDataForSort) ids.push_back(static_cast<int>(record.id));
    return ids;
}

/// The text of a file with one value turned into a list.
std::string WithAWrongType(std::string text) {
    // The pairs are tried in order and the first one found is used. Only the start of a plist tag
    // is replaced, so "<true/>" becomes "<array/>". The integer 7 is the death count from
    // MakeProgress and is reached only in a file without booleans.
    for (const auto& [value, list] : {std::pair<std::string, std::string>{":false", ":[]"},
                                      {"<true", "<array"},
                                      {"<false", "<array"},
                                      {"<integer>7</integer>", "<array/>"}}) {
        const std::size_t at = text.find(value);
        if (at != text.npos) return text.replace(at, value.size(), list);
    }
    return text;
}

class SaveDataTest : public GameTest {
protected:
    /// Changes a saved file, as an older game would have left it without its good copy, or puts
    /// a changed default in front of the baked one.
    void Edit(const std::string& name, const std::function<void(Value&)>& change) {
        Value content = readPlist(name);
        change(content);
        ASSERT_TRUE(writePlist(data_.path() + name, content));
        fs::remove(data_.path() + name + ".good");
    }

    // The reference points into the table, so a caller can change one field or assign a whole
    // record, and an unknown key creates a new one.
    static ValueVector& Record(Value& table, const std::string& key) {
        return table.editMap()[key].editVector();
    }

    static void BumpVersion(Value& table) {
        // Flips the lowest bit, so 4 becomes 5 and 5 becomes 4. The tests rely only on the version
        // being different, not on its being higher.
        table.editMap()["version"] = table["version"].asInt() ^ 1;
    }

    // Touches each of the six tables once and has it written, so that memory and files agree
    // afterwards. The values are the ones TablesWithProgress looks for, and the two must be
    // changed together.
    static void MakeProgress() {
        g_deadCount = 7;
        writeDataToFile();
        WriterTreasureIsGetTureByID(14);
        WriteNewTreasureDatatoFile();
        g_BubbleData.Find(kFallbackHintKey)->shown = true;
        writeBubbleDataToFile();
        g_ScriptData.Find(5)->got = true;
        writeScriptDataToFile();
        GrantAchievementForLater(AchievementId::kShared);
        AlterAdditionalData(Additional::kTotalPlayTime, 12.5);
    }

    /// The files whose table in memory holds what MakeProgress did.
    static std::set<std::string> TablesWithProgress() {
        std::set<std::string> files;
        if (g_deadCount == 7) files.insert(kGameData);
        if (GetTreasureDataByID_Is_Got(14)) files.insert(kTreasures);
        if (g_BubbleData.Find(kFallbackHintKey)->shown) files.insert(kHints);
        if (GetScriptDataByIDIsGot(5)) files.insert(kDiaryPages);
        if (GetAchievementDataByIDIsGot(AchievementId::kShared)) files.insert(kAchievements);
        if (GetAdditionalData(Additional::kTotalPlayTime) == 12.5) files.insert(kAdditional);
        return files;
    }

    static void Restart() {
        // Without this, a table that failed to load could still show the progress left in memory.
        ClearLoadedData();
        LoadAllData();
    }

    std::string Text(const std::string& name) { return *FileUtils::read(data_.path() + name); }

    const std::set<std::string> kAllTables = {kGameData,   kTreasures,    kHints,
                                              kDiaryPages, kAchievements, kAdditional};
};

TEST_F(SaveDataTest, FirstStartMakesEveryFileFromTheDefaults) {
    std::set<std::string> expected;
    for (const std::string name :
         {"gameData.plist", "treasureVersion.plist", "treasure_data_realRead.json",
          "BubbleData_real.plist", "0treasure_nameAndDescription_realRead.json",
          "myScriptData_real.plist", "myAchievementData_real.plist", "myAdditionalData_real.plist",
          "SwitchLanguageModeConfig_real.plist"}) {
        // Every saved file has its good copy from the start, so nine names make eighteen files.
        expected.insert({name, name + ".good"});
    }
    EXPECT_EQ(FilesIn(data_.path()), expected);
    EXPECT_THAT(FileUtils::badResources(), testing::IsEmpty());
    EXPECT_EQ(GetTreasureData().size(), 73u);
    EXPECT_EQ(g_ScriptData.records.size(), 53u);
    EXPECT_EQ(g_AchievementDataForSort.size(), 44u);
    EXPECT_EQ(GetScriptDataByID(23)->Chapter(), 4);
    EXPECT_EQ(GetAdditionalData(BestTimeOf(8)).asFloat(), 360000.f);
    EXPECT_THAT(Text(kTreasures),
                testing::StartsWith(R"({"array":[{"id":1,"serial_Num":1,"treasure_filename":)"));

    std::vector<int> set;
    // The loop begins one below the first slot and ends one past the last, so IsSet is also asked
    // about slots that do not exist and must answer false.
    for (int slot = -1; slot <= TrapFlags::kCount; ++slot) {
        if (g_TrapVector.IsSet(slot)) set.push_back(slot);
    }
    EXPECT_THAT(set, ElementsAre(20, 33, 34, 42));
}

TEST_F(SaveDataTest, ProgressBelongsToItsAccountAndSurvivesARestart) {
    Controller::SetAccountName("abc");
    MakeProgress();
    EXPECT_TRUE(FilesIn(data_.path()).contains("abcgameData.plist"));

    // An empty name is the logged-out state. The tables stay as they were, and only the next
    // account's name replaces them.
    Controller::SetAccountName("");
    EXPECT_EQ(TablesWithProgress(), kAllTables) << "logging out does not reload";
    Controller::SetAccountName("other");
    EXPECT_TRUE(TablesWithProgress().empty());
    // Left over from the previous account's run, this stage must be forgotten when the account
    // changes.
    g_curStage = 3;
    Controller::SetAccountName("abc");
    EXPECT_EQ(TablesWithProgress(), kAllTables);
    EXPECT_EQ(g_totalGameTime, 12.5f);
    EXPECT_EQ(g_curStage, kNoStage);
}

TEST_F(SaveDataTest, ResetDeletesTheAccountsFilesAndNoOthers) {
    // The files of the nameless state, made before the account is set; the reset may not touch
    // them.
    const auto others = FilesIn(data_.path());
    Controller::SetAccountName("abc");
    MakeProgress();
    // Files that MakeProgress does not create but that belong to the account as well. Their
    // content does not matter, as they only have to be deleted.
    for (const char* name :
         {"abccurNotesPos.plist", "abcnewCount.plist", "abcmySecretRoomCountData.plist",
          "abcmySmallMapData_1.plist", "abcmySmallMapData_8.plist"}) {
        data_.Write(name, "x");
    }
    RemoveAllData();
    EXPECT_EQ(FilesIn(data_.path()), others);
    LoadAllData();
    EXPECT_TRUE(TablesWithProgress().empty());
}

TEST_F(SaveDataTest, AnAccountNameCannotLeaveTheWritablePath) {
    TempDir home;
    const std::string victim = home.Write("gameData.plist", "not ours");
    // The saves go one folder below the victim, so "../" put in front of the file's name would
    // lead exactly to it.
    FileUtils::setWritablePath(home.path() + "saves");
    std::set<std::string> names;
    // The names cover a step upwards, the same step in escaped form, an absolute path, a detour
    // through a folder and a zero byte. The last needs its length given, because the literal would
    // otherwise end at the zero.
    for (const std::string& account : {std::string("../"), std::string("..%2F"), home.path(),
                                       std::string("a/../../"), std::string("a\0b", 3)}) {
        Controller::SetAccountName(account);
        EXPECT_EQ(fs::path(SaveFile::OfAccount(kGameData).path()).parent_path(),
                  home.path() + "saves");
        // Each name must also give a file name of its own. If "../" and "..%2F" were turned into
        // the same text, two accounts would share their saves.
        EXPECT_TRUE(names.insert(AddExForAccountName(kGameData)).second);
        RemoveAllData();
    }
    EXPECT_EQ(FileUtils::read(victim), "not ours");
}

TEST_F(SaveDataTest, ADamagedFileIsKeptAsideAndCostsOnlyItsOwnTable) {
    for (const std::string& name : kAllTables) {
        // The previous round ended with one table's progress lost, so it is made again before the
        // next table is damaged.
        MakeProgress();
        const std::string whole = Text(name);
        const bool json = name.ends_with(".json");
        // An empty file, one cut in half, one with the wrong kind of root, one with the right root
        // but nothing useful in it, and one that parses but holds a value of the wrong type.
        const std::string damages[] = {
            "", whole.substr(0, whole.size() / 2), json ? "[1]" : "<plist><array/></plist>",
            json ? R"({"array":[]})" : "<plist><dict/></plist>", WithAWrongType(whole)};

        int copies = 0;
        for (const std::string& damage : damages) {
            SCOPED_TRACE(name + " as " + damage.substr(0, 30));
            data_.Write(name, damage);
            // The copy is spoiled too, because an intact one would mend the file and nothing would
            // be lost.
            data_.Write(name + ".good", "damaged too");
            Restart();

            auto expected = kAllTables;
            expected.erase(name);
            EXPECT_EQ(TablesWithProgress(), expected);
            EXPECT_EQ(Text(name + ".damaged"), damage);
            // The count of log lines runs on over the rounds, so it must grow by exactly one for
            // each damaged file.
            EXPECT_EQ(Logged(name + " is damaged"), ++copies);
            EXPECT_EQ(GetTreasureData().size(), 73u);
            EXPECT_EQ(g_AchievementDataForSort.size(), 44u);
        }
        // Only the newest are kept.
        EXPECT_EQ(Text(name + ".damaged3"), damages[2]);
        EXPECT_FALSE(fs::exists(data_.path() + name + ".damaged4"));
    }
}

TEST_F(SaveDataTest, ADamagedFileOrCopyIsMendedFromTheOtherAndLosesNothing) {
    MakeProgress();
    for (const std::string& name : kAllTables) {
        // Either of the pair may be the damaged one; the other is intact in each round and must be
        // enough.
        for (const std::string& damaged : {name, name + ".good"}) {
            const std::string whole = Text(damaged);
            const std::string damages[] = {"", whole.substr(0, whole.size() / 2),
                                           WithAWrongType(whole), "<plist><dict/></plist>"};
            for (const std::string& damage : damages) {
                SCOPED_TRACE(damaged + " as " + damage.substr(0, 30));
                data_.Write(damaged, damage);
                Restart();
                EXPECT_EQ(TablesWithProgress(), kAllTables);
                // Mending restores the text byte for byte, which also leaves both files ready for
                // the next round.
                EXPECT_EQ(Text(damaged), whole);
            }
            // A file that is missing altogether is brought back in the same way as a damaged one.
            fs::remove(data_.path() + damaged);
            Restart();
            EXPECT_EQ(TablesWithProgress(), kAllTables);
            EXPECT_EQ(Text(damaged), whole);
        }
    }
}

TEST_F(SaveDataTest, AnyFlippedBitInAFileOrItsCopyLosesNothing) {
    constexpr int kFlipsInEachFile = 25;
    MakeProgress();
    // A fixed seed gives the same flips in every run, so a failure can be repeated.
    std::mt19937 chance(22);
    for (const std::string& name : kAllTables) {
        for (const std::string& flipped : {name, name + ".good"}) {
            const std::string whole = Text(flipped);
            for (int flip = 0; flip < kFlipsInEachFile; ++flip) {
                // The position counts bits over the whole file: bit 19, for example, is in byte 2
                // with the mask 1 << 3. A flip can leave a file that still parses, such as a 7
                // that now reads 6, so parsing alone would not notice it.
                const std::size_t bit = chance() % (whole.size() * 8);
                std::string damaged = whole;
                damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << bit % 8));
                SCOPED_TRACE(fmt::format("{} with bit {} flipped", flipped, bit));
                data_.Write(flipped, damaged);
                Restart();
                // These stop the test at the first failure, since later rounds start from the
                // files this one should have restored.
                ASSERT_EQ(TablesWithProgress(), kAllTables);
                ASSERT_EQ(Text(flipped), whole);
            }
        }
    }
    EXPECT_EQ(Logged(" is damaged and has been kept"), 0);
}

TEST_F(SaveDataTest, AFileFarTooLongIsNeitherReadNorKept) {
    MakeProgress();
    const std::string path = data_.path() + kGameData;
    // One byte over the limit. Growing a file this way fills it with zeros, so the saved text is
    // still at its beginning.
    fs::resize_file(path, SaveFile::kMostBytes + 1);
    Restart();
    EXPECT_EQ(TablesWithProgress(), kAllTables);
    // The long file has been replaced by the short text from its copy.
    EXPECT_LT(fs::file_size(path), 1000u);

    // This time there is no copy to mend from, so the count falls back to 0 and the long file is
    // set aside at its full size.
    fs::resize_file(path, SaveFile::kMostBytes + 1);
    fs::remove(path + ".good");
    Restart();
    EXPECT_EQ(g_deadCount, 0);
    EXPECT_EQ(fs::file_size(path + ".damaged"), SaveFile::kMostBytes + 1);
}

TEST_F(SaveDataTest, AFileIsNeverNewerThanAGoodCopyBesideIt) {
    // Files may grow to the file's size but not to its copy's, which is a line longer: a disk
    // with just that room left would take the new file and refuse its copy.
    const SaveFile file = SaveFile::Shared("record.plist");
    // Both texts have the same length, so one limit lets either of them through.
    const std::string older = toPlist(ValueVector{1}), newer = toPlist(ValueVector{2});
    ASSERT_TRUE(file.WriteText(older));
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered. The hard one stays, since without privileges a process can
    // raise its soft limit again only up to the hard one.
    const rlimit tight{newer.size(), roomy.rlim_max};
    // By default a write beyond the limit raises a signal that ends the process; with the signal
    // ignored the write just fails, as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // What a power cut just after the file took the newer text would bring back at the next read.
    std::optional<std::string> broughtBack;
    // Called before a rename. Only the one that puts the new text in the file's place matters, and
    // at that moment the good copy is read to see what it could bring back.
    BeforeRename() = [&](const std::string&, const std::string& to) {
        if (to != file.path()) return;
        const auto copy =
            FileUtils::exists(file.copyPath()) ? FileUtils::read(file.copyPath()) : std::nullopt;
        broughtBack = copy ? FileUtils::withoutCheck(*copy) : std::nullopt;
    };
    const auto saved = [&] {
        std::string text;
        // The comma expression stores the text and then returns true, which accepts the content.
        file.Read([&](const Value& content) { return (text = toPlist(content)), true; });
        return text;
    };

    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_FALSE(file.WriteText(newer));
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);
    // Holds if the file was never renamed or if the older copy had gone by then. A newer file
    // beside an older copy is the state that must not occur.
    EXPECT_NE(broughtBack, older);
    EXPECT_EQ(saved(), older);

    EXPECT_TRUE(file.WriteText(newer));
    // The hook refers to local variables of this test, so it must be taken away before they go.
    BeforeRename() = nullptr;
    // With enough room the copy is already the newer text when the file itself is replaced.
    EXPECT_EQ(broughtBack, newer);
    EXPECT_EQ(saved(), newer);

    // Where no copy can be made at all, as under a name too long for one, the file is still kept.
    fs::remove(file.copyPath());
    setrlimit(RLIMIT_FSIZE, &tight);
    std::signal(SIGXFSZ, SIG_IGN);
    // The text fits the limit and its copy does not. There is no older copy that could contradict
    // the file, so the write counts as a success, unlike the one above.
    EXPECT_TRUE(file.WriteText(older));
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(saved(), older);
}

TEST_F(SaveDataTest, AFullDiskKeepsTheOldFilesAndTheGamePlaysOn) {
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Sixteen bytes are too few for any of the tables, so every save attempted under this limit
    // fails.
    const rlimit full{16, roomy.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const auto files = FilesIn(data_.path());
    // The log must not print while files cannot grow.
    int errors = 0;
    const log::Sink sink = log::setSink(
        [&](log::Priority priority, auto, auto) { errors += priority >= log::Priority::kWarning; });

    setrlimit(RLIMIT_FSIZE, &full);
    MakeProgress();
    // Taken before the account changes, since the newcomer's tables replace these.
    const auto inMemory = TablesWithProgress();
    // The new account has no files and cannot create any, so its tables have to come from the
    // defaults alone.
    Controller::SetAccountName("newcomer");
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);
    log::setSink(sink);

    EXPECT_EQ(inMemory, kAllTables);
    // At least one message for each of the six tables that could not be saved.
    EXPECT_GE(errors, 6);
    EXPECT_EQ(GetTreasureData().size(), 73u);
    EXPECT_EQ(GetTreasureNameAndDescriptionDataByID(9)->name, "Brass Compass");
    // The failed writes must leave no new or half-written files behind.
    EXPECT_EQ(FilesIn(data_.path()), files);
    Controller::SetAccountName("");
    Restart();
    // The files still hold the state before MakeProgress, and they are whole, so nothing is
    // reported as damaged.
    EXPECT_TRUE(TablesWithProgress().empty());
    EXPECT_EQ(Logged("is damaged"), 0);
}

TEST_F(SaveDataTest, ARunInNoStageCannotBeContinuedAndTheRestIsKept) {
    AlterAdditionalData(Additional::kHighestStage, 3);
    // The first pair is a valid place in the last stage. The others have a stage past the last, a
    // negative stage and a negative checkpoint, and each must cost only the run and not the
    // highest stage.
    for (const auto& [stage, point] : {std::pair(8, 7), {9, 1}, {-1, 1}, {2, -1}}) {
        AlterAdditionalData(Additional::kLastStage, stage);
        AlterAdditionalData(Additional::kLastCheckpoint, point);
        Restart();
        EXPECT_EQ(HasRunToContinue(), stage == 8) << stage;
        EXPECT_EQ(GetAdditionalData(Additional::kHighestStage).asInt(), 3);
    }
}

TEST_F(SaveDataTest, UnreadableDefaultsDoNotWipeTheSaves) {
    MakeProgress();
    for (const char* name :
         {"international/BubbleData.plist", "myScriptData.plist", kDefaultAchievements,
          "myAdditionalData.plist", "treasure_data.json"}) {
        // Written to the writable folder, these stand in front of the defaults that come with the
        // game.
        data_.Write(name, "rubbish");
    }
    Restart();
    // The second restart shows that the first one wrote nothing that loses the progress later.
    Restart();
    EXPECT_EQ(TablesWithProgress(), kAllTables);
}

TEST_F(SaveDataTest, ANewVersionBringsNewContentAndKeepsProgress) {
    MakeProgress();
    Edit("international/BubbleData.plist", [](Value& table) {
        Record(table, "042") = {42, "", false, "new hint", "新"};
    });
    Edit("myScriptData.plist", [](Value& table) { Record(table, "5")[1] = "1new.png"; });
    // Both pages are marked as new in the saved file, but only page 5 was got in MakeProgress.
    // That difference decides below whose mark survives the merge.
    Edit(kDiaryPages, [](Value& table) {
        Record(table, "5")[5] = true;
        Record(table, "6")[5] = true;
    });
    Restart();
    EXPECT_EQ(FindBubble(42), nullptr) << "the same version leaves the copy alone";

    Edit("international/BubbleData.plist", BumpVersion);
    // A saved file without a version counts as different from the default's, so this starts a
    // merge just as the changed version of the hints does.
    Edit(kDiaryPages, [](Value& table) { table.editMap().erase("version"); });
    Restart();
    EXPECT_EQ(TablesWithProgress(), kAllTables);
    EXPECT_EQ(GetStringFromBubbleDataByID(42), "new hint");
    EXPECT_EQ(GetScriptDataByID(5)->picture, "1new.png");
    EXPECT_TRUE(GetScriptDataByID(5)->isNew);
    EXPECT_FALSE(GetScriptDataByID(6)->isNew) << "a page not got takes the default's state";
    EXPECT_EQ(readPlist(kDiaryPages)["5"][1], "1new.png");
}

TEST_F(SaveDataTest, AnAchievementMergeKeepsEveryOneInTheList) {
    // Each newly got achievement goes to the front, so 9 comes before 30. Number 30 stays pending
    // but is no longer new, which gives it a mix of marks to follow through the merge.
    GrantAchievementForLater(AchievementId{30});
    WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId{9});
    WriterAchievementIsNewGetTureByIDToFalse(AchievementId{30});
    Edit(kDefaultAchievements, [](Value& table) {
        BumpVersion(table);
        Record(table, "30")[7] = "Renamed";
    });
    Restart();

    // The saved orders 1 and 2 collide with the defaults of achievements 1 and 2.
    const std::vector<int> order = AchievementsInDisplayOrder();
    ASSERT_EQ(order.size(), 44u);
    EXPECT_THAT(std::span(order).first(4), ElementsAre(9, 30, 1, 2));
    const AchievementRecord record = *GetAchievementDataByID(AchievementId{30});
    // The marks come from the saved record and the name from the new default.
    EXPECT_TRUE(record.got && record.pending && !record.isNew);
    EXPECT_EQ(record.Text().name, "Renamed");
}

TEST_F(SaveDataTest, TheOlderAchievementLayoutIsMergedWhateverItsVersion) {
    Edit(kAchievements, [](Value& table) {
        // Keeps the version, so only the layout can tell that a merge is needed, and drops all
        // records but the three below.
        table = ValueMap{{"version", table["version"]}};
        Record(table, "3") = {3, "a", "b", "name", "note", false, false, 3, false};
        Record(table, "5") = {5, "a", "b", "name", "note", true, true, 2, true};
        // This record has no ninth entry, the pending mark, and must be read as not pending.
        Record(table, "8") = {8, "a", "b", "name", "note", true, false, 1};
    });
    Restart();
    const std::vector<int> order = AchievementsInDisplayOrder();
    ASSERT_EQ(order.size(), 44u);
    // The two that were got lead by their saved order, 8 with 1 and 5 with 2. Number 3 was not got
    // and does not come before 1.
    EXPECT_THAT(std::span(order).first(3), ElementsAre(8, 5, 1));
    EXPECT_TRUE(g_AchievementDataForSort[0].got && !g_AchievementDataForSort[0].pending);
    EXPECT_TRUE(g_AchievementDataForSort[1].isNew && g_AchievementDataForSort[1].pending);
}

TEST_F(SaveDataTest, AnAchievementJustGotMovesToTheFront) {
    WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId{4});
    const std::vector<int> order = AchievementsInDisplayOrder();
    // The others keep their order among themselves; only 4 moves.
    EXPECT_THAT(std::span(order).first(5), ElementsAre(4, 1, 2, 3, 5));
    EXPECT_TRUE(g_AchievementDataForSort[0].got && g_AchievementDataForSort[0].isNew);
    WriterAchievementIsNewGetTureByIDToFalse(AchievementId{4});
    EXPECT_FALSE(g_AchievementDataForSort[0].isNew) << "or the bag would show it as new again";
    EXPECT_TRUE(GetAchievementDataByIDIsGot(AchievementId{99})) << "so that no rule grants it";
}

TEST_F(SaveDataTest, ANewTreasureVersionRenewsOnlyTheTexts) {
    MakeProgress();
    data_.Write("international/0/treasure_nameAndDescription.json",
                R"({"array":[{"id":14,"treasure_name_str":"Renamed"}]})");
    Restart();
    // A changed text under the same version is not taken over; it needs the change of version that
    // follows.
    EXPECT_NE(GetTreasureNameAndDescriptionDataByID(14)->name, "Renamed");
    Edit("treasureVersion_local.plist", BumpVersion);
    Restart();
    EXPECT_EQ(GetTreasureNameAndDescriptionDataByID(14)->name, "Renamed");
    EXPECT_TRUE(GetTreasureDataByID_Is_Got(14));
}

TEST_F(SaveDataTest, AdditionalValuesKeepTheirTypesUntilANewVersionReplacesThem) {
    // The entry holds a fraction, so the whole number 3 is stored as 3.0, while the stage is a
    // whole number and 4.9 loses its fraction. The checks after the restart show that the types
    // also survive the file.
    AlterAdditionalData(Additional::kRunTime, 3);
    AlterAdditionalData(Additional::kLastStage, 4.9);
    SetSomeStage_ArchiveIsActive(8, 4);
    const std::string written = Text(kAdditional);
    // Numbers outside the table must change nothing, not even the file.
    AlterAdditionalData(Additional{-1}, 1);
    AlterAdditionalData(Additional{83}, 1);
    EXPECT_EQ(Text(kAdditional), written);

    Restart();
    EXPECT_EQ(GetAdditionalData(Additional::kRunTime), Value(3.0));
    EXPECT_EQ(GetAdditionalData(Additional::kLastStage), Value(4));
    EXPECT_EQ(GetAdditionalData(Additional{72}), Value(true));
    EXPECT_THAT(GetArchivePointByStage(8), ElementsAre(0, 0, 0, 1, 0, 0, 0));

    // The new default has one entry and no version. This counts as a new version, and here the
    // saved values are replaced and not merged, so the last stage is 0 again.
    Edit("myAdditionalData.plist", [](Value& file) { file = ValueMap{{"2", file["1"]}}; });
    Restart();
    EXPECT_EQ(GetAdditionalData(Additional::kLastStage), Value(0));
    EXPECT_TRUE(readPlist(kAdditional)["2"].isVector());
}

TEST_F(SaveDataTest, TreasuresAreOrderedByGotThenLevelWithTheLatestFirst) {
    const auto treasure = [](int id, int serial, int level) {
        return TreasureRecord{.id = id, .serial = serial, .level = level};
    };
    // The serial numbers and levels are mixed on purpose, and treasure 7 has a level of 4, which
    // keeps it out of the sorted list.
    g_treasureDataVector = {treasure(1, 5, 0), treasure(2, 3, 0), treasure(3, 9, 0),
                            treasure(4, 1, 2), treasure(5, 2, 2), treasure(6, 4, 1),
                            treasure(7, 6, 4)};
    const auto sorted = [] {
        ReSortTreasureList();
        std::vector<int> ids;
        for (const TreasureRecord& record : GetTreasureData()) {
            ids.push_back(record.id);
            // Sorting also numbers the treasures anew from 1, in the order they now have.
            EXPECT_EQ(record.serial, std::ssize(ids));
        }
        return ids;
    };
    // Nothing is got yet, so the level decides first and the old serial number second: 2, 1 and 3
    // at level 0, then 6 at level 1, then 4 and 5 at level 2.
    EXPECT_THAT(sorted(), ElementsAre(2, 1, 3, 6, 4, 5));
    WriterTreasureIsGetTureByID(4);
    EXPECT_THAT(sorted(), ElementsAre(4, 2, 1, 3, 6, 5));
    WriterTreasureIsGetTureByID(5);
    // Both are got and have the same level; 5 leads because it was got later.
    EXPECT_THAT(sorted(), ElementsAre(5, 4, 2, 1, 3, 6));
    WriterTreasureIsGetTureByID(3);
    EXPECT_THAT(sorted(), ElementsAre(3, 5, 4, 2, 1, 6));
}

TEST_F(SaveDataTest, TreasureCountsGoByStageAndFragments) {
    // Without a current stage there is nothing to count, and the answer is -1 and not 0.
    EXPECT_EQ(CalculateCurStageTreasureCount(), -1);
    // Stops one short of the last fragment, so the set must count as incomplete until that one is
    // got too.
    for (int id = 1; id < kLastFragmentId; ++id) WriterTreasureIsGetTureByID(id);
    g_curStage = 2;
    EXPECT_EQ(CalculateCurStageTreasureCount(), 10);
    EXPECT_EQ(TreasureDataBelongToThisStageCount(), 6);
    EXPECT_FALSE(IsGotAllDebris());
    WriterTreasureIsGetTureByID(kLastFragmentId);
    EXPECT_TRUE(IsGotAllDebris());
    EXPECT_EQ(GetisGetTreasureCount(), 8);
    EXPECT_FALSE(TreasureIsAllGot());
}

}  // namespace
}  // namespace umbrine
