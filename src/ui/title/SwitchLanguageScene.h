#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/GameIds.h"

namespace umbrine {

class Button;

/// The language selection. The choice takes effect when the screen is left.
class SwitchLanguageScene : public Layer {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static SwitchLanguageScene* create() { return make<SwitchLanguageScene>(); }

    bool init() override;
    void onEnter() override;

public:
    /// A language button's tag is this plus its language's number.
    static constexpr int kLanguageTagBase = 100086;

private:
    void AddExitButton();
    void AddLanguageButtons();
    /// Chooses the language of the sender's tag.
    void SwitchLanguageButtonCallback(const Node* sender);
    void ExitButtonCallback();

    /// Lists the localised resources of the chosen language.
    void ReadyReleaseResourceList();
    void ReleaseResource() const;
    static void AddResource();

    LanguageKinds chosenLanguage_ = kDefaultLanguage;
    std::vector<std::string> resourcePaths_;
    std::vector<int> languageButtonTags_;
    Button* exitButton_ = nullptr;
};

}  // namespace umbrine
