#pragma once

#include "engine/scene/Scene.h"
#include "foundation/MessageDispatchManager.h"

namespace umbrine {

/// The layer of the home scene. It hosts the title menu, plays its music and hears the back key.
class HomeScene : public Layer {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static HomeScene* create() { return make<HomeScene>(); }

    HomeScene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onExit() override;

private:
    static void LoadUiResource();
    static void UnloadUiResource();
    void ListenForSharing();
    static void ShareSuccessed();

    void Initialization();
    void CreateOldModule();
    void onKeyPressed(KeyCode key);

    bool entered_ = false;
    MessageListeners messages_;
};

}  // namespace umbrine
