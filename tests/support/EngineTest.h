#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "support/Paths.h"

namespace umbrine {

/// A fresh engine with no window: the baked resources, an empty data folder, a fixed seed, a
/// clock that the test steps, and a log that it can read.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static Director& director() { return *Director::getInstance(); }

    /// Runs `content` if it is a scene, else a scene around it (or an empty one); takes one frame.
    static Scene* Run(Node* content = nullptr);
    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    /// Down for one frame and up in the next.
    static void Tap(Vec2 screen);
    /// Down, across in `frames` even moves, and up.
    static void Drag(Vec2 from, Vec2 to, int frames = 5);

    /// How many log lines so far contain the text.
    int Logged(std::string_view text) const;

    /// The writable path. It is searched before the resources, so fixtures can be written there.
    TempDir data_;

private:
    std::vector<std::string> log_;
    log::Sink previousSink_;
};

}  // namespace umbrine
