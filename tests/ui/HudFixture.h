/*
 * Gives the HUD, notes and map tests one way to work a stage's screen: find a node by name in the
 * running scene, tap it, and let game time pass before looking at the result. The Give helpers
 * change the save data directly, and tests call them before the stage or panel that is to show it
 * is created.
 */
#pragma once

#include <string>

#include "app/UiResources.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/Treasures.h"
#include "support/StageTest.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {

/// A stage with the menus' pictures loaded, whose HUD and panels are worked by taps on their names.
class HudFixture : public StageTest {
protected:
    HudFixture() { ReloadUIResource(); }

    static GameLayer& hud() { return *GameLayer::getInstance(); }

    template <class T = Node>
    static T* Find(const std::string& name) {
        // Null both when no node has the name and when the node is of another class.
        return dynamic_cast<T*>(director().getRunningScene()->findByName(name));
    }
    static bool IsShown(const std::string& name) { return Find(name) && Find(name)->isShown(); }
    static std::string TextOf(const std::string& name) {
        return Find<Label>(name) ? Find<Label>(name)->getString() : "(no such label)";
    }
    static bool ShowsFile(const Node* node, const std::string& file) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // Compares texture objects, which works because the cache hands out one texture for each
        // file.
        return sprite && sprite->getSpriteFrame() &&
               sprite->getSpriteFrame()->getTexture() == TextureCache::getInstance()->add(file);
    }

    /// Taps it and lets what follows settle.
    static void TapOn(const std::string& name, float seconds = 0.6f) {
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Find(name)) << name;
        TapNode(*Find(name));
        StepSeconds(seconds);
    }
    /// Unfolds the ring and presses one of its buttons.
    static void Open(const std::string& button) {
        StepSeconds(1.f);
        // A folded button waits above the top of the screen. The ring is tapped only then, since a
        // tap on an unfolded ring would fold it.
        if (Find(button)->getPositionY() > director().getVisibleSize().height) TapOn("hudRing");
        TapOn(button, 1.2f);
    }
    static void TapBesideThePanel(float seconds = 1.f) {
        Tap({980.f, 250.f});
        StepSeconds(seconds);
    }

    static void GiveTreasures(std::initializer_list<int> ids) {
        for (int id : ids) WriterTreasureIsGetTureByID(id);
        ReSortTreasureList();
    }
    static void GiveAchievement(int id) {
        WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId{id});
    }
    static void GivePages(std::initializer_list<int> ids, bool isNew = false) {
        for (int id : ids) {
            // The id must exist, as the entry found is used unchecked.
            g_ScriptData.Find(id)->got = true;
            g_ScriptData.Find(id)->isNew = isNew;
        }
    }
};

}  // namespace umbrine
