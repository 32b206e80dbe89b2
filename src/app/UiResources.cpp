/*
 * Loads and unloads the pictures that the menus and the loading scene share, and places single
 * pictures on the screen. Atlases go into the global sprite-frame cache, where a release of unused
 * pictures can drop them again, so callers add them anew before a menu needs them.
 */
#include "app/UiResources.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/Localisation.h"
#include "foundation/Strings.h"
#include "foundation/ui/VisibleView.h"

namespace umbrine {

void ReloadUIResource() {
    // The names are worked out on each call, so a call after a change of language adds that
    // language's atlases.
    const std::string atlases[] = {
        Localised("TreasureAndAchieveWords.plist"),
        Localised("BubbleLayerAtlas.plist"),
        Localised("LoginLayerAtlasWords.plist"),
        "UIScene/Loginlayer/LoginLayerAtlas.plist",
        "UIScene/Bag/Treasure/TreasureAndAchieveAtlas.plist",
        "UIScene/Bag/BagAtlas.plist",
        Localised("BagWords.plist"),
        "UIScene/PhotoLayer/PhotoLayerAtlas.plist",
        Localised("UmbrineChapter.plist"),
        Localised("ChapterWords.plist"),
        Localised("NoteWords1.plist"),
        Localised("NoteWords2.plist"),
        Localised("NoteWords3.plist"),
        Localised("NoteWords4.plist"),
        Localised("NoteWords5.plist"),
        Localised("NoteWords6.plist"),
    };
    for (const std::string& atlas : atlases) SpriteFrameCache::getInstance()->addAtlas(atlas);
}

void AddSettingAtlases() {
    SpriteFrameCache::getInstance()->addAtlas(Localised("SettingLayerAtlasWords.plist"));
    SpriteFrameCache::getInstance()->addAtlas("UIScene/SettingLayer/SettingLayerAtlas.plist");
}

void ReleaseUnusedPictures() {
    // Frames go first: a cached frame refers to its texture, which would otherwise still count as
    // used in the next line.
    SpriteFrameCache::getInstance()->removeUnused();
    TextureCache::getInstance()->removeUnused();
}

void ReleasePictureFile(const std::string& file) {
    // Has the same picture branches as LoadScene::Load; a new kind of picture file needs one in
    // both.
    const std::string extension = getPostFix(file);
    if (extension == "png") {
        TextureCache::getInstance()->remove(file);
    } else if (extension == "plist") {
        SpriteFrameCache::getInstance()->removeAtlas(file);
    } else if (extension == "ExportJson") {
        ArmatureDataManager::removeFile(file);
    }
}

Sprite* AddCentredPicture(Node& parent, const std::string& picture, int zOrder) {
    Sprite* sprite = make<Sprite>();
    sprite->setSpriteFrame(SpriteFrame::fromFrameOrFile(picture));
    // Counts in the parent's coordinates, so this is the middle of the screen for a parent that is
    // neither moved nor scaled.
    sprite->setPosition(VisibleView::Center());
    parent.addChild(sprite, zOrder);
    return sprite;
}

}  // namespace umbrine
