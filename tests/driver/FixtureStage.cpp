/*
 * Makes a map from outside the chapters playable by passing it off as the first stage. The
 * constructor links the map's files into a temporary folder under the first stage's names, puts
 * that folder ahead of the normal search path and loads the map's resources. CreateScene then
 * builds the first stage, whose map names now lead to the links. The object owns the folder, so it
 * has to outlive the loading of maps.
 */
#include "driver/FixtureStage.h"

#include <fmt/core.h>

#include <filesystem>

#include "app/Controller.h"
#include "app/LoadScene.h"
#include "app/UiResources.h"
#include "driver/Script.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "support/StageTest.h"

namespace umbrine::driver {

namespace fs = std::filesystem;

FixtureStage::FixtureStage(int number) : number_(number) {
    if (!FileUtils::exists(fmt::format("scene/middlescene/{}M01.tmx", number))) {
        throw Failure(fmt::format("there is no stage {}", number));
    }
    LinkMapsOf("scene/middlescene");
    LinkMapsOf("scene/background");
    // The folder goes to the front so that its links win over the real first stage's maps of the
    // same name.
    FileUtils::addSearchPath(maps_.path(), /*front=*/true);
    LoadResources();
}

// The maps get chapter 1's names; their tile pictures keep their own, beside them.
void FixtureStage::LinkMapsOf(const std::string& folder) const {
    const fs::path source = fs::path(ResourceDir()) / folder;
    const fs::path target = fs::path(maps_.path()) / folder;
    if (!fs::exists(source)) return;
    fs::create_directories(target);
    const std::string prefix = std::to_string(number_);
    for (const fs::path& file : fs::directory_iterator(source)) {
        std::string name = file.filename();
        if (!name.starts_with(prefix)) continue;
        // With number 20, and kFirstStage taken as 1, "20M01.tmx" is linked as "1M01.tmx", while
        // "20M01.png" keeps its name.
        if (file.extension() == ".tmx") name.replace(0, prefix.size(), std::to_string(kFirstStage));
        fs::create_symlink(file, target / name);
    }
}

// The resource list goes by the map's own number, not the borrowed one.
void FixtureStage::LoadResources() const {
    for (const std::string& list : {fmt::format("stage_{}", number_), std::string("common")}) {
        const Value names = readPlist(fmt::format("ResourseData/gameResourse_{}.plist", list));
        for (const Value& name : names.asVector()) LoadScene::Load(name.asString());
    }
    ReloadUIResource();
}

Scene* FixtureStage::CreateScene(int checkpoint) const {
    Controller::SelectGame(kFirstStage, checkpoint);
    return make<Scene>(make<TestStage>(StageSetup{.stage = kFirstStage, .dog = true}));
}

}  // namespace umbrine::driver
