/*
 * Builds small dog maps from map objects and checks the search for a way, the reading of the
 * connection strings and the lookup of areas. Nodes are addressed by their place in the map, not
 * by id, because an id may occur twice. Build has to run before anything is asked of the map.
 */
#include "roles/dog/DijkstraMap.h"

#include <gmock/gmock.h>

#include "scene/MapObject.h"

namespace umbrine {
namespace {

using ::testing::ElementsAre;

/// Area "a" (x 0 to 100) holds all the nodes; area "b" (x 80 to 300) overlaps it.
class DijkstraMapTest : public ::testing::Test {
protected:
    void Build(const std::vector<std::pair<int, std::string>>& nodes) {
        std::vector<MapObject> objects{
            ValueMap{{"name", "area"}, {"type", "a"}, {"width", 100}, {"height", 100}},
            ValueMap{{"name", "area"}, {"type", "b"}, {"x", 80}, {"width", 220}, {"height", 100}}};
        for (const auto& [id, connect] : nodes) {
            // The connection string holds entries parted by "|", each made of a target id, a way
            // and a flag. A flag of 0 shuts the node that the entry leads to.
            objects.push_back(
                ValueMap{{"name", "path"}, {"type", id}, {"area", "a"}, {"connect", connect}});
        }
        map_.Configure({"dog", objects});
    }

    /// By its place in the map.
    const DJSNode* NodeAt(int place) const { return map_.GetAreaIn(Vec2())->nodes.at(place); }

    std::vector<int> IdsOnTheWay(int fromPlace, int toPlace) const {
        std::vector<int> ids;
        for (const DJSNode* node : map_.GetNearPath(NodeAt(fromPlace), NodeAt(toPlace))) {
            ids.push_back(node->id);
        }
        return ids;
    }

    DijkstraMap map_;
};

TEST_F(DijkstraMapTest, FindsTheFewestHopsAndBreaksTiesByMapOrder) {
    // Ids equal places here. From 0 to 4 there are two ways of two hops, by 2 and by 3. Node 0
    // names 3 first, yet 2 wins, because it stands earlier in the map.
    Build({{0, "3*0*1|2*0*0|1*0*1"},
           {1, "2*0*1"},
           {2, "4*0*0"},
           {3, "4*0*1"},
           {4, "1*0*1"},
           {5, "0*0*1"}});
    EXPECT_THAT(IdsOnTheWay(0, 4), ElementsAre(0, 2, 4));  // although node 2 is shut
    EXPECT_THAT(IdsOnTheWay(3, 2), ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(IdsOnTheWay(3, 3), ElementsAre(3));
    // Nothing leads to node 5, so the search ends at the last node that it reaches.
    EXPECT_THAT(IdsOnTheWay(0, 5), ElementsAre(0, 2, 4));
    // A missing target gives an empty way, unlike a target that cannot be reached.
    EXPECT_TRUE(map_.GetNearPath(NodeAt(0), nullptr).empty());
}

TEST_F(DijkstraMapTest, ReadsWaysAndFlagsFromTheConnections) {
    // Id 99 belongs to no node and has to be passed over. Two nodes share id 7. The last entry is
    // a bare "1" without way or flag, and it reads as a walk.
    Build({{1, "7*2*0|8*3*1|99*0*0"}, {7, "1*0*1|8*0*0"}, {7, ""}, {8, "1"}});
    EXPECT_EQ(NodeAt(0)->GetAccessWay(NodeAt(1)), AccessWay::kJump);
    EXPECT_EQ(NodeAt(0)->GetAccessWay(NodeAt(2)), AccessWay::kSkip);
    EXPECT_EQ(NodeAt(3)->GetAccessWay(NodeAt(0)), AccessWay::kWalk);
    EXPECT_TRUE(NodeAt(0)->enabled);
    EXPECT_FALSE(NodeAt(1)->enabled);

    map_.EnablePath(7);
    EXPECT_TRUE(NodeAt(1)->enabled);
    map_.DisablePath(7);
    // Shutting id 7 must leave neither of its two nodes open.
    EXPECT_FALSE(NodeAt(1)->enabled || NodeAt(2)->enabled);
}

TEST_F(DijkstraMapTest, AreasAnswerInMapOrder) {
    Build({});
    // The point x = 100 lies in both areas, on the very border of "a", and the first in the map
    // wins. Borders count as inside: the rectangle below touches "b" in its corner point alone and
    // is still found.
    const AreaInfo* a = map_.GetAreaIn(Vec2(100, 50));
    const AreaInfo* b = map_.GetAreaIn(Rect(300, 100, 10, 10));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name + b->name, "ab");
    EXPECT_FALSE(map_.GetAreaIn(Vec2(301, 50)));

    // Asked from "a", a rectangle inside "b" counts; asked from "b", one inside "a" does not. The
    // one from 75 to 105 overlaps both areas but lies wholly in neither, so it fails as well.
    EXPECT_TRUE(map_.IsRectInAnyArea(a, {200, 10, 30, 30}));
    EXPECT_FALSE(map_.IsRectInAnyArea(b, {10, 10, 30, 30}));
    EXPECT_FALSE(map_.IsRectInAnyArea(a, {75, 10, 30, 30}));
    EXPECT_FALSE(map_.IsRectInAnyArea(nullptr, {10, 10, 30, 30}));
}

}  // namespace
}  // namespace umbrine
