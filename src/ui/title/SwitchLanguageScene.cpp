/*
 * Shows a grid of language buttons and applies the choice when the player leaves. Touching a
 * language only records its number and repaints the buttons. The exit button does the real work:
 * it releases the pictures of the old language, switches, loads the new texts and fades to the
 * launch layer, or straight to the home scene if nothing has to be reloaded. The path list is
 * built from the chosen language, so the order of choosing, listing and releasing matters.
 */
#include "ui/title/SwitchLanguageScene.h"

#include <fmt/format.h>

#include "app/LaunchLayer.h"
#include "app/UiResources.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/scene/Director.h"
#include "foundation/Localisation.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kSpacing{280, 100};
constexpr float kFontSize = 22;
constexpr Color kGrey{128, 128, 128, 255};
constexpr int kDimOpacity = 128;
constexpr int kBackgroundZ = -1;
constexpr float kFadeSeconds = 1.f;

/// The place of a button in a grid of `count`, centred on the screen.
Vec2 GridPosition(int index, int count) {
    // With 5 entries there are 3 columns and 2 rows. Index 4 gives across 1 - 1 = 0 and down 1 -
    // 0.5 = 0.5, so it sits 50 below the centre. With 2 entries there are 2 columns, and index 0
    // lies 140 to the left. A last row that is not full still starts at the left column.
    const int columns = std::min(count, kColumns);
    const int rows = (count + kColumns - 1) / kColumns;
    const float across = index % kColumns - (columns - 1) / 2.f;
    const float down = index / kColumns - (rows - 1) / 2.f;
    return g_VisibleSize.center() + Vec2(across * kSpacing.x, -down * kSpacing.y);
}

void Highlight(Button& button, bool chosen) {
    for (Node* child : button.getChildren()) {
        if (auto* caption = dynamic_cast<Label*>(child)) caption->setColor(chosen ? kWhite : kGrey);
    }
    button.setOpacity(chosen ? kOpaque : kDimOpacity);
}

}  // namespace

bool SwitchLanguageScene::init() {
    g_VisibleSize = Director::getInstance()->getVisibleSize();
    AddExitButton();
    // Must come before the list is built, which puts this number into its paths. The list then
    // names the pictures of the language in use, ready to be released.
    chosenLanguage_ = Controller::GetCurrentLanguage();
    ReadyReleaseResourceList();
    if (IsOpenSwitchFunc()) AddLanguageButtons();
    return true;
}

void SwitchLanguageScene::onEnter() { AudioEngine::stopAll(); }

void SwitchLanguageScene::AddExitButton() {
    exitButton_ =
        AddButton(*this, "UIScene/Bubble/backB.png", {}, [this] { ExitButtonCallback(); });
    if (!exitButton_) return;
    // The place depends on the picture's size, so it can be set only once the button exists.
    const Size size = exitButton_->getContentSize();
    exitButton_->setName("Back");
    exitButton_->setPosition(size.width, g_VisibleSize.height - size.height);
}

void SwitchLanguageScene::AddLanguageButtons() {
    // It tells a newcomer that the way on is the exit button.
    AddCentredPicture(*this, "UIScene/switchLanguageBG.png", kBackgroundZ);

    const std::vector<LanguageEntry>& entries = g_SwitchLanguageValueVector.languages;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const LanguageKinds language = entries[i].number;
        Button* button =
            AddButton(*this, "UIScene/switchLanguageButtonBG.png", {GridPosition(i, count)}, {});
        // A button that could not be made leaves a gap, since the others keep the places of their
        // own index.
        if (!button) continue;
        button->setName(fmt::format("Language{}", language));
        // The callback gets the language back by subtracting the base: language 2 has the tag
        // 100088.
        button->setTag(language + kLanguageTagBase);
        button->setClickCallback([this](Widget* sender) { SwitchLanguageButtonCallback(sender); });
        AddCaption(*button, entries[i].caption, kFontSize);
        // The first highlight follows the entry's own flag; later ones follow the touched tag.
        Highlight(*button, entries[i].selected);
        languageButtonTags_.push_back(button->getTag());
    }
}

void SwitchLanguageScene::SwitchLanguageButtonCallback(const Node* sender) {
    chosenLanguage_ = sender->getTag() - kLanguageTagBase;
    for (const int tag : languageButtonTags_) {
        if (auto* button = getChildByTag<Button>(tag)) Highlight(*button, tag == sender->getTag());
    }
}

void SwitchLanguageScene::ExitButtonCallback() {
    // A second touch during the fade would otherwise run the switch again.
    exitButton_->setTouchEnabled(false);
    // The first time, everything is loaded even if the language stays the same.
    const bool reload = chosenLanguage_ != Controller::GetCurrentLanguage() || g_isFirst;
    if (reload) {
        g_isFirst = false;
        // The list still holds the old language's paths here. Rebuilding it first would release
        // the new language's pictures instead.
        ReleaseResource();
        Controller::SetCurrentLanguage(chosenLanguage_);
        ReadyReleaseResourceList();
        AddResource();
        AlterCurLanguage(chosenLanguage_);
    }
    Director::getInstance()->replaceSceneWithFade(
        reload ? LaunchLayer::createScene() : HomeScene::createScene(), kFadeSeconds);
}

void SwitchLanguageScene::ReadyReleaseResourceList() {
    resourcePaths_.clear();
    const std::string lists[] = {
        "ResourseData/LangungeUIResourcePath.plist",
        fmt::format("ResourseData/LangungeUIResourcePath_{}.plist", chosenLanguage_),
    };
    for (const std::string& list : lists) {
        // Either list may be absent: the one shared by the languages or the chosen language's own.
        // Names from both are looked up in the folder of the chosen language.
        if (!FileUtils::exists(list)) continue;
        const Value names = readPlist(list);
        for (const Value& name : names.asVector()) {
            resourcePaths_.push_back(FileUtils::fullPath(
                fmt::format("international/{}/{}", chosenLanguage_, name.asString())));
        }
    }
}

void SwitchLanguageScene::ReleaseResource() const {
    for (const std::string& path : resourcePaths_) ReleasePictureFile(path);
}

void SwitchLanguageScene::AddResource() {
    LoadUITextFromFile();
    GetSamllMapInforForText();
    LinkTreasureNameAndDescriptionDataFromFile();
}

}  // namespace umbrine
