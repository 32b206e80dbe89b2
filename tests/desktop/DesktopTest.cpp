// The desktop's real loop, on a video driver that needs no display, fed with the system's events.

#include "desktop/Desktop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "engine/core/Application.h"
#include "engine/window/FramePacer.h"
#include "scene/controls/KeyItem.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

using enum PadKey;
using testing::ElementsAre;
using testing::IsEmpty;

/// Leaves the scene that the test has set up.
struct IdleApplication : Application {
    bool onLaunch() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

void SendKey(SDL_Scancode code, bool down) {
    SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                            .keysym = {.scancode = code, .sym = SDL_GetKeyFromScancode(code)}}};
    SDL_PushEvent(&event);
}

void SendClick(Uint8 button, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = button, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }
}

class DesktopTest : public StageTest {
protected:
    /// Between two moves the loop always looks for events, however far behind it is.
    static constexpr int kFramesPerMove = FramePacer::kMostCatchUpSteps + 3;

    void Then(std::function<void()> move) { moves_.push_back(std::move(move)); }

    /// Runs the loop through all moves, and closes the window.
    void Play(const std::function<void()>& eachFrame = [] {}) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        Then([] {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        const Subscription frames = director().events().listen(Director::kFrameEvent, [&](void*) {
            eachFrame();
            if (director().getFrameCount() % kFramesPerMove != 0 || moves_.empty()) return;
            moves_.front()();
            moves_.pop_front();
        });
        IdleApplication application;
        EXPECT_EQ(RunDesktop({ResourceDir(), data_.path()}), EXIT_SUCCESS);
        EXPECT_THAT(moves_, IsEmpty());
    }

    std::set<PadKey> PressedKeys() const {
        std::set<PadKey> pressed;
        for (PadKey key : {kUp, kDown, kLeft, kRight, kJump, kPush}) {
            if (scene().GetKeyPad()->GetKey(key)->isSelected()) pressed.insert(key);
        }
        return pressed;
    }

private:
    std::deque<std::function<void()>> moves_;
};

TEST_F(DesktopTest, EachKeyPressesItsKeyOfThePadHoweverBriefly) {
    const std::pair<SDL_Scancode, PadKey> bindings[] = {
        {SDL_SCANCODE_LEFT, kLeft},   {SDL_SCANCODE_A, kLeft},      {SDL_SCANCODE_RIGHT, kRight},
        {SDL_SCANCODE_D, kRight},     {SDL_SCANCODE_UP, kUp},       {SDL_SCANCODE_W, kUp},
        {SDL_SCANCODE_DOWN, kDown},   {SDL_SCANCODE_S, kDown},      {SDL_SCANCODE_E, kPush},
        {SDL_SCANCODE_LSHIFT, kPush}, {SDL_SCANCODE_RSHIFT, kPush}, {SDL_SCANCODE_SPACE, kJump}};
    Start();
    std::set<PadKey> seen;
    for (const auto& [code, key] : bindings) {
        Then([code] {
            SendKey(code, true);
            SendKey(code, false);
        });
        Then([&, code, key] {
            EXPECT_THAT(std::exchange(seen, {}), ElementsAre(key)) << SDL_GetScancodeName(code);
        });
    }
    Play([&] { seen.merge(PressedKeys()); });
}

TEST_F(DesktopTest, AKeyOfThePadStaysDownWhileAnyOfItsKeysIs) {
    Start();
    Then([] {
        SendKey(SDL_SCANCODE_D, true);
        SendKey(SDL_SCANCODE_RIGHT, true);
        SendKey(SDL_SCANCODE_E, true);
        SendKey(SDL_SCANCODE_D, false);
    });
    Then([&] {
        EXPECT_THAT(PressedKeys(), ElementsAre(kRight, kPush));
        SendKey(SDL_SCANCODE_RIGHT, false);
    });
    Then([&] { EXPECT_THAT(PressedKeys(), ElementsAre(kPush)); });
    Play();
}

TEST_F(DesktopTest, EscapeGoesBackAndTheLeftButtonTouchesInsideTheLetterBox) {
    int backs = 0;
    std::vector<Vec2> taps;
    Scene* empty = Run();
    empty->addKeyListener({}, [&](KeyCode) { ++backs; });
    empty->addTouchListener({.ended = [&](const Touch& touch) { taps.push_back(touch.location); }});
    // Twice the design size, with a bar of 100 pixels above and below.
    Then([] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 2040, 1346); });
    Then([] {
        SendClick(SDL_BUTTON_RIGHT, 10, 200);
        SendClick(SDL_BUTTON_LEFT, 510, 300);
        SendKey(SDL_SCANCODE_ESCAPE, true);
        SendKey(SDL_SCANCODE_ESCAPE, false);
    });
    Play();
    EXPECT_EQ(backs, 1);
    ASSERT_EQ(taps.size(), 1);
    EXPECT_LT(taps[0].distance({255, 473}), 0.01f);
}

}  // namespace
}  // namespace umbrine
