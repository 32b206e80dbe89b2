/*
 * Loads the game's data on top of the fresh engine and, after each test, puts the game's globals
 * and singletons back. They outlive the fixture, so a value left behind would leak into the next
 * test.
 */
#include "support/GameTest.h"

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "app/LaunchLayer.h"
#include "app/LoadScene.h"
#include "foundation/Localisation.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/SaveData.h"
#include "ui/hud/GameLayer.h"
#include "ui/map/MapLayer.h"
#include "ui/settings/SettingLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {

GameTest::GameTest() {
    LinkSwitchData();
    Controller::SetCurrentLanguage(kEnglish);
    LoadAllData();
}

GameTest::~GameTest() {
    director().reset();  // first, because scenes write the state below as they go
    GameLayer::destroyInstance();
    MapLayer::destroyInstance();
    g_curSmallMapIndex = 0;
    SdkAgency::GetInstance()->Reset();
    Audio3D::Reset();
    SettingLayer::SetSoundToggle(true);
    Loginlayer::updateGameState(false);
    Controller::Reset();
    // Drops the loaded tables, so that the next test's LoadAllData starts from its own empty
    // folder.
    ClearLoadedData();
    g_CurStringVector.clear();
    g_isFirst = true;
}

}  // namespace umbrine
