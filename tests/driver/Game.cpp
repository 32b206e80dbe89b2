/*
 * Runs the game one frame at a time on behalf of a script. Launch or Start brings the application
 * up, Start puts a stage on, and Step is the one place where the director advances, so waits,
 * drags and loading all pass through its key handling, reporting and death check. Lookups of
 * nodes, marks and the running stage read the live scene each time and keep nothing between
 * frames.
 */
#include "driver/Game.h"

#include <fmt/core.h>

#include <ranges>
#include <regex>

#include "app/Controller.h"
#include "app/GameApplication.h"
#include "app/LoadScene.h"
#include "driver/Probes.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Capture.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/save/SaveFiles.h"
#include "scene/revive/Reviver.h"
#include "support/Finger.h"
#include "support/JavaHost.h"
#include "support/Paths.h"
#include "ui/hud/GameLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine::driver {

namespace {

Director& director() { return *Director::getInstance(); }

// A label is judged by its text and a sprite by its picture. The sprite's own frame is tested
// first, so that a sprite without one cannot match a name for which no frame is found.
bool GoesBy(const Node& node, const std::string& name) {
    if (node.getName() == name) return true;
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString() == name;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == SpriteFrameCache::getInstance()->find(name);
}

Node* FindBelow(Node& root, const std::string& path) {
    const size_t slash = path.find('/');
    const std::vector<PlacedNode> order = listInDrawOrder(root, HiddenNodes::kSkip);
    for (const PlacedNode& placed : order | std::views::reverse) {
        // The whole path is tried as one name before it is split, so a text that contains a slash,
        // such as "1/3", can still be found. If a node fits the first part but has nothing fitting
        // below it, the search goes on to the nodes behind it.
        if (GoesBy(*placed.node, path)) return placed.node;
        if (slash == std::string::npos || !GoesBy(*placed.node, path.substr(0, slash))) continue;
        if (Node* found = FindBelow(*placed.node, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

/// The game refuses to start on a data folder that another copy of it uses.
void Launched(bool launched) {
    if (!launched)
        throw Failure("the game does not start: another copy of it uses the data folder");
}

}  // namespace

Game::Game(Settings settings) : settings_(std::move(settings)) {
    FileUtils::setResourceRoot(ResourceDir());
    // The argument has been moved from by now, so the folder is read from the member.
    FileUtils::setWritablePath(settings_.dataDir);
}

Game::~Game() {
    // Members are destroyed after this body, so the linked maps of fixture_ still exist while the
    // director is reset.
    director().reset();
    GameLayer::destroyInstance();
    HttpClient::reset();
    SaveFile::Flush();  // before the data folder, which may be a scratch one, goes
}

void Game::Launch() {
    JavaHost::Start(settings_.dataDir);
    // From here on Step waits for the host to be idle before each frame.
    hosted_ = true;
    Launched(Application::getInstance()->onLaunch());
}

void Game::Start(int stage, int checkpoint, bool gestures) {
    // The application is launched once; a later Start, or one after Launch, just changes the
    // stage.
    if (!Application::getInstance()) {
        StartApplication();
        Launched(Application::getInstance()->onLaunch());
        Step();
    }
    keys_.ReleaseAll();
    // The old stage may still be the current one for some frames. The loop below waits until it is
    // gone and another runs, so that control is not looked for in the wrong stage.
    const Weak<BaseScene> previous = FindStage();
    GameLayer::destroyInstance();
    Controller::SetTouchHandlePlan(gestures);
    Loginlayer::updateGameState(true);
    if (stage > kLastStage) {
        // emplace destroys an earlier fixture, along with its folder, before it builds the new
        // one.
        director().replaceScene(fixture_.emplace(stage).CreateScene(checkpoint));
    } else {
        Controller::SelectGame(stage, checkpoint);
        director().replaceScene(LoadScene::createScene());
    }
    double waited = 0;  // as in the window, where no frame is shorter than its share of a second
    for (int frames = 0; previous || !FindStage(); ++frames) {
        if (frames == kPatienceFrames) throw Failure("the stage does not load");
        // Each frame counts for at least its nominal length. At 60 frames a second, frames of 5, 5
        // and 40 ms add up to about 73 ms, not 50.
        waited += std::max(1000.0 / kFramesPerSecond, MillisecondsFor([this] { Step(); }));
    }
    report_.NoteLoad(waited);
    Until([this] { return HasControl(); }, "the boy to get control");
    Step();
}

void Game::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (director().hasEnded()) return;
        if (hosted_) JavaHost::WaitUntilIdle();
        keys_.Update();
        // Deaths and control are noted before the frame: a death in it then shows as a rise, and
        // its time is filed by whether the boy could be played when it began.
        const int deaths = report_.deaths();
        const bool playing = HasControl();
        const double milliseconds = MillisecondsFor([] { director().step(); });
        report_.NoteFrame(playing ? std::optional(milliseconds) : std::nullopt);
        if (settings_.drawing) report_.NoteDrawing(playing);
        if (settings_.tracing) fmt::print("    {}\n", Describe());
        // Checked last, so that the frame of the death is already in the report and the trace.
        if (report_.deaths() > deaths && !deathsExpected_) throw Failure("the boy died");
    }
}

// `done` is asked before each frame, so at most `frames` frames pass. If the game has ended, Step
// does nothing and the count still runs out, so the wait cannot go on for ever.
void Game::Until(const std::function<bool()>& done, std::string_view what, int frames) {
    for (int waited = 0; !done(); ++waited) {
        if (waited == frames) throw Failure(fmt::format("waited {} frames for {}", frames, what));
        Step();
    }
}

bool Game::HasControl() const {
    const BaseScene* scene = FindStage();
    return scene && scene->GetBoy()->IsActive() && scene->GetBoy()->IsControl() &&
           !scene->GetReviver()->IsReviving();
}

// A tap is a drag of no length and no frames.
void Game::Tap(Vec2 screen) { Drag(screen, screen, 0); }

void Game::Drag(Vec2 from, Vec2 to, int frames) {
    DragFinger(from, to, frames, [this] { Step(); });
}

void Game::Shot(const std::string& name) {
    if (settings_.shotsDir.empty()) return;
    const std::string path = settings_.shotsDir + "/" + name + ".png";
    if (!captureFrame().save(path)) throw Failure("cannot write " + path);
}

BaseScene* Game::FindStage() {
    BaseScene* scene = BaseScene::Current();
    return scene && scene->isRunning() ? scene : nullptr;
}

BaseScene& Game::stage() const {
    if (!FindStage()) throw Failure("no stage is running");
    return *FindStage();
}

Vec2 Game::Place(const std::string& word) const {
    const ObjectGroup* marks = stage().FindGroup("marks");
    // The whole word is tried as a mark first, so that a mark whose name looks like one with an
    // offset can be reached.
    if (const MapObject* mark = marks ? marks->Find(word) : nullptr) return mark->center();

    // The name is matched as short as the rest allows: "gate-40,+100" gives gate, -40 and +100,
    // and "gate-2-40" gives gate-2 and -40. The empty first group in kPixels keeps the numbers in
    // groups 2 and 3 for both forms.
    static const std::regex kOffset(R"(([A-Za-z_].*?)([-+][\d.]+)?(?:,([-+]?[\d.]+))?)");
    static const std::regex kPixels(R"(()(-?[\d.]+)(?:,(-?[\d.]+))?)");
    std::smatch parts;
    if (!std::regex_match(word, parts, kOffset) && !std::regex_match(word, parts, kPixels)) {
        throw Failure(fmt::format("\"{}\" is not a place", word));
    }
    // A group that took no part is an empty string, which strtof reads as 0, so "gate+40" leaves y
    // alone.
    const auto number = [&](int part) { return std::strtof(parts.str(part).c_str(), nullptr); };
    const Vec2 offset{number(2), number(3)};
    if (parts.length(1) == 0) return offset;
    const MapObject* mark = marks ? marks->Find(parts.str(1)) : nullptr;
    if (!mark) throw Failure(fmt::format("the map has no mark \"{}\"", parts.str(1)));
    return mark->center() + offset;
}

Node* Game::FindShown(const std::string& path) {
    Scene* scene = director().getRunningScene();
    return scene ? FindBelow(*scene, path) : nullptr;
}

std::string Game::Describe() const {
    std::string text = fmt::format("frame {}", director().getFrameCount());
    if (!FindStage()) return text + ", outside a stage";
    for (const char* name : {"boy.x", "boy.feet", "boy.footing", "boy.hands", "boy.animation"}) {
        text += fmt::format(", {} {}", name, Read(*this, name).ToString());
    }
    if (!stage().GetDog()) return text;
    return text + fmt::format(", dog at {},{}", Read(*this, "dog.x").ToString(),
                              Read(*this, "dog.y").ToString());
}

}  // namespace umbrine::driver
