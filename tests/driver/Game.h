#pragma once

#include <functional>
#include <optional>
#include <string>

#include "desktop/KeyFingers.h"
#include "driver/FixtureStage.h"
#include "driver/Report.h"
#include "driver/Script.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine::driver {

/// How long a command waits for the game unless the script says "within FRAMES".
constexpr int kPatienceFrames = 60 * kFramesPerSecond;

/// The game as a script has it: stepped by hand, read freely, changed only by fingers and keys.
class Game {
public:
    struct Settings {
        std::string dataDir;
        std::string shotsDir;  // empty: no pictures are drawn
        bool tracing = false;  // print the boy's state every frame
        bool drawing = false;  // draw every frame, for measuring
    };

    explicit Game(Settings settings);
    ~Game();

    /// Begins as the player would, under the Java host.
    void Launch();
    /// Begins at a checkpoint, as the chapter selection would, and waits for the boy's control.
    void Start(int stage, int checkpoint, bool gestures);

    void Step(int frames = 1);
    /// Steps until `done`; fails, saying what was awaited, once `frames` have passed.
    void Until(const std::function<bool()>& done, std::string_view what,
               int frames = kPatienceFrames);
    /// Whether the boy is alive, in a running stage, and obeys.
    bool HasControl() const;

    KeyFingers& keys() { return keys_; }
    void Tap(Vec2 screen);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Shot(const std::string& name);

    /// A death fails the script unless it is expected.
    void ExpectDeaths(bool expected) { deathsExpected_ = expected; }
    bool AreDeathsExpected() const { return deathsExpected_; }

    /// The running stage, or null.
    static BaseScene* FindStage();
    /// These fail outside a stage.
    BaseScene& stage() const;
    BoyRole& boy() const { return *stage().GetBoy(); }

    /// A place in the map: a mark's name, with offsets if need be ("gate", "gate+40",
    /// "gate-40,+100"), or plain pixels ("1200" or "1200,340").
    Vec2 Place(const std::string& word) const;
    /// The frontmost shown node with that name, picture or text; "a/b" is b somewhere below a.
    static Node* FindShown(const std::string& path);

    const Report& report() const { return report_; }
    /// Where the boy is and what he does, for messages.
    std::string Describe() const;

private:
    Settings settings_;
    KeyFingers keys_;
    Report report_;
    std::optional<FixtureStage> fixture_;
    bool hosted_ = false;
    bool deathsExpected_ = false;
};

}  // namespace umbrine::driver
