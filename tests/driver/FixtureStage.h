#pragma once

#include "support/Paths.h"

namespace umbrine {
class Scene;
}

namespace umbrine::driver {

/// A baked map that belongs to no chapter, such as the practice map. It takes the place of chapter
/// 1's maps, and is played with the dog and without traps.
class FixtureStage {
public:
    explicit FixtureStage(int number);

    Scene* CreateScene(int checkpoint) const;

private:
    void LinkMapsOf(const std::string& folder) const;
    void LoadResources() const;

    int number_;
    TempDir maps_;
};

}  // namespace umbrine::driver
