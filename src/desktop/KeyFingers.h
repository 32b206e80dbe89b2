#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "scene/controls/VirtualLayer.h"

namespace umbrine {

/// Plays the six game keys as two fingers, on the key pad or as gestures, whichever scheme the
/// running stage listens to. The fingers reach the controls only, never a menu or a button.
class KeyFingers {
public:
    /// A press counts for at least one frame, however soon it is released.
    void Press(PadKey key);
    void Release(PadKey key);
    void ReleaseAll();

    /// Moves the fingers; call it before each frame.
    void Update();

private:
    struct Hand {
        int finger;
        Vec2 home;                    // where its gestures begin
        std::vector<PadKey> held;     // the latest press is last, and wins
        std::optional<PadKey> fresh;  // pressed since the last frame
        std::optional<PadKey> shown;  // what the finger is doing
        Vec2 place;
        std::deque<Vec2> strokes;  // what is left of the gesture, one a frame
    };

    Hand& HandOf(PadKey key);
    void Update(Hand& hand, Node* controls);
    void PutDown(Hand& hand, PadKey key, Node& controls);
    std::deque<Vec2> GestureFor(PadKey key) const;

    Hand left_{.finger = -2, .home = {250, 300}};
    Hand right_{.finger = -3, .home = {770, 300}};
    Weak<Node> controls_;
};

}  // namespace umbrine
