/*
 * Feeds damaged save files, tables, graphics files and a server reply to the game and keeps it
 * running on whatever it made of them. Most tests expect no particular result: a case passes if
 * its process neither crashes nor hangs, which ForEachMutation watches over. Damaged copies are
 * written to the data_ folder, where they take the place of the resources. The cases run in child
 * processes that share this folder but not their memory, so each case writes its files anew and
 * clears the caches that matter to it.
 */
#include <filesystem>
#include <limits>

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "app/LoadScene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/files/UserDefault.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Capture.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/LayoutFile.h"
#include "foundation/Localisation.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveFiles.h"
#include "robustness/DamagedInputTest.h"
#include "scene/StageAchievements.h"
#include "ui/bag/Baglayer.h"
#include "ui/chapters/Bubblelayer.h"
#include "ui/hud/NewItemCounts.h"
#include "ui/map/LoginMapLayer.h"
#include "ui/map/MapLayer.h"
#include "ui/map/RoomList.h"
#include "ui/notes/NotesLayer.h"
#include "ui/settings/SettingLayer.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;

class DamagedFilesTest : public DamagedInputTest {
protected:
    /// Hides a resource behind damaged copies, and shows whatever `load` makes of each.
    void ShowEachMutation(const std::string& name, const std::function<Node*()>& load) {
        // Shadow gives the undamaged text and also prepares the folder that the copies are written
        // to.
        ForEachMutation(Shadow(name), [&](const std::string& text, int) {
            data_.Write(name, text);
            Run(load());
            // The steps, the tap and the capture make the node update, answer a touch and be
            // drawn, since damage may only tell in one of these.
            Step(3);
            Tap({510, 286});
            captureFrame();
        });
    }
};

/// A save file or a table, which is loaded, added to and shown in the menus.
class DamagedTableTest : public DamagedInputTest,
                         public ::testing::WithParamInterface<std::string> {
protected:
    // Does everything that leaves a file in data_, because ReadSaves can only find saves that
    // exist. A name added to the list of DamagedSaveTest needs a step here that writes its file.
    DamagedTableTest() {
        Start();
        Gain();
        WriteSwitchLanguageDataToFile();
        UserDefault::setBool("sound", true);
        RoomList{.version = 1, .rooms = {{1, true}, {2, false}}}.Write(1);
        OpenMenus();
    }

    // Runs in the constructor to fill the saves and again in each case, where it adds to whatever
    // was loaded from the damaged file.
    static void Gain() {
        GiveTreasures({9, 10});
        WriteNewTreasureDatatoFile();
        GiveAchievement(5);
        // A damaged script table may lack page 1, and then no page is given.
        if (g_ScriptData.Find(1)) GivePages({1}, /*isNew=*/true);
        NewItemCounts::AddOne(&NewItemCounts::treasures);
    }

    static void OpenMenus() {
        Open<Baglayer>();
        Open<NotesLayer>();
        Open<LoginMapLayer>();
        Open<Bubblelayer>();
        Open<SettingLayer>();
    }

    template <class Panel>
    static void Open() {
        Run(Panel::Create([] {}, true));
        StepSeconds(1.f);
        TapBesideThePanel();
    }

    // Returns the regular files directly in data_, by bare name. Links are passed over, as they
    // are pictures that Shadow put there and not saves.
    std::map<std::string, std::string> ReadSaves() const {
        std::map<std::string, std::string> saves;
        for (const auto& file : fs::directory_iterator(data_.path())) {
            if (file.is_symlink() || !file.is_regular_file()) continue;
            saves[file.path().filename()] = *FileUtils::read(file.path());
        }
        return saves;
    }

    /// Every other case damages the good copy as well, so that the damaged file itself is read.
    void UseEachMutation(const std::string& content,
                         const std::map<std::string, std::string>& whole) {
        ForEachMutation(content, [&](const std::string& text, int seed) {
            // Files outlive the child process that wrote them, so what the last case left behind
            // is removed first.
            for (const auto& [name, _] : ReadSaves()) fs::remove(data_.path() + name);
            // For DamagedDefaultsTest this is empty, so the damaged table is the only file written
            // and there are no saves beside it.
            std::map<std::string, std::string> saves = whole;
            saves[GetParam()] = text;
            // Seeds follow one another, so odd and even cases alternate. With an even seed the
            // .good copy stays as it was, and the game can fall back on it.
            if (seed % 2 == 1 && whole.contains(GetParam())) saves[GetParam() + ".good"] = text;
            for (const auto& [name, saved] : saves) data_.Write(name, saved);
            LinkSwitchData();
            LoadAllData();
            // The stage number comes from the data just loaded and may itself be damaged.
            GetArchivePointByStage(GetAdditionalData(Additional::kLastStage).asInt());
            Gain();
            // The level may fail to start on damaged data. The map and the boy are then left out,
            // but the menus are still opened.
            if (Start()) {
                MapLayer::getInstance()->showSmallMap();
                boy().Dead(RoleDeadReason::kDeathArea, /*force=*/true);
                StepSeconds(1.f);
            }
            OpenMenus();
        });
    }
};

// The two classes add nothing; they exist because the lists of values below are bound to a class
// each.
class DamagedSaveTest : public DamagedTableTest {};
class DamagedDefaultsTest : public DamagedTableTest {};

TEST_P(DamagedSaveTest, IsReadOrSetAside) {
    const auto saves = ReadSaves();
    // Without this check, a file that is no longer written would end in an exception from at()
    // instead of a clear failure.
    ASSERT_TRUE(saves.contains(GetParam()));
    UseEachMutation(saves.at(GetParam()), saves);
}

TEST_P(DamagedDefaultsTest, AreReadOrRefused) { UseEachMutation(Shadow(GetParam()), {}); }

INSTANTIATE_TEST_SUITE_P(File, DamagedSaveTest,
                         ::testing::Values(save_file::kGameData, save_file::kTreasureVersion,
                                           save_file::kTreasures, save_file::kHints,
                                           save_file::kDiaryPages, save_file::kAchievements,
                                           save_file::kAdditional, save_file::kNotesPosition,
                                           save_file::kNewItemCounts, save_file::kSecretRoomCount,
                                           save_file::SmallMap(1), "UserDefault.plist",
                                           "SwitchLanguageModeConfig_real.plist",
                                           "0treasure_nameAndDescription_realRead.json"));

INSTANTIATE_TEST_SUITE_P(File, DamagedDefaultsTest,
                         ::testing::Values("SwitchLanguageModeConfig.plist",
                                           "myAdditionalData.plist", "myScriptData.plist",
                                           "treasure_data.json", "international/BubbleData.plist",
                                           "international/myAchievementData.plist",
                                           "international/0/UIText.plist",
                                           "international/0/mySmallMapDataForText.plist",
                                           "international/0/treasure_nameAndDescription.json"));

// Each count is stored at the largest int, loaded back and then raised by one through the game's
// own functions. Signed overflow is undefined in C++ and usually turns negative, so a count that
// is still above zero has stopped at the limit.
TEST_F(DamagedFilesTest, CountsAtTheLimitDoNotWrapRound) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    g_deadCount = kLimit;
    writeDataToFile();
    AlterAdditionalData(Additional::kRunDeaths, kLimit);
    SaveFile::OfAccount(save_file::kNewItemCounts)
        .Write(ValueMap{{"newbagCount", ValueVector{kLimit, kLimit}}});
    LoadAllData();

    StageAchievements::AddDeadTimes();
    StageAchievements::processDeadType(RoleDeadType{});
    EXPECT_GT(g_deadCount, 0);
    EXPECT_GT(GetAdditionalData(Additional::kRunDeaths).asInt(), 0);
    EXPECT_GT(NewItemCounts::AddOne(&NewItemCounts::treasures).treasures, 0);
}

TEST_F(DamagedFilesTest, Atlases) {
    ShowEachMutation("effects/lamps.plist", [] {
        // A child inherits the parent's cache and runs many cases in turn, so without this a frame
        // from an earlier, better copy could be shown.
        SpriteFrameCache::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->addAtlas("effects/lamps.plist");
        return Sprite::createWithSpriteFrameName("Glight.png");
    });
}

TEST_F(DamagedFilesTest, Particles) {
    ShowEachMutation("bz01.plist", [] { return ParticleSystem::create("bz01.plist"); });
}

TEST_F(DamagedFilesTest, Armatures) {
    // The index moves on with each armature created, so the cases take turns with animations 0 to
    // 3; the fifth gets 4 % 4 = 0. It lives in the child's memory and starts from 0 again in a new
    // child.
    ShowEachMutation("effects/effect1.ExportJson", [index = 0]() mutable {
        ArmatureDataManager::reset();
        ArmatureDataManager::addFile("effects/effect1.ExportJson");
        Armature* armature = Armature::create("effect1");
        if (armature) armature->animation().playIndex(index++ % 4);
        return armature;
    });
}

TEST_F(DamagedFilesTest, TheBoysAndTheDogsArmatures) {
    const Value common = readPlist("ResourseData/gameResourse_common.plist");
    map_.Add("dog", "area", {100, kFloorY - 10, 1900, 200}, {{"type", "all"}});
    for (const char* name : {"role/newRole3.ExportJson", "role/GG.ExportJson"}) {
        const std::string whole = Shadow(name);
        for (const char* atlas : {"role/newRole30.plist", "role/GG0.plist"}) {
            // On the second round the links already exist. The error is taken here and ignored,
            // where the other form of create_symlink would throw.
            std::error_code isThere;  // the atlases that the file names from its own folder
            fs::create_symlink(ResourceDir() + atlas, data_.path() + atlas, isThere);
        }
        ForEachMutation(whole, [&](const std::string& text, int) {
            data_.Write(name, text);
            ArmatureDataManager::reset();
            // The reset has dropped all armatures, so the whole common list is loaded again, with
            // the damaged copy among it.
            for (const Value& file : common.asVector()) LoadScene::Load(file.asString());
            if (!Start({.dog = true})) return;
            Hold(PadKey::kRight);
            Step(45);
            Release(PadKey::kRight);
            boy().Dead(RoleDeadReason::kDeathArea, /*force=*/true);
            StepSeconds(5.f);
        });
        // Puts the undamaged text back, so that the second round damages only its own file and not
        // both.
        data_.Write(name, whole);
    }
}

TEST_F(DamagedFilesTest, Layouts) {
    ShowEachMutation("ui/uifornotice.ExportJson",
                     [] { return loadLayout("ui/uifornotice.ExportJson"); });
}

TEST_F(DamagedFilesTest, TileLayers) {
    const char* name = "scene/background/99B02.tmx";
    ShowEachMutation(name, [=] { return TileMap::create(name); });
}

// The reply is handed straight to the handler as a successful response, so no request is sent.
TEST_F(DamagedFilesTest, TheServersReply) {
    ForEachMutation("12^A notice*in three*lines", [](const std::string& reply, int) {
        SdkAgency::GetInstance()->HttpResponse(toskel_agency::Http_Response_State::kSucceeded, {},
                                               reply, "RequestGameDatasFromServerTag");
    });
}

}  // namespace
}  // namespace umbrine
