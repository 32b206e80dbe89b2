#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/GameIds.h"

namespace umbrine {

class Button;
class Label;

/// The language selection. The choice takes effect when the screen is left.
class SwitchLanguageScene : public Layer {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static SwitchLanguageScene* create() { return make<SwitchLanguageScene>(); }

    bool init() override;
    void onEnter() override;

private:
    struct LanguageButton {
        LanguageKinds language;
        Button* button;
        Label* caption;

        void Highlight(bool chosen) const;
    };

    void AddExitButton();
    void AddLanguageButtons();
    void SwitchLanguageButtonCallback(LanguageKinds language);
    void ExitButtonCallback();

    /// Lists the localised resources of the chosen language.
    void ReadyReleaseResourceList();
    void ReleaseResource() const;
    static void AddResource();

    LanguageKinds chosenLanguage_ = kDefaultLanguage;
    std::vector<std::string> resourcePaths_;
    std::vector<LanguageButton> languageButtons_;
    Button* exitButton_ = nullptr;
};

}  // namespace umbrine
