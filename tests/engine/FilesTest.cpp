/*
 * Checks how files are found, written, locked and parsed, and that user settings survive damage
 * and interrupted writes. Failures are provoked for real: a limit on file size acts as a full
 * disk, a forked process competes for the folder, and bits are flipped in saved files. Two hooks
 * look inside a write: an fsync defined here records which folders are synced, and BeforeRename()
 * runs a check just before a file is replaced. Both work on state shared by the whole process, as
 * do the size limit and the signal handlers, so tests clear or restore what later steps depend on.
 */
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <csignal>
#include <filesystem>

#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"
#include "engine/files/UserDefault.h"
#include "support/EngineTest.h"
#include "support/RenameWatch.h"

namespace {

/// The folders that have been synced, in this process.
std::vector<std::pair<dev_t, ino_t>>& SyncedFolders() {
    // A local static exists from the first call on, so even a sync during start-up finds the list
    // ready.
    static std::vector<std::pair<dev_t, ino_t>> folders;
    return folders;
}

}  // namespace

/// Sees every sync of the library, and passes it on.
extern "C" int fsync(int file) {
    struct stat status {};
    // Syncs of plain files pass unrecorded. Device and inode identify a folder however its path is
    // spelled.
    if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        SyncedFolders().emplace_back(status.st_dev, status.st_ino);
    }
    // RTLD_NEXT finds the definition that this one shadows. Calling fsync by name here would
    // recurse without end.
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return next(file);
}

namespace umbrine {
namespace {

using testing::ElementsAre;
using FilesTest = EngineTest;

TEST(ValueTest, ConvertsLenientlyFromText) {
    // A number is read from the front of the text and the rest is ignored, so " -3px" gives -3.
    // Text without a number gives 0 and not the default of 7, "1e12" is clamped to INT_MAX, and
    // "nan" is true although its number is 0.
    const struct {
        const char* text;
        int whole;
        float decimal;
        bool truth;
    } cases[] = {{"12.5", 12, 12.5f, true}, {" -3px", -3, -3.f, true},     {"+4", 4, 4.f, true},
                 {"0", 0, 0.f, false},      {"false", 0, 0.f, false},      {"", 0, 0.f, false},
                 {"nan", 0, 0.f, true},     {"1e12", INT_MAX, 1e12f, true}};
    for (const auto& [text, whole, decimal, truth] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Value(text).asInt(7), whole);
        EXPECT_EQ(Value(text).asFloat(), decimal);
        EXPECT_EQ(Value(text).asBool(), truth);
    }
    EXPECT_EQ(Value(3.0).asString(), "3");
    // Looking into a value that is no container gives null, which can be looked into again. Only
    // here is the default used.
    EXPECT_EQ(Value(5)["absent"][2].asInt(7), 7);
}

TEST_F(FilesTest, SearchPathsAreTriedInOrderAndListedOnce) {
    FileUtils::setResourceRoot(data_.path());
    const std::string back = data_.Write("back/a.txt", "");
    FileUtils::addSearchPath("back");
    FileUtils::addSearchPath("front");
    // With its slash this is the same folder as "back", so it must not be listed twice.
    FileUtils::addSearchPath("back/");
    EXPECT_EQ(FileUtils::fullPath("a.txt"), back);
    EXPECT_FALSE(FileUtils::exists("b.txt"));
    EXPECT_FALSE(FileUtils::exists(""));

    const std::string front = data_.Write("front/a.txt", "");
    data_.Write("front/b.txt", "");
    // Passing true moves a folder that is already listed to the first place. Both names were
    // looked up before, so an answer remembered from then would show up here.
    FileUtils::addSearchPath("front", true);
    EXPECT_EQ(FileUtils::fullPath("a.txt"), front);
    EXPECT_TRUE(FileUtils::exists("b.txt"));

    const std::string& root = data_.path();
    // Setting the paths to what was read back must change nothing, so full paths have to be taken
    // as they are.
    FileUtils::setSearchPaths(FileUtils::searchPaths());
    EXPECT_THAT(FileUtils::searchPaths(), ElementsAre(root + "front/", root, root + "back/"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNothingElse) {
    const std::string path = data_.path() + "new/save";
    ASSERT_TRUE(FileUtils::write(path, "old"));

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Three bytes of "old" fit into a limit of 4, the longer text does not. Only the soft limit is
    // lowered, since an ordinary process could not raise the hard one again.
    const rlimit fullDisk = {4, limit.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = FileUtils::write(path, "much too long");
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(FileUtils::read(path), "old");
    // Once the file itself is gone, an empty folder proves that the failed write left no draft.
    EXPECT_TRUE(FileUtils::remove(path));
    EXPECT_TRUE(std::filesystem::is_empty(data_.path() + "new"));
}

TEST_F(FilesTest, AWriteSyncsTheFolderThatItRenamedIn) {
    const std::string folder = data_.path() + "saves";
    // Drops the syncs of earlier writes, as the match below allows exactly one folder.
    SyncedFolders().clear();
    ASSERT_TRUE(FileUtils::write(folder + "/save", "content"));
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_THAT(SyncedFolders(), ElementsAre(std::pair(status.st_dev, status.st_ino)));
}

TEST_F(FilesTest, ALongFileIsRefusedWhereALimitIsSet) {
    const std::string path = data_.Write("long", std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes pass at 1000 and are refused at 999.
    EXPECT_EQ(FileUtils::read(path, 1000)->size(), 1000);
    EXPECT_FALSE(FileUtils::read(path, 999));
    EXPECT_EQ(Logged("more than the 999"), 1);
}

TEST_F(FilesTest, DraftsLeftByWritesThatWereCutShortAreRemoved) {
    data_.Write("save.plist.4711.tmp", "half");
    data_.Write("save.plist.1.tmp", "");
    // A draft is a name with a number and ".tmp" at its end, directly in the given folder. Each of
    // these misses one part of that: no ending, no number, letters for the number, or a subfolder.
    for (const char* kept : {"save.plist", "notes.tmp", "save.plist.x.tmp", "sub/a.plist.3.tmp"}) {
        data_.Write(kept, "");
    }
    EXPECT_EQ(FileUtils::removeDrafts(data_.path()), 2);
    EXPECT_FALSE(std::filesystem::exists(data_.path() + "save.plist.4711.tmp"));
    EXPECT_TRUE(std::filesystem::exists(data_.path() + "save.plist.x.tmp"));
    EXPECT_TRUE(std::filesystem::exists(data_.path() + "sub/a.plist.3.tmp"));
    EXPECT_EQ(FileUtils::removeDrafts(data_.path() + "absent"), 0);
}

TEST_F(FilesTest, OnlyOneProcessAtATimeHasTheWritablePath) {
    // The child reports its claim through the first pipe and holds it until the second one closes.
    int ready[2];
    int finish[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(finish), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The child has its own copy of the writing end. Left open, it would keep the read below
        // from ever seeing the end of the pipe.
        close(finish[1]);
        FileUtils::reset();
        FileUtils::setWritablePath(data_.path());
        const char claimed = FileUtils::claimWritablePath() ? 'y' : 'n';
        char ignored;
        // The read blocks until the parent closes its end and then returns 0, which is no error.
        if (write(ready[1], &claimed, 1) != 1 || read(finish[0], &ignored, 1) < 0) _exit(1);
        // Leaves without the destructors and exit handlers that the child copied from the test
        // program.
        _exit(0);
    }
    char claimed = 0;
    // Waits until the child has tried its claim, so the parent's own attempt cannot come first.
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    EXPECT_EQ(claimed, 'y');
    EXPECT_FALSE(FileUtils::claimWritablePath());
    EXPECT_EQ(Logged("in use by another process"), 1);

    close(finish[1]);
    // The claim is certain to be gone only when the child has ended. After that, claiming twice in
    // the same process is fine.
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(FileUtils::claimWritablePath());
    EXPECT_TRUE(FileUtils::claimWritablePath());

    FileUtils::setWritablePath(data_.Write("a file", "") + "/folder");
    EXPECT_TRUE(FileUtils::claimWritablePath()) << "the writes say what is wrong with it";
}

TEST_F(FilesTest, PlistsAndJsonKeepEveryType) {
    // Values that a careless round trip would change: "12" must stay text, true must not become 1,
    // a lone space must not be trimmed, and the brackets and ampersand need escaping in XML.
    const Value list = ValueVector{
        7, 0.1, true, false, "12", " ", "", "<古墓 & co>", ValueMap{{"empty", ValueVector{}}}};
    const std::string path = data_.path() + "list";
    ASSERT_TRUE(writePlist(path, list));
    EXPECT_EQ(readPlist(path), list);
    ASSERT_TRUE(FileUtils::write(path, toJson(list)));
    EXPECT_EQ(readJson(path), list);

    // The keys of the second argument come first, in its order, and the remaining ones follow.
    EXPECT_EQ(toJson(ValueMap{{"a", 1}, {"b", 2}, {"id", 3}}, {"id", "b"}),
              R"({"id":3,"b":2,"a":1})");
}

TEST_F(FilesTest, BadFilesAreReportedAndGiveNull) {
    // The nesting is closed properly, so its depth alone is the reason to refuse it. A parser that
    // recursed without a limit could exhaust the stack.
    std::string deep = "<plist>";
    for (int i = 0; i < 5000; ++i) deep = deep + "<array>";
    for (int i = 0; i < 5000; ++i) deep = deep + "</array>";
    const std::string contents[] = {"",
                                    "<plist><dict><key>a</key>",
                                    "<plist><dict><key>a</key></dict></plist>",
                                    deep + "</plist>",
                                    R"({"a": )",
                                    std::string(5000, '[') + std::string(5000, ']')};
    for (const std::string& content : contents) {
        // The contents differ in length, so the length serves as a file name of its own and the
        // log lines can be counted by path. Two are expected, one from each parser.
        const std::string path = data_.Write(std::to_string(content.size()), content);
        EXPECT_TRUE(readPlist(path).isNull());
        EXPECT_TRUE(readJson(path).isNull());
        EXPECT_EQ(Logged(path + ":"), 2);
    }
    EXPECT_TRUE(readPlist("absent.plist").isNull());
    EXPECT_EQ(Logged("absent.plist"), 1);
}

TEST_F(FilesTest, UserDefaultsPersistAndRecoverFromADamagedFile) {
    data_.Write("UserDefault.plist", "damaged");
    EXPECT_TRUE(UserDefault::getBool("sound", true));
    ASSERT_TRUE(UserDefault::setBool("sound", false));
    ASSERT_TRUE(UserDefault::setString("version", "1.1"));

    // Sets the file functions up anew, as after a restart. The defaults asked for below differ
    // from what was stored, so a lost setting would show.
    FileUtils::reset();
    FileUtils::setWritablePath(data_.path());
    EXPECT_FALSE(UserDefault::getBool("sound", true));
    EXPECT_EQ(UserDefault::getString("version", "1.0"), "1.1");

    // Its good copy holds what the file held.
    std::filesystem::resize_file(data_.path() + "UserDefault.plist", 1 << 30);
    EXPECT_FALSE(UserDefault::getBool("sound", true));
    data_.Write("UserDefault.plist", "damaged");
    EXPECT_EQ(UserDefault::getString("version", "1.0"), "1.1");

    // Without the copy, a huge file is not read, and the next setting replaces it.
    std::filesystem::remove(data_.path() + "UserDefault.plist.good");
    std::filesystem::resize_file(data_.path() + "UserDefault.plist", 1 << 30);
    EXPECT_TRUE(UserDefault::getBool("sound", true));
    EXPECT_EQ(Logged("more than the"), 1) << "so it was not read";
    ASSERT_TRUE(UserDefault::setBool("sound", false));
    EXPECT_LT(std::filesystem::file_size(data_.path() + "UserDefault.plist"), 1000u);
}

TEST_F(FilesTest, TheUserDefaultsAreNeverNewerThanAGoodCopyBesideThem) {
    ASSERT_TRUE(UserDefault::setString("version", "1.1"));
    const std::string path = data_.path() + "UserDefault.plist";
    // Files may grow to the settings' size but not to their copy's, which is a line longer.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The texts for 1.1, 1.2 and 1.3 are equally long, so this one limit suits each version set
    // below.
    const rlimit tight{toPlist(ValueMap{{"version", "1.2"}}).size(), roomy.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // What a power cut just after the file took the newer settings would bring back.
    Value broughtBack;
    // Runs before each rename and notes what the good copy holds at the moment when the settings
    // themselves are about to be replaced. Other renames, and those without a copy, are passed
    // over.
    BeforeRename() = [&](const std::string&, const std::string& to) {
        if (to != path || !FileUtils::exists(path + ".good")) return;
        const auto copy = FileUtils::withoutCheck(*FileUtils::read(path + ".good"));
        broughtBack = copy ? parsePlist(*copy, path) : Value();
    };

    setrlimit(RLIMIT_FSIZE, &tight);
    // An old copy that cannot be renewed makes the setting fail, since a recovery would otherwise
    // bring back 1.1 after 1.2 had been stored.
    EXPECT_FALSE(UserDefault::setString("version", "1.2"));
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(broughtBack["version"].asString(), "1.1");
    EXPECT_EQ(UserDefault::getString("version"), "1.1");

    EXPECT_TRUE(UserDefault::setString("version", "1.2"));
    // The hook refers to this test's locals and must not outlive them.
    BeforeRename() = nullptr;
    // The copy already held 1.2 when the settings were replaced, so it is written first.
    EXPECT_EQ(broughtBack["version"].asString(), "1.2");
    EXPECT_EQ(UserDefault::getString("version"), "1.2");

    // Where no copy can be made at all, the settings are still kept.
    std::filesystem::remove(path + ".good");
    setrlimit(RLIMIT_FSIZE, &tight);
    std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_TRUE(UserDefault::setString("version", "1.3"));
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(UserDefault::getString("version"), "1.3");
}

TEST_F(FilesTest, AFlippedBitInTheUserDefaultsOrTheirCopyLosesNoSetting) {
    ASSERT_TRUE(UserDefault::setBool("sound", false));
    ASSERT_TRUE(UserDefault::setString("version", "1.1"));
    for (const std::string name : {"UserDefault.plist", "UserDefault.plist.good"}) {
        const std::string whole = *FileUtils::read(data_.path() + name);
        // Steps of 3 reach all eight bit positions within three bytes: 0, 3 and 6, then 1, 4 and
        // 7, then 2 and 5. That takes a third of the reads that trying every bit would.
        for (std::size_t bit = 0; bit < whole.size() * 8; bit += 3) {
            std::string damaged = whole;
            damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << bit % 8));
            data_.Write(name, damaged);
            ASSERT_FALSE(UserDefault::getBool("sound", true)) << name << " bit " << bit;
            ASSERT_EQ(UserDefault::getString("version"), "1.1") << name << " bit " << bit;
        }
        // Mends this file before the other is damaged, as recovery needs one of the two intact.
        data_.Write(name, whole);
    }
}

}  // namespace
}  // namespace umbrine
