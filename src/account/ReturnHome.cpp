#include "account/ReturnHome.h"

#include "engine/scene/Director.h"
#include "foundation/audio/Audio3D.h"
#include "ui/title/HomeScene.h"

namespace umbrine {

void ReturnHome() {
    Audio3D::ClearAudio();  // stops every sound of the engine too
    Director::getInstance()->replaceScene(HomeScene::createScene());
}

}  // namespace umbrine
