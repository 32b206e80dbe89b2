#pragma once

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "app/UiResources.h"
#include "engine/scene/DrawOrder.h"
#include "engine/text/Label.h"
#include "foundation/Localisation.h"
#include "foundation/save/AdditionalData.h"
#include "support/GameTest.h"
#include "ui/title/HomeScene.h"

namespace umbrine {

/// The real home scene with its real pictures, and a guest who can log in.
class MenuTest : public GameTest {
protected:
    /// Long enough for every entrance to end.
    static constexpr float kSettleSeconds = 8.f;

    MenuTest() {
        ReloadUIResource();
        Controller::SetPassFrontEnterHome(true);
        agency().JavaMessageToNative("JTNNetworkStateCallback", {"1"});
        agency().JavaMessageToNative("JTNTouristInfoCallback", {"", "", "guest-"});
        Step();
    }

    static SdkAgency& agency() { return *SdkAgency::GetInstance(); }
    static bool IsGuest() {
        return agency().GetCurrentUserState()->GetLoginState() == LoginState::kGuest;
    }

    static void OpenTitle() {
        Run(HomeScene::createScene());
        StepSeconds(kSettleSeconds);
    }

    /// The frontmost visible node of that name, or the label that shows that UI text.
    static Node* Find(const std::string& name) {
        const bool isTextKey = name.find("Layer_") != name.npos || name.starts_with("Common_");
        const std::string text = isTextKey ? GetUITextByKey(name) : name;
        Node* found = nullptr;
        for (const auto& placed :
             listInDrawOrder(*director().getRunningScene(), HiddenNodes::kSkip)) {
            const auto* label = dynamic_cast<Label*>(placed.node);
            if (placed.node->getName() == name || (label && label->getString() == text)) {
                found = placed.node;
            }
        }
        return found;
    }

    /// How many nodes of a class the running scene holds.
    template <class T>
    static int Count() {
        return std::ranges::count_if(
            listInDrawOrder(*director().getRunningScene(), HiddenNodes::kInclude),
            [](const PlacedNode& placed) { return dynamic_cast<T*>(placed.node) != nullptr; });
    }

    static int Opacity(const std::string& name) {
        const Node* node = Find(name);
        return node ? node->getOpacity() : 0;
    }

    static void TapOn(const std::string& name) {
        const Node* node = Find(name);
        ASSERT_TRUE(node) << name;
        Tap(node->convertToScreen(node->getContentSize().center()));
    }

    static int Saved(Additional index) { return GetAdditionalData(index).asInt(); }
};

}  // namespace umbrine
