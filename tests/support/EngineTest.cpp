/*
 * Sets up the engine's shared state before each test, steps its frames and clears that state
 * afterwards. The constructor points files at the baked resources and the test's own folder, and
 * everything that moves goes through Step, so time passes only as a test asks.
 */
#include "support/EngineTest.h"

#include <cstdio>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SpriteFrame.h"
#include "support/Finger.h"

namespace umbrine {

namespace {}

EngineTest::EngineTest() {
    // The sink captures this, so the destructor must put the previous one back before log_ is
    // gone.
    previousSink_ = log::setSink([this](log::Priority priority, auto tag, std::string_view text) {
        log_.emplace_back(text);
        if (priority >= log::Priority::kWarning)
            std::puts(fmt::format("{}: {}", tag, text).c_str());
    });
    FileUtils::reset();
    FileUtils::setResourceRoot(ResourceDir());
    FileUtils::setWritablePath(data_.path());
    FileUtils::addSearchPath(data_.path(), true);
    random::seed(1);
    director().setView({"test", Director::kDefaultSize});
}

EngineTest::~EngineTest() {
    // Queued work runs while the director and the caches it may use are still there.
    runQueuedWork();
    director().reset();
    HttpClient::reset();
    AudioEngine::reset();
    ArmatureDataManager::reset();
    SpriteFrameCache::getInstance()->removeAll();
    TextureCache::getInstance()->removeAll();
    log::setSink(previousSink_);
}

Scene* EngineTest::Run(Node* content) {
    // A null content also gives a null scene here, and ends up as an empty one below.
    auto* scene = dynamic_cast<Scene*>(content);
    if (!scene) scene = content ? make<Scene>(content) : make<Scene>();
    director().replaceScene(scene);
    Step();
    return director().getRunningScene();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) director().step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds to the nearest frame, because cutting off the fraction could lose a frame when the
    // division falls just short.
    Step(static_cast<int>(std::lround(seconds / director().getAnimationInterval())));
}

void EngineTest::Tap(Vec2 screen) { Drag(screen, screen, 0); }

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    DragFinger(from, to, frames, [] { Step(); });
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        log_, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace umbrine
