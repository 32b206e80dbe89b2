// The desktop's real loop, on a video driver that needs no display, fed with the system's events.

#include "desktop/Desktop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/window/FramePacer.h"
#include "foundation/save/SaveFiles.h"
#include "scene/controls/KeyItem.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

using enum PadKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Leaves the scene that the test has set up.
struct IdleApplication : Application {
    bool onLaunch() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

// Pushes a key event into SDL's own queue, from which the loop takes it like a real one. SDL
// copies the event, so a local variable will do.
void SendKey(SDL_Scancode code, bool down) {
    SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                            .keysym = {.scancode = code, .sym = SDL_GetKeyFromScancode(code)}}};
    SDL_PushEvent(&event);
}

// Sends press and release at the same place, in window pixels counted from the top left.
void SendClick(Uint8 button, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = button, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }
}

// A test queues its moves with Then, and nothing happens until Play runs the loop. The loop takes
// one move every kFramesPerMove frames, so the events pushed by one move have been handled when
// the next begins.
class DesktopTest : public StageTest {
protected:
    /// Between two moves the loop always looks for events, however far behind it is.
    static constexpr int kFramesPerMove = FramePacer::kMostCatchUpSteps + 3;

    void Then(std::function<void()> move) { moves_.push_back(std::move(move)); }

    /// Runs the loop through all moves, and closes the window.
    void Play(const std::function<void()>& eachFrame = [] {}) {
        // The drivers have to be chosen before RunDesktop, because SDL reads these variables when
        // it starts up.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Queued behind the test's own moves, so the window closes after the last of them.
        Then([] {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        const Subscription frames = director().events().listen(Director::kFrameEvent, [&](void*) {
            eachFrame();
            if (director().getFrameCount() % kFramesPerMove != 0 || moves_.empty()) return;
            // The move is removed after it has run, because removing it destroys the function
            // object.
            moves_.front()();
            moves_.pop_front();
        });
        IdleApplication application;
        EXPECT_EQ(RunDesktop({ResourceDir(), data_.path()}), EXIT_SUCCESS);
        // Moves left over mean that the loop ended early and some checks never ran.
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
        // Press and release reach the queue together, so both are there at the same look for
        // events. The key of the pad must still be down for at least one frame.
        Then([code] {
            SendKey(code, true);
            SendKey(code, false);
        });
        // Code and key are copied because this runs inside Play, when the loop variables are gone;
        // seen outlives it and is taken by reference. Exchanging it for an empty set gives the
        // next key a fresh start, and the match also fails if a wrong key was pressed besides.
        Then([&, code, key] {
            EXPECT_THAT(std::exchange(seen, {}), ElementsAre(key)) << SDL_GetScancodeName(code);
        });
    }
    // Collects the pressed keys of every frame, since a brief press may be over by the time of the
    // next move.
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
        // D and the right arrow share kRight, so releasing D alone must not let it go.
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
    // A move of its own, so that the new window size has taken effect before the clicks are
    // converted.
    Then([] {
        SendClick(SDL_BUTTON_RIGHT, 10, 200);
        SendClick(SDL_BUTTON_LEFT, 510, 300);
        SendKey(SDL_SCANCODE_ESCAPE, true);
        SendKey(SDL_SCANCODE_ESCAPE, false);
    });
    Play();
    EXPECT_EQ(backs, 1);
    // The right button's click must leave no touch.
    ASSERT_EQ(taps.size(), 1);
    // The picture is doubled and starts 100 pixels down: x is 510 / 2 = 255, and y is (300 - 100)
    // / 2 = 100 from the top, or 573 - 100 = 473 from the bottom, where the engine counts from.
    EXPECT_LT(taps[0].distance({255, 473}), 0.01f);
}

// The parameter is the number of the signal to raise.
class EndingSignalTest : public DesktopTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kSaves = 40;

    /// Runs the loop, and on one frame makes a run of saves and raises the signal, as if the
    /// player pressed Ctrl-C just after. Closes the window should the loop not end of itself.
    int PlayUntilSignal(int signals = 1) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Saves now go to disk behind the game's back, so many can still be waiting when the
        // signal comes.
        SaveFile::WriteBehind(true);
        // The setup may have counted frames already, so the moments below are measured from here.
        const auto start = director().getFrameCount();
        const Subscription frames = director().events().listen(Director::kFrameEvent, [&](void*) {
            const auto frame = director().getFrameCount() - start;
            if (frame == kFramesPerMove) {
                for (int i = 1; i <= kSaves; ++i) file_.WriteText(Text(i));
                // raise returns after the handler has run. With two signals the second therefore
                // arrives before the loop has had a chance to react to the first.
                for (int i = 0; i < signals; ++i) std::raise(GetParam());
            } else if (frame == 3 * kFramesPerMove) {
                ADD_FAILURE() << "the signal did not end the loop";
                SDL_Event quit{.type = SDL_QUIT};
                SDL_PushEvent(&quit);
            }
        });
        IdleApplication application;
        const int code = RunDesktop({ResourceDir(), data_.path()});
        // The file must be read before write-behind is switched off. That call waits for
        // outstanding saves and would hide one that the ending loop had left behind.
        std::ifstream in(file_.path());
        onDisk_ << in.rdbuf();
        SaveFile::WriteBehind(false);  // which waits for what is still on its way
        return code;
    }

    // Each text carries its number and 65,536 dots of padding, so that a save has some weight.
    static std::string Text(int number) {
        return "<plist version=\"1.0\"><string>" + std::to_string(number) +
               std::string(64 << 10, '.') + "</string></plist>\n";
    }

    const SaveFile file_ = SaveFile::Shared("last.plist");
    /// The file as the disk had it when the game had ended.
    std::stringstream onDisk_;
};

TEST_P(EndingSignalTest, EndsTheGameAsAClosedWindowDoesWithEverySaveDown) {
    Start();
    EXPECT_EQ(PlayUntilSignal(), EXIT_SUCCESS);
    // The dot after the number makes the match exact: it has to be save 40, the last one, and not
    // an earlier one.
    EXPECT_THAT(onDisk_.str(), HasSubstr("<string>" + std::to_string(kSaves) + "."));
    // std::signal returns the handler that was set before, which must be the default again.
    EXPECT_EQ(std::signal(GetParam(), SIG_DFL), SIG_DFL) << "the loop leaves no handler behind";
}

TEST_P(EndingSignalTest, ASecondSignalEndsAGameThatIsSlowToEndAtOnce) {
    // This style runs the test binary anew for the child instead of continuing from a bare fork,
    // which would copy the process without its other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Start();
    // The process has to die of the signal itself. If the loop ended in the orderly way, the
    // function would return and the test would fail.
    EXPECT_EXIT(PlayUntilSignal(2), testing::KilledBySignal(GetParam()), "");
}

// The signal's description becomes the test's name, such as Interrupt for SIGINT. GoogleTest
// allows no spaces there, so a signal with a description of several words would need another way
// of naming.
INSTANTIATE_TEST_SUITE_P(Each, EndingSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(strsignal(info.param)); });

}  // namespace
}  // namespace umbrine
