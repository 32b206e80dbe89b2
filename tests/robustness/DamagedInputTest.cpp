// Whatever is done to a file or a reply, the game logs it and goes on. These tests fail by
// crashing or hanging, and find the most under the sanitizers.

#include <filesystem>
#include <fstream>

#include "account/SdkAgency.h"
#include "engine/armature/Armature.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Capture.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/LayoutFile.h"
#include "foundation/Localisation.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Treasures.h"
#include "robustness/Mutator.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;

class DamagedInputTest : public StageTest {
protected:
    DamagedInputTest() {
        log::setSink([](auto...) {});
    }

    /// Calls `use` once for each damaged copy of the text.
    static void ForEachMutation(const std::string& text, std::function<void(std::string)> use) {
        ASSERT_FALSE(text.empty());
        for (int seed = 0; seed < Mutator::Cases(); ++seed) {
            SCOPED_TRACE(seed);
            use(Mutator(seed).Mutate(text));
        }
    }

    /// Hides a resource behind damaged copies, and shows whatever `load` makes of each.
    void ShowEachMutation(const std::string& name, const std::function<Node*()>& load) {
        const fs::path original = ResourceDir() + name;
        const fs::path folder = fs::path(data_.path() + name).parent_path();
        fs::create_directories(folder);
        for (const auto& neighbour : fs::directory_iterator(original.parent_path())) {
            if (neighbour == original || neighbour.is_directory()) continue;
            fs::create_symlink(neighbour, folder / neighbour.path().filename());
        }
        ForEachMutation(FileUtils::read(original).value_or(""), [&](const std::string& text) {
            data_.Write(name, text);
            Run(load());
            Step(3);
            Tap({510, 286});
            captureFrame();
        });
    }
};

TEST_F(DamagedInputTest, Saves) {
    WriterTreasureIsGetTureByID(9);
    WriteNewTreasureDatatoFile();
    WriteSwitchLanguageDataToFile();
    std::map<std::string, std::string> saves;
    for (const auto& file : fs::directory_iterator(data_.path())) {
        if (file.is_regular_file()) saves[file.path().filename()] = *FileUtils::read(file.path());
    }
    ASSERT_GE(saves.size(), 8);
    for (const auto& [name, content] : saves) {
        ForEachMutation(content, [&](const std::string& text) {
            data_.Write(name, text);
            LinkSwitchData();
            LoadAllData();
            ReSortTreasureList();
            WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId{5});
            GetArchivePointByStage(GetAdditionalData(Additional::kLastStage).asInt());
            fs::remove(data_.path() + name + ".damaged");
        });
        data_.Write(name, content);
    }
}

TEST_F(DamagedInputTest, Atlases) {
    ShowEachMutation("effects/lamps.plist", [] {
        SpriteFrameCache::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->addAtlas("effects/lamps.plist");
        return Sprite::createWithSpriteFrameName("Glight.png");
    });
}

TEST_F(DamagedInputTest, Particles) {
    ShowEachMutation("bz01.plist", [] { return ParticleSystem::create("bz01.plist"); });
}

TEST_F(DamagedInputTest, Armatures) {
    ShowEachMutation("effects/effect1.ExportJson", [index = 0]() mutable {
        ArmatureDataManager::reset();
        ArmatureDataManager::addFile("effects/effect1.ExportJson");
        Armature* armature = Armature::create("effect1");
        if (armature) armature->animation().playIndex(index++ % 4);
        return armature;
    });
}

TEST_F(DamagedInputTest, Layouts) {
    ShowEachMutation("ui/uifornotice.ExportJson",
                     [] { return loadLayout("ui/uifornotice.ExportJson"); });
}

TEST_F(DamagedInputTest, TileLayers) {
    const char* name = "scene/background/99B02.tmx";
    ShowEachMutation(name, [=] { return TileMap::create(name); });
}

TEST_F(DamagedInputTest, TheServersReply) {
    ForEachMutation("12^A notice*in three*lines", [](const std::string& reply) {
        SdkAgency::GetInstance()->HttpResponse(toskel_agency::Http_Response_State::kSucceeded, {},
                                               reply, "RequestGameDatasFromServerTag");
    });
}

}  // namespace
}  // namespace umbrine
