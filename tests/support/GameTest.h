#pragma once

#include "support/EngineTest.h"

namespace umbrine {

/// A fresh engine and a fresh game: the default save tables loaded into an empty data folder, in
/// English, with sound switched on and nobody logged in.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    /// The main layer of the running scene, if it is a `T`.
    template <class T>
    static T* Showing() {
        const Scene* scene = director().getRunningScene();
        if (!scene) return nullptr;
        for (Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }

    /// Steps until a `T` is showing, and gives the seconds that took; negative if it never does.
    template <class T>
    static float SecondsUntilShowing(float limit = 120.f) {
        const float frame = director().getAnimationInterval();
        for (int frames = 0; frames * frame <= limit; ++frames, Step()) {
            if (Showing<T>()) return frames * frame;
        }
        return -1.f;
    }
};

}  // namespace umbrine
