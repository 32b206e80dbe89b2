/*
 * Checks that saves are written in posting order on a thread of their own, and that their outcomes
 * come back through a callback. The first two tests drive a SaveWriter directly, with a lambda in
 * place of the disk. The WritingBehindTest fixture goes through SaveFile with writing behind
 * switched on and looks at real files. Either way, what the writer's thread has done is checked
 * only after something has waited for it.
 */
#include "foundation/save/SaveWriter.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "engine/files/FileUtils.h"
#include "foundation/save/SaveFiles.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

TEST(SaveWriterTest, SavesGoDownInTurnOffTheCallersThreadAndFlushTellsHowTheyWent) {
    // Each write waits for this promise, so nothing can finish before the test has looked at what
    // is waiting.
    std::promise<void> diskFree;
    std::shared_future<void> free = diskFree.get_future().share();
    std::vector<std::string> put;  // touched by the writer's thread alone until the flush
    std::thread::id writerThread;
    std::vector<std::pair<std::string, bool>> told;
    SaveWriter writer(
        [&](const std::string& path, std::string_view text) {
            writerThread = std::this_thread::get_id();
            free.wait();
            put.push_back(path + ":" + std::string(text));
            // Only the save to "b" reports failure, which gives the outcomes below one false
            // between two trues.
            return path != "b";
        },
        [&](const std::string& path, bool written) { told.emplace_back(path, written); });

    writer.Post("a", "1");
    writer.Post("b", "x");
    writer.Post("a", "2");
    EXPECT_EQ(writer.Waiting("a"), "2") << "the last one, while the disk is busy";
    EXPECT_EQ(writer.Waiting("b"), "x");
    EXPECT_EQ(writer.Waiting("c"), std::nullopt);
    EXPECT_TRUE(told.empty());
    // This has to come before Flush, which waits for writes that are themselves waiting on the
    // promise.
    diskFree.set_value();
    writer.Flush();

    // Both saves to "a" go down: a later post to the same path does not replace an earlier one.
    EXPECT_THAT(put, ElementsAre("a:1", "b:x", "a:2"));
    EXPECT_THAT(told, ElementsAre(Pair("a", true), Pair("b", false), Pair("a", true)));
    EXPECT_EQ(writer.Waiting("a"), std::nullopt);
    EXPECT_NE(writerThread, std::this_thread::get_id());
    writer.Flush();
    EXPECT_EQ(told.size(), 3u) << "each outcome is told once";
}

TEST(SaveWriterTest, WhatIsStillWaitingIsPutDownBeforeTheWriterGoes) {
    // Declared outside the block because the writer's thread still appends to it while the writer
    // is being destroyed.
    std::vector<std::string> put;
    {
        SaveWriter writer(
            [&](const std::string& path, std::string_view) {
                // Three writes take at least 15 ms, far longer than posting them, so some are
                // still queued when the block ends.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                put.push_back(path);
                return true;
            },
            [](const std::string&, bool) {});
        for (const char* path : {"a", "b", "c"}) writer.Post(path, "");
    }
    EXPECT_THAT(put, ElementsAre("a", "b", "c"));
}

class WritingBehindTest : public EngineTest {
protected:
    WritingBehindTest() {
        FileUtils::setWritablePath(data_.path());
        SaveFile::SetFailureNotice([this](const std::string& path) { told_.push_back(path); });
        SaveFile::WriteBehind(true);
    }
    ~WritingBehindTest() override {
        // The notice captures this fixture and SaveFile keeps it statically, so both settings are
        // undone before told_ goes.
        SaveFile::WriteBehind(false);
        SaveFile::SetFailureNotice({});
    }

    // Returns the "n" entry, by Peek if onDisk is set and by Read otherwise. The result stays
    // empty if the reader is not called.
    static std::string Saved(const SaveFile& file, bool onDisk = false) {
        std::string saved;
        const auto reader = [&](const Value& content) {
            saved = valueAt(content.asMap(), "n").asString();
            return true;
        };
        onDisk ? file.Peek(reader) : file.Read(reader);
        return saved;
    }

    std::vector<std::string> told_;
};

TEST_F(WritingBehindTest, AReadFindsTheLastWriteAndARemovalIsNotUndoneByOne) {
    const SaveFile file = SaveFile::Shared("counts.plist");
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(file.Write(ValueMap{{"n", std::to_string(n)}}));
    EXPECT_EQ(Saved(file), "20");
    EXPECT_EQ(Saved(file, /*onDisk=*/true), "20");
    // No Flush stands between this write and the Peek, which must still find 21 and not the
    // earlier 20.
    file.Write(ValueMap{{"n", "21"}});
    EXPECT_EQ(Saved(file, /*onDisk=*/true), "21");

    // The removal follows at once, while this write may still be waiting; the Flush then gives it
    // every chance to bring the file back.
    file.Write(ValueMap{{"n", "21"}});
    EXPECT_TRUE(file.Remove());
    SaveFile::Flush();
    EXPECT_FALSE(fs::exists(file.path()));
    EXPECT_FALSE(fs::exists(file.copyPath()));
}

TEST_F(WritingBehindTest, AFailedWriteIsToldOnTheMainThreadOnceUntilItIsWrittenAgain) {
    const SaveFile file = SaveFile::Shared("counts.plist");
    // A file inside counts.plist makes that path a folder, so writing the save there fails.
    data_.Write("counts.plist/blocked", "a folder where the file should go");

    EXPECT_TRUE(file.Write(ValueMap{{"n", "1"}})) << "taken, to be written behind";
    file.Write(ValueMap{{"n", "2"}});
    SaveFile::Flush();
    // Two failed writes in a row give a single notice.
    EXPECT_THAT(told_, ElementsAre(file.path()));

    fs::remove_all(file.path());
    // This write succeeds and adds no notice, but it makes the next failure count as new.
    file.Write(ValueMap{{"n", "3"}});
    SaveFile::Flush();
    EXPECT_EQ(told_.size(), 1u);

    fs::remove(file.path());
    fs::create_directories(file.path());
    file.Write(ValueMap{{"n", "4"}});
    // Without a Flush the notice has to arrive through the frames. The sleep gives the writer's
    // thread time, and the loop ends at the second notice or after 1000 frames.
    for (int frame = 0; frame < 1000 && told_.size() < 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(told_.size(), 2u) << "told in a frame, unasked, once it had been written since";
    fs::remove_all(file.path());
    EXPECT_EQ(Saved(file), "4") << "from the copy, which went down first";
}

}  // namespace
}  // namespace umbrine
