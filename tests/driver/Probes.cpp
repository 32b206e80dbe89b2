/*
 * Answers questions put as text, such as where the boy stands or whether a trap is solved, through
 * one table of named readers. Read cuts the text at its first colon, finds the reader by the part
 * before it and hands it the rest as an argument. The reader looks at the live game at that moment
 * and gives a number or a word. Condition parses its clauses once and reads their probes anew
 * whenever Holds is called, so one object can be polled frame after frame. An unknown probe name
 * throws a Failure, which tells a mistyped script from a condition that is merely false.
 */
#include "driver/Probes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <ranges>

#include "app/Controller.h"
#include "driver/Game.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Sprite.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/Hints.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/Treasures.h"
#include "roles/DogHuang.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/dog/DogHuangAnim.h"
#include "scene/BaseTrap.h"
#include "scene/controls/KeyItem.h"
#include "scene/controls/VirtualLayer.h"
#include "scene/revive/Reviver.h"

namespace umbrine::driver {

namespace {

using Argument = const std::string&;
using Probe = std::function<Reading(const Game&, Argument)>;

// The enumerator's value is the index, so a table must list its words in the order of the enum. A
// value beyond the table makes at() throw instead of reading past the end.
template <class Enum, size_t kCount>
Reading NameOf(Enum value, const std::array<const char*, kCount>& names) {
    return names.at(static_cast<size_t>(value));
}

int Id(Argument argument) { return Words({argument}).Integer(); }

// Every dog probe comes through here, so in a stage without a dog they fail rather than read some
// default position.
const DogHuang& Dog(const Game& game) {
    if (!game.stage().GetDog()) throw Failure("this stage has no dog");
    return *game.stage().GetDog();
}

Vec2 DogAt(const Game& game) { return Dog(game).getPosition(); }

/// The box nearest to a place.
Vec2 BoxAt(const Game& game, Argument place) {
    // Without an argument the boy himself is the place: "box.x" reads the box nearest to him,
    // "box.x:ledge" the one nearest to the mark "ledge".
    const Vec2 point = place.empty() ? game.boy().getPosition() : game.Place(place);
    std::vector<Vec2> boxes;
    for (const b2Body* body = game.stage().GetWorld()->GetBodyList(); body;
         body = body->GetNext()) {
        if (RecordOf(body).identify == UniquenessIdentify::kBox)
            boxes.push_back(PixelPositionOf(body));
    }
    // This must come before the search, because std::ranges::min has no defined result for an
    // empty range.
    if (boxes.empty()) throw Failure("this stage has no box");
    // Compares the boxes by their distance and returns the box's position, not the distance. Of
    // two equally near, the one earlier in the world's body list wins.
    return std::ranges::min(boxes, {}, [point](Vec2 box) { return box.distance(point); });
}

/// The world position of a node, or of the body that carries it.
Vec2 NodeAt(Argument path) {
    const Node* node = Game::FindShown(path);
    if (!node) throw Failure(fmt::format("nothing shown goes by \"{}\"", path));
    // The anchor is given in the node's own space, so the conversion carries it through the node's
    // own transform as well as its parents'.
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

/// Degrees anticlockwise, from -180 to 180.
double AngleOf(Argument path) {
    // A dynamic_cast of null gives null, so a node that is not shown and one of another class end
    // in the same failure.
    const auto* sprite = dynamic_cast<const NPhysicsSprite*>(Game::FindShown(path));
    if (!sprite) throw Failure(fmt::format("no body's picture goes by \"{}\"", path));
    // The remainder takes the nearest whole number of turns away: 270 becomes -90, and 725 becomes
    // 5. Rounding to whole degrees lets a script compare angles with "==".
    return std::round(std::remainder(sprite->getRotation(), 360.f));
}

// Unlike NodeAt, this takes a missing node for a fully transparent one, so "opacity:x == 0" holds
// both when x has faded out and when it is gone.
int OpacityOf(Argument path) {
    const Node* node = Game::FindShown(path);
    return node ? node->getDisplayedColor().a : 0;
}

/// Whether a particle system, or the first one among a node's children, is emitting.
bool IsEmitting(Argument path) {
    const Node* node = Game::FindShown(path);
    if (!node) throw Failure(fmt::format("nothing shown goes by \"{}\"", path));
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
        return particles->isEmitting();
    }
    // Only direct children are searched, and the first particle system among them decides, even if
    // a later one is in another state.
    for (const Node* child : node->getChildren()) {
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(child)) {
            return particles->isEmitting();
        }
    }
    throw Failure(fmt::format("\"{}\" emits nothing", path));
}

/// Whether a picture spans the screen from side to side at that height, as a tint of the light
/// does.
bool SpansTheScreen(const Sprite& sprite, const Rect& screen, float height) {
    // Both ends of the screen line are taken into the sprite's own space, where its frame is a
    // plain rectangle, so scaling and rotation need no care here. A rectangle that contains both
    // ends contains the line between them.
    const Rect& drawn = sprite.getSpriteFrame()->getTrimmedRect();
    return drawn.contains(sprite.convertFromScreen({screen.minX(), height})) &&
           drawn.contains(sprite.convertFromScreen({screen.maxX(), height}));
}

/// The frame of the frontmost picture drawn over a place of the map, however faint, while that
/// place is on the screen. What spans the screen is looked through.
std::string PictureAt(const Game& game, Argument place) {
    const Vec2 point = game.Place(place);
    const Rect screen({}, Director::getInstance()->getVisibleSize());
    const Vec2 onScreen = game.stage().convertToScreen(point);
    // Off the screen the answer is "none", even if some picture lies over that place of the map.
    if (!screen.contains(onScreen)) return "none";
    const Vec2 world = game.stage().convertToWorldSpace(point);
    const std::vector<PlacedNode> order = listInDrawOrder(game.stage(), HiddenNodes::kSkip);
    // The list runs in drawing order, so going backwards meets the frontmost picture first and the
    // search can stop at the first match.
    for (const PlacedNode& placed : order | std::views::reverse) {
        const auto* sprite = dynamic_cast<const Sprite*>(placed.node);
        if (!sprite || !sprite->getSpriteFrame() || sprite->getDisplayedColor().a == 0) continue;
        // Each picture is tested in its own space against its trimmed frame. The test goes by
        // rectangle, so a transparent pixel inside it still counts as covered.
        const Vec2 local = placed.toWorld.inverse().apply(world);
        if (!sprite->getSpriteFrame()->getTrimmedRect().contains(local)) continue;
        if (SpansTheScreen(*sprite, screen, onScreen.y)) continue;
        const std::string name = SpriteFrameCache::getInstance()->nameOf(sprite->getSpriteFrame());
        // A picture whose frame has no name in the cache reads "unnamed", which keeps it apart
        // from "none", where nothing was found.
        return name.empty() ? "unnamed" : name;
    }
    return "none";
}

/// The pad's pictures draw a key's round face with a radius of 35 of its 100 pixels; beyond it
/// lies only the touch area and a faint glow.
constexpr float kKeyFaceShare = 0.7f;  // of half the key's width

/// How many keys of the on-screen key pad lie over some part of the boy, each taken as the round
/// face that it shows. None while the pad is hidden.
int KeysOverBoy(const Game& game) {
    const VirtualLayer* pad = game.stage().GetKeyPad();
    if (!pad || !pad->isVisible()) return 0;
    const BoyRole& boy = game.boy();
    const Vec2 half(BoyRole::kHalfWidth, BoyRole::kHalfHeight);
    // The corners are converted from the space of the boy's parent, the one that his position is
    // given in, so that he and the keys are compared on the screen.
    const Vec2 low = boy.getParent()->convertToScreen(boy.getPosition() - half);
    const Vec2 high = boy.getParent()->convertToScreen(boy.getPosition() + half);
    int over = 0;
    for (const PadKey key : {PadKey::kUp, PadKey::kDown, PadKey::kLeft, PadKey::kRight,
                             PadKey::kJump, PadKey::kPush}) {
        const toskel::KeyItem* item = pad->GetKey(key);
        if (!item) continue;
        const Size size = item->getContentSize();
        const Vec2 centre = item->convertToScreen(Vec2(size.width, size.height) / 2);
        // Measures from the centre to the middle of the key's right edge on the screen, so the
        // pad's scale is included. A key 100 wide drawn at double size gives 100, and a radius of
        // 70.
        const float radius =
            kKeyFaceShare * item->convertToScreen({size.width, size.height / 2}).distance(centre);
        // Clamping the centre to the boy's rectangle gives the rectangle's point nearest to it, or
        // the centre itself if that lies inside. With a centre at (100, 100), a radius of 35 and a
        // rectangle from (130, 90) to (160, 150), the nearest point is (130, 100), 30 away, so the
        // key counts.
        const Vec2 nearest(std::clamp(centre.x, low.x, high.x),
                           std::clamp(centre.y, low.y, high.y));
        if (nearest.distance(centre) < radius) ++over;
    }
    return over;
}

bool IsSolved(const Game& game, Argument path) {
    const BaseTrap* trap = game.stage().FindTrap(path);
    // A trap name that the stage does not know fails here, since a plain false would look like a
    // trap still unsolved.
    if (!trap) throw Failure(fmt::format("the stage has no trap \"{}\"", path));
    return trap->IsSolved();
}

/// A probe that needs neither the game nor an argument, or only one of them.
template <class Function>
Probe Lift(Function read) {
    // Wraps functions of four shapes into the one signature that the table holds. The choice is
    // made at compile time, so only the call that fits is compiled. An argument given to a
    // function that takes none is dropped: "boy.x:abc" reads the same as "boy.x". Results become a
    // Reading here, with true as 1.
    return [read](const Game& game, Argument argument) -> Reading {
        if constexpr (std::invocable<Function, const Game&, Argument>) {
            return read(game, argument);
        } else if constexpr (std::invocable<Function, const Game&>) {
            return read(game);
        } else if constexpr (std::invocable<Function, Argument>) {
            return read(argument);
        } else {
            return read();
        }
    };
}

// The table is built at the first call and kept. Its entries hold functions, not values, so
// nothing is read from the game until a probe is asked. A new probe needs only an entry here, with
// a name free of colons.
const std::map<std::string, Probe>& Probes() {
    using G = const Game&;
    static constexpr std::array kFootings{"ground", "sliding", "air"};
    // NameOf picks from these three tables by position. The last two hand states share the word
    // "climbing", so a script cannot tell them apart.
    static constexpr std::array kHands{"free", "box", "ladder", "hanging", "climbing", "climbing"};
    static constexpr std::array kScenes{"none", "splash", "logo", "film", "title", "stage"};
    static const std::map<std::string, Probe> probes{
        {"boy.x", Lift([](G g) { return g.boy().getPositionX(); })},
        {"boy.y", Lift([](G g) { return g.boy().getPositionY(); })},
        {"boy.feet", Lift([](G g) { return g.boy().getPositionY() - BoyRole::kHalfHeight; })},
        {"boy.footing",
         Lift([](G g) { return NameOf(g.boy().GetState().GetStandState(), kFootings); })},
        {"boy.hands", Lift([](G g) { return NameOf(g.boy().GetState().GetHandState(), kHands); })},
        {"boy.animation",
         Lift([](G g) { return std::string(g.boy().GetAnimation().GetCurrentMovement()); })},
        {"control", Lift([](G g) { return g.HasControl(); })},
        {"keys-over-boy", Lift(KeysOverBoy)},
        {"dog.x", Lift([](G g) { return DogAt(g).x; })},
        {"dog.y", Lift([](G g) { return DogAt(g).y; })},
        {"dog.distance", Lift([](G g) { return DogAt(g).distance(g.boy().getPosition()); })},
        {"dog.sitting", Lift([](G g) { return Dog(g).IsSitDown(); })},
        {"dog.animation",
         Lift([](G g) { return Dog(g).GetAnimation().animation().currentMovement(); })},
        {"box.x", Lift([](G g, Argument place) { return BoxAt(g, place).x; })},
        {"box.y", Lift([](G g, Argument place) { return BoxAt(g, place).y; })},
        {"node.x", Lift([](Argument path) { return NodeAt(path).x; })},
        {"node.angle", Lift(AngleOf)},
        {"node.y", Lift([](Argument path) { return NodeAt(path).y; })},
        {"shown", Lift([](Argument path) { return Game::FindShown(path) != nullptr; })},
        {"picture", Lift(PictureAt)},
        {"opacity", Lift(OpacityOf)},
        {"emitting", Lift(IsEmitting)},
        {"solved", Lift(IsSolved)},
        {"flag", Lift([](Argument slot) { return g_TrapVector.IsSet(Id(slot)); })},
        {"revive-point",
         Lift([](G g) { return g.stage().GetReviver()->GetCurrentCheckpoint().number; })},

        {"scene", Lift([] { return NameOf(Controller::GetCurrenStayState(), kScenes); })},
        {"changing-scene", Lift([] { return Director::getInstance()->isChangingScene(); })},
        {"ended", Lift([] { return Director::getInstance()->hasEnded(); })},
        {"stage", Lift([] { return Game::FindStage() ? Game::FindStage()->GetStage() : 0; })},
        {"language", Lift([] { return Controller::GetCurrentLanguage(); })},
        {"account", Lift([] { return !Controller::GetAccountName().empty(); })},

        {"treasure", Lift([](Argument id) { return GetTreasureDataByID_Is_Got(Id(id)); })},
        {"page", Lift([](Argument id) { return GetScriptDataByIDIsGot(Id(id)); })},
        {"achievement",
         Lift([](Argument id) { return GetAchievementDataByIDIsGot(AchievementId{Id(id)}); })},
        {"saved",
         Lift([](Argument index) { return GetAdditionalData(Additional{Id(index)}).asDouble(); })},
        {"hint", Lift([](Argument id) {
             // An id without a record reads as not shown, not as a failure.
             const BubbleRecord* hint = FindBubble(Id(id));
             return hint && hint->shown;
         })},
        {"setting", Lift([](Argument key) { return UserDefault::getBool(key); })},
        {"file", Lift([](Argument name) {
             SaveFile::Flush();  // the saves that the game has made, put down
             return FileUtils::exists(FileUtils::writablePath() + name);
         })},

        {"deaths", Lift([](G g) { return g.report().deaths(); })},
        {"travelled", Lift([](G g) { return g.report().travelled(); })},
        {"passed",
         Lift([](G g, Argument stage) { return g.report().PassedSinceEntered(Id(stage)); })},
        {"checkpoints",
         Lift([](G g) { return static_cast<int>(g.report().checkpoints().size()); })},
        {"treasures", Lift([](G g) { return static_cast<int>(g.report().treasures().size()); })},
        {"pages", Lift([](G g) { return static_cast<int>(g.report().pages().size()); })},
        {"achievements",
         Lift([](G g) { return static_cast<int>(g.report().achievements().size()); })},
        {"rooms", Lift([](G g) {
             const std::vector<int> lit = g.report().RoomsLit();
             // Without a starting value, reduce begins at zero, so the sum over the chapters is a
             // plain int.
             return std::reduce(lit.begin(), lit.end());
         })},
        {"completeness", Lift([](G g) { return g.report().completeness(); })},
        {"missing-resources",
         Lift([] { return static_cast<int>(FileUtils::badResources().size()); })},
    };
    return probes;
}

// Words are ordered by character code, so "10" < "9" holds between words. Numbers are compared
// exactly, while Reading::ToString rounds to tenths: a reading of 99.96 is shown as 100 but does
// not equal it.
template <class T>
bool Compare(const T& left, const std::string& comparison, const T& right) {
    if (comparison == "==") return left == right;
    if (comparison == "!=") return left != right;
    if (comparison == "<") return left < right;
    if (comparison == "<=") return left <= right;
    if (comparison == ">") return left > right;
    if (comparison == ">=") return left >= right;
    throw Failure(fmt::format("\"{}\" is not a comparison", comparison));
}

/// Beside a probe of a place, a value may be a mark, which stands for its x or its y.
double NumberFor(const Game& game, const std::string& probe, const std::string& value) {
    // A first letter means a mark, while a digit or a sign means a number. The value must not be
    // empty. The cast is needed because isalpha is undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(value.front()))) return Words({value}).Number();
    const std::string name = probe.substr(0, probe.find(':'));
    const Vec2 place = game.Place(value);
    // Only a name that ends in ".x" takes the mark's x. Beside any other number probe the mark
    // stands for a height.
    if (name.ends_with(".x")) return place.x;
    // "ledge+10" beside a height means 10 higher.
    const Vec2 mark = game.Place(value.substr(0, value.find_first_of("+-,")));
    // The offset in a mark's text moves the place's x, so the difference between the two x is the
    // offset, and it is added to the height here. With "ledge" at (200, 80), "ledge+10" is the
    // place (210, 80), and 80 + 210 - 200 gives 90. Without an offset the two places are the same
    // and y is left as it is.
    return place.y + place.x - mark.x;
}

}  // namespace

// Rounds numbers to tenths, and the format drops trailing zeros: 12.34 gives "12.3" and 12.0 gives
// "12". Truth therefore shows as "1" or "0".
std::string Reading::ToString() const {
    const auto* word = std::get_if<std::string>(this);
    return word ? *word : fmt::format("{:.6g}", std::round(std::get<double>(*this) * 10) / 10);
}

Reading Read(const Game& game, const std::string& probe) {
    const size_t colon = probe.find(':');
    const auto found = Probes().find(probe.substr(0, colon));
    if (found == Probes().end()) throw Failure(fmt::format("there is no probe \"{}\"", probe));
    // Only the first colon divides, so an argument may hold colons of its own. Without a colon the
    // argument is empty.
    return found->second(game, colon == std::string::npos ? "" : probe.substr(colon + 1));
}

// The text is taken before the loop consumes the words, so that Explain can quote the condition
// whole.
Condition::Condition(const Game& game, Words& words) : game_(game), text_(words.Rest()) {
    do {
        // Braces evaluate from left to right, so "not" is consumed before the probe's name is
        // taken. With parentheses that order would not be assured.
        Clause clause{words.Accept("not"), words.Next()};
        // A bare probe keeps the clause's defaults and so asks whether the reading differs from 0:
        // "control" means "control != 0". The word "then" ends the condition and is left for the
        // caller.
        if (!words.Empty() && words.Peek() != "and" && words.Peek() != "then") {
            clause.comparison = words.Next();
            clause.value = words.Next();
        }
        clauses_.push_back(clause);
    } while (words.Accept("and"));
}

bool Condition::Holds() const {
    // Stops at the first clause that fails, so an earlier clause can guard a later one: in
    // "shown:door and node.x:door > 50" the position is not read while the door is not shown. A
    // "not" turns round its own clause only.
    return std::ranges::all_of(clauses_, [this](const Clause& c) { return Holds(c) != c.negated; });
}

bool Condition::Holds(const Clause& clause) const {
    const Reading reading = Read(game_, clause.probe);
    // A value with a colon is another probe, read now: "picture:a == picture:b".
    if (clause.value.find(':') != std::string::npos) {
        const Reading other = Read(game_, clause.value);
        // A number and a word have no common comparison. Checking here gives a message that names
        // both probes, and lets the std::get below rely on the matching type.
        if (reading.index() != other.index()) {
            throw Failure(
                fmt::format("{} and {} read different kinds of thing", clause.probe, clause.value));
        }
        return std::visit(
            [&](const auto& left) {
                return Compare(left, clause.comparison,
                               std::get<std::decay_t<decltype(left)>>(other));
            },
            static_cast<const Reading::variant&>(reading));
    }
    if (const auto* word = std::get_if<std::string>(&reading)) {
        // Beside a word probe the value is taken literally, so a mark's name is not looked up
        // here.
        return Compare(*word, clause.comparison, clause.value);
    }
    return Compare(std::get<double>(reading), clause.comparison,
                   NumberFor(game_, clause.probe, clause.value));
}

// Reads the probes afresh, including those of clauses that Holds did not reach, so the values are
// those of this moment and not of an earlier check.
std::string Condition::Explain() const {
    std::string text = text_;
    for (const Clause& clause : clauses_) {
        text += fmt::format("; {} is {}", clause.probe, Read(game_, clause.probe).ToString());
        if (clause.value.find(':') != std::string::npos)
            text += fmt::format("; {} is {}", clause.value, Read(game_, clause.value).ToString());
    }
    return text;
}

}  // namespace umbrine::driver
