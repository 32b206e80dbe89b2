/*
 * Brings the game up, suspends and resumes it, and starts and stops the background writing of
 * saves. Launch claims the writable folder before it touches a save, then sets up the view, the
 * language and the saved data, and gives the screen to the splash scene. Going to the background
 * flushes waiting saves and quiets the sound; coming back restarts the animation and the paused
 * audio.
 */
#include "app/GameApplication.h"

#include <utility>

#include "account/Prompts.h"
#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "app/SplashLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "foundation/Localisation.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/ui/VisibleView.h"
#include "ui/settings/SettingLayer.h"

namespace umbrine {
namespace {

constexpr float kFrameSeconds = 1.f / 30;

constexpr const char* kHeldSounds[] = {
    "sound/Sntjb01",  "sound/Sntjb01", "sound/Sntjb01", "sound/Shp01",
    "sound/1Sstmc03", "sound/4Stmt01", "sound/1Std01",
};

}  // namespace

// The object is a static, so this runs while statics are destroyed, and also when onLaunch gave up
// before switching the write-behind on.
GameApplication::~GameApplication() { SaveFile::WriteBehind(false); }

SurfaceFormat GameApplication::getSurfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    // Two games that wrote one folder would each undo what the other saved.
    if (!FileUtils::claimWritablePath()) {
        log::error("GameApplication::onLaunch, another copy of the game is using {}",
                   FileUtils::writablePath());
        return false;
    }
    // Waits for the claim above: before it, the drafts could belong to another running copy.
    FileUtils::removeDrafts(FileUtils::writablePath());
    SaveFile::WriteBehind(true);
    SaveFile::SetFailureNotice([](const std::string& path) {
        log::error("GameApplication, the player is told that {} is not saved", path);
        // The files that fail together, as the tables of one account do, share one prompt.
        static bool told = false;
        // Three failures before the main thread runs the prompt give one prompt; a failure after
        // that gives a new one.
        if (std::exchange(told, true)) return;
        runOnMainThread([] {
            told = false;
            SdkAgency::GetInstance()->SendPromptMessageToJava(prompt::kNotSaved);
        });
    });

    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View("umbrine", kDesignSize));
    AddingSpecialAudio();
    Controller::SetPassFrontEnterHome(false);
    director->setAnimationInterval(kFrameSeconds);
    director->getView()->setDesignResolution(kDesignSize);
    g_VisibleSize = director->getVisibleSize();

    FileUtils::addSearchPath(FileUtils::writablePath());
    SettingLayer::LoadSoundToggle();
    LinkSwitchData();
    Controller::SetCurrentLanguage(GetCurLuageKind());
    LoadAllData();

    director->runWithScene(SplashLayer::createScene());
    return true;
}

void GameApplication::onEnterBackground() {
    SaveFile::Flush();  // a game in the background may be ended without a word
    Director::getInstance()->stopAnimation();
    // Held sounds are stopped, not paused, so resumeAll does not take them up again.
    Audio3D::StopHSAudios();
    AudioEngine::pauseAll();
}

void GameApplication::onEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioEngine::resumeAll();
}

void GameApplication::AddingSpecialAudio() {
    for (const char* name : kHeldSounds) Audio3D::AddingHSAudio(name);
}

// A static local, so a second call makes no second object.
void StartApplication() { static GameApplication application; }

}  // namespace umbrine
