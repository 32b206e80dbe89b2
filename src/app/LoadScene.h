#pragma once

#include <string>
#include <vector>

#include "app/MainLayer.h"

namespace umbrine {

/// The resources of the latest load, and of the one before it.
extern std::vector<std::string> g_CurStringVector;
extern std::vector<std::string> g_LastStringVector;

/// Releases what the last stage alone needed, loads the resources of g_nextStage at one a frame,
/// and then gives way to that stage's scene.
class LoadScene : public MainLayer {
public:
    static Scene* createScene();
    static LoadScene* create() { return make<LoadScene>(); }

    /// Loads one entry of a resource list, told by its extension.
    static void Load(const std::string& name);
    /// Unloads what this scene showed. The stage calls it once it has taken over the screen.
    static void ReleaseOwnPictures();

    LoadScene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    void AddPictures();
    void AddRunningDog();
    static void LinkNextStateResourceNameToValueVector();
    static void ReleaseLastResources();
    void EnterStage();
    void updateEnergyBar();

    Node* bar_ = nullptr;
    std::size_t loaded_ = 0;
    bool released_ = false;
};

}  // namespace umbrine
