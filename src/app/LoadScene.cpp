/*
 * Bridges two stages: it puts up a waiting screen, drops what the previous load brought in and the
 * next stage does not list, loads the new list one entry a frame, and gives way to the stage.
 * `init` turns the current list into the last one and reads a new one; `update`, scheduled once
 * the transition has ended, releases first and then walks the list with `loaded_` as its position.
 * Both lists are globals, so they outlive the scene and the next load can compare them.
 */
#include "app/LoadScene.h"

#include "account/SdkAgency.h"
#include "app/StageFactories.h"
#include "app/UiResources.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/Localisation.h"
#include "foundation/Strings.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/VisibleView.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

constexpr Vec2 kCaptionPosition{500.f, 43.f};
constexpr Vec2 kDogPosition{530.f, 95.f};
constexpr Vec2 kAnchorBottomRight{1.f, 0.f};
constexpr float kBarY = 57.f;
constexpr float kBarScaleY = 0.5f;
constexpr int kCaptionZ = 1;
constexpr int kDogZ = 1;
constexpr int kBarZ = 2;
constexpr const char* kBarFile = "UIScene/LoadingScene/progress_bar.png";
constexpr const char* kDogFile = "UIScene/LoadingScene/loadingAnimation.ExportJson";

std::string BackdropFile() { return fmt::format("UIScene/LoadingScene/scene_{}.png", g_nextStage); }

float VisibleWidth() { return VisibleView::getVisibleRect().size.width; }

}  // namespace

std::vector<std::string> g_CurStringVector;
std::vector<std::string> g_LastStringVector;

Scene* LoadScene::createScene() { return make<Scene>(create()); }

// The state left behind is kStage as well: this layer is destroyed after the stage has replaced
// it, and the default would then reset the stay state to kNone.
LoadScene::LoadScene() : MainLayer(CurrenStayState::kStage, CurrenStayState::kStage) {
    Controller::SetAsyAccountPlatform(0);
}

bool LoadScene::init() {
    ReleaseUnusedPictures();
    Audio3D::ClearAudio();
    MainLayer::init();
    AddPictures();
    AddRunningDog();
    addTouchListener({});

    // Must precede the reading of the lists, which appends: the exchange leaves the current list
    // empty, or the old stage's names would stay in it.
    g_LastStringVector = std::exchange(g_CurStringVector, {});
    LinkNextStateResourceNameToValueVector();
    return true;
}

void LoadScene::AddPictures() {
    bar_ = AddCentredPicture(*this, kBarFile, kBarZ);
    bar_->setAnchorPoint(kAnchorBottomRight);
    // Stretches the bar to the full width: a picture 512 wide on a view of 1024 gets scale 2. The
    // lower bound of 1 avoids a division by zero when the picture is missing and the sprite is
    // empty.
    bar_->setScale(VisibleWidth() / std::max(bar_->getContentSize().width, 1.f), kBarScaleY);
    // The anchor is the bottom right corner, so x is the bar's right edge: at 0 the bar lies
    // wholly to the left, and updateEnergyBar slides it in.
    bar_->setPosition(0.f, kBarY);

    AddCentredPicture(*this, BackdropFile());

    Sprite* caption = AddCentredPicture(*this, Localised("Loading.png"), kCaptionZ);
    caption->setAnchorPoint(kAnchorMiddleLeft);
    caption->setPosition(kCaptionPosition);
}

void LoadScene::AddRunningDog() {
    ArmatureDataManager::addFile(kDogFile);
    Armature* dog = Armature::create("loadingAnimation");
    if (!dog) return;
    dog->setAnchorPoint(kAnchorMiddle);
    dog->setPosition(kDogPosition);
    dog->animation().play("animation_dog", ArmatureAnimation::Loop::kForever);
    addChild(dog, kDogZ);
}

void LoadScene::LinkNextStateResourceNameToValueVector() {
    const std::string lists[] = {
        fmt::format("ResourseData/gameResourse_stage_{}.plist", g_nextStage),
        "ResourseData/gameResourse_common.plist",
    };
    for (const std::string& list : lists) {
        // A stage without a factory may lack its list and is passed over quietly. For a playable
        // stage the list is read regardless, so a missing file gets as far as readPlist.
        if (!FindStageFactory(g_nextStage) && !FileUtils::exists(list)) continue;
        const Value names = readPlist(list);
        for (const Value& name : names.asVector()) g_CurStringVector.push_back(name.asString());
    }
}

void LoadScene::Load(const std::string& name) {
    log::info("LoadScene::update,loading resource: {}", name);
    // A name without an extension, such as "sound/Shp01", is a sound that GetFullAudioName
    // completes; an mp3 is taken as written. An entry of another kind is logged and otherwise
    // ignored.
    const std::string extension = getPostFix(name);
    if (extension == "png") {
        if (Texture* texture = TextureCache::getInstance()->add(name)) texture->upload();
    } else if (extension == "plist") {
        SpriteFrameCache::getInstance()->addAtlas(name);
    } else if (extension == "ExportJson") {
        ArmatureDataManager::addFile(name);
    } else if (extension.empty()) {
        log::info("LoadScene::update,loading audio resource: {}", Audio3D::GetFullAudioName(name));
        Audio3D::preload(Audio3D::GetFullAudioName(name));
    } else if (extension == "mp3") {
        Audio3D::preload(name);
    }
}

// Builds the names again from g_nextStage, so it has to be called before that number changes, or
// the backdrop's name no longer matches the one that was loaded.
void LoadScene::ReleaseOwnPictures() {
    const std::string files[] = {
        BackdropFile(),
        "UIScene/LoadingScene/loadingAnimation0.png",
        Localised("Loading.png"),
        Localised("LoginLayerAtlas.png"),
        kBarFile,
        fmt::format("UIScene/LoadingTips/UFts{:03}.png", g_nextStage),
        kDogFile,
    };
    for (const std::string& file : files) ReleasePictureFile(file);
}

void LoadScene::onEnter() {
    AudioEngine::stopAll();
    MainLayer::onEnter();
    SdkAgency::GetInstance()->ShowSplashAd(true);
}

void LoadScene::onEnterTransitionDidFinish() {
    MainLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
    TextureCache::getInstance()->remove("UIScene/Bubble/backB.png");
    Audio3D::uncache("sound/Mbjyy01");
}

void LoadScene::update(float) {
    // The exchange makes the release run once, in the first update. With three entries, updates 1
    // to 3 load one each, the bar standing at a third of the width after the first, and update 4
    // enters the stage.
    if (!std::exchange(released_, true)) ReleaseLastResources();
    if (loaded_ < g_CurStringVector.size()) {
        Load(g_CurStringVector[loaded_++]);
    } else {
        EnterStage();
    }
    updateEnergyBar();
}

void LoadScene::ReleaseLastResources() {
    ReleaseUnusedPictures();  // again: in `init`, the last scene still held its own
    for (const std::string& name : g_LastStringVector) {
        log::info("LoadScene::update,release resource: {}", name);
        // A name on both lists stays loaded, as the entries of the common list do from one stage
        // to the next.
        if (IsContianString(g_CurStringVector, name)) continue;
        const std::string extension = getPostFix(name);
        if (extension.empty() || extension == "mp3") {
            Audio3D::uncache(name);
        } else {
            ReleasePictureFile(name);
        }
    }
}

void LoadScene::EnterStage() {
    // Comes first so that no later frame enters the stage a second time.
    unscheduleUpdate();
    // The menus' atlases were not on show during the load, so ReleaseUnusedPictures may have
    // dropped them.
    ReloadUIResource();
    if (g_nextStage < kFirstStage || g_nextStage > kLastStage) return;

    const SceneFactory createStage = FindStageFactory(g_nextStage);
    // Null either because the stage has no factory or because its factory gave no scene; both lead
    // home.
    Scene* next = createStage ? createStage() : nullptr;
    if (!next) {
        log::warn("LoadScene::update,stage {} cannot be played; going home", g_nextStage);
        next = HomeScene::createScene();
    }
    Director::getInstance()->replaceScene(next);
}

void LoadScene::updateEnergyBar() {
    const std::size_t total = g_CurStringVector.size();
    // An empty list counts as done, which also keeps the division from having a zero divisor.
    const float share = loaded_ < total ? static_cast<float>(loaded_) / total : 1.f;
    bar_->setPosition(share * VisibleWidth(), kBarY);
}

}  // namespace umbrine
