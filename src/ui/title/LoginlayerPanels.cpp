/*
 * Answers the title's buttons by opening panels over it, and closes some of them again. The notes,
 * map and settings become children of the title itself, while the bag and the Bubblelayer are
 * added to the title's parent, beside it. ClosePanels therefore has to look in both places, and it
 * finds the panels by the names they were added under.
 */
#include "engine/scene/Director.h"
#include "ui/MenuSounds.h"
#include "ui/bag/Baglayer.h"
#include "ui/chapters/Bubblelayer.h"
#include "ui/map/LoginMapLayer.h"
#include "ui/notes/NotesLayer.h"
#include "ui/settings/SettingLayer.h"
#include "ui/title/Loginlayer.h"
#include "ui/title/SwitchLanguageScene.h"

namespace umbrine {
namespace {

constexpr const char* kBagName = "Baglayer_Child_Layer";
constexpr const char* kNotesName = "NotesLayer_Child_Layer";

constexpr int kPanelZ = 50;
/// For the panels that are the title's siblings.
constexpr int kSiblingZ = 1;
constexpr float kLanguageFadeSeconds = 1.f;

void OpenSidePanel(Node& parent, SidePanel* panel, int zOrder, const char* name) {
    if (panel) panel->PlaySE();
    parent.addChild(panel, zOrder, name);
}

}  // namespace

void Loginlayer::bookButtonCallback() {
    OpenSidePanel(*this, NotesLayer::Create(nullptr, true), kPanelZ, kNotesName);
}

void Loginlayer::bagButtonCallback() {
    OpenSidePanel(*getParent(), Baglayer::Create(nullptr, true), kSiblingZ, kBagName);
}

void Loginlayer::soulButtonCallback() {
    getParent()->addChild(Bubblelayer::Create(nullptr, true), kSiblingZ, Bubblelayer::kName);
}

void Loginlayer::mapButtonCallback() { addChild(LoginMapLayer::Create(nullptr, true), kPanelZ); }

void Loginlayer::SettingButtonCallBack() {
    menu_sound::PlayTitleTap();
    SettingLayer* settings = SettingLayer::Create(nullptr, true);
    if (!settings) return;
    // The settings panel does not reset anything itself: it calls back into this layer, which is
    // also its parent.
    settings->SetResetCallBack([this] { Reset(); });
    addChild(settings, kPanelZ);
}

void Loginlayer::SwitchLanguageButtonCallBack() {
    Director::getInstance()->replaceSceneWithFade(SwitchLanguageScene::createScene(),
                                                  kLanguageFadeSeconds);
}

void Loginlayer::ClosePanels() {
    // Without a parent only the notes are removed. The Bubblelayer is closed through its own
    // callback, the bag and the notes simply by name. The map and the settings were added without
    // a name, so they stay.
    if (Node* home = getParent()) {
        if (auto* chapters = home->getChildByName<Bubblelayer>(Bubblelayer::kName)) {
            chapters->closeBtnCallBack();
        }
        home->removeChildByName(kBagName);
    }
    removeChildByName(kNotesName);
}

}  // namespace umbrine
