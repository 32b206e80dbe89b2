/*
 * Checks what the map reader makes of a file before anything is drawn: layers, objects, tilesets,
 * and the reasons it logs when it refuses. The tests write a map, with any templates and tilesets
 * it refers to, and compare the fields of the resulting structure. Groups are flattened into their
 * layers, templates are merged into their objects, and heights are turned to count upwards from
 * the bottom of the map, here 64 pixels high. A refusal gives an empty result and a logged reason.
 * The last test compares whole example maps with counts made by a separate script.
 */
#include "engine/tilemap/TmxFile.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "engine/files/Json.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using testing::ElementsAre;

/// The reader alone, on small maps of 2 by 2 cells of 32 pixels.
class TmxFileTest : public EngineTest {
protected:
    TmxFileTest() {
        data_.Write("maps/sets/tiles.tsx", R"(<tileset tilewidth="16" tileheight="16">
            <image source="tiles.png"/></tileset>)");
    }

    // Each call overwrites the same map file, so a test can read many contents in turn. The shared
    // tileset comes first with tile numbers from 1, so any that a test adds must start higher.
    std::optional<TmxFile> Read(const std::string& content, const std::string& header = "") {
        data_.Write("maps/map.tmx", fmt::format(R"(<map orientation="orthogonal" width="2"
            height="2" tilewidth="32" tileheight="32" {}>
            <tileset firstgid="1" source="sets/tiles.tsx"/>{}</map>)",
                                                header, content));
        return TmxFile::load("maps/map.tmx");
    }

    static std::string Layer(const std::string& name, const std::string& attributes = "") {
        return fmt::format(R"(<layer name="{}" {}><data encoding="csv">1,0,0,0</data></layer>)",
                           name, attributes);
    }

    // Both lookups throw on an index out of range, so a missing layer or object fails the test
    // instead of reading past the end.
    static const ValueMap& Object(const TmxFile& map, size_t layer, size_t index) {
        return map.objectLayers.at(layer).objects().at(index);
    }
};

// Going down through groups, offsets add up while opacity and parallax multiply, and a hidden
// group hides what is in it.
TEST_F(TmxFileTest, GroupsHandTheirPlaceLookAndParallaxDownToTheirLayers) {
    const auto map = Read(R"(
        <group name="hall" offsetx="10" offsety="5" opacity="0.5" parallaxx="0.5">
          )" + Layer("floor", "offsetx='1' opacity='0.5' parallaxx='0.5'") +
                          R"(
          <group name="cellar" visible="0" parallaxy="2">)" +
                          Layer("hidden") + R"(</group>
          <objectgroup name="things" offsetx="2">
            <object name="urn" x="1" y="4" width="2" height="2"/></objectgroup>
        </group>)" + Layer("after"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->layers.size(), 3u);
    const TmxFile::Layer& floor = map->layers[0];
    EXPECT_EQ(floor.name, "floor");
    // 0.5 of the group times 0.5 of its own; the offset is 10 + 1, and the group's 5 downwards
    // becomes -5.
    EXPECT_EQ(floor.opacity, 0.25f);
    EXPECT_EQ(floor.offsetX, 11.f);
    EXPECT_EQ(floor.offsetY, -5.f);
    EXPECT_EQ(floor.parallaxX, 0.25f);
    EXPECT_TRUE(floor.visible);
    EXPECT_EQ(floor.tiles.size(), 4u);

    // This layer states nothing itself. It is hidden by the inner group and takes its opacity and
    // horizontal parallax from the outer one, two levels up.
    const TmxFile::Layer& hidden = map->layers[1];
    EXPECT_FALSE(hidden.visible);
    EXPECT_EQ(hidden.opacity, 0.5f);
    EXPECT_EQ(hidden.parallaxX, 0.5f);
    EXPECT_EQ(hidden.parallaxY, 2.f);
    // A layer that follows the group must start from the defaults again, with nothing left over
    // from it.
    EXPECT_EQ(map->layers[2].name, "after");
    EXPECT_EQ(map->layers[2].offsetX, 0.f);

    ASSERT_EQ(map->objectLayers.size(), 1u);
    EXPECT_EQ(map->objectLayers[0].name(), "things");
    const ValueMap& urn = Object(*map, 0, 0);
    // Objects have the offsets worked into their position, where tile layers keep them as fields:
    // x is 10 + 2 + 1, and y subtracts the group's 5, the object's own 4 and its height of 2.
    EXPECT_EQ(urn.at("x"), Value(13.0));
    EXPECT_EQ(urn.at("y"), Value(64.0 - 5 - 4 - 2));
}

TEST_F(TmxFileTest, TileObjectsKeepTheirFlipsAndEllipsesAndPointsSayWhatTheyAre) {
    const auto map = Read(R"(<objectgroup>
        <object name="mirrored" gid="2147483650" x="0" y="32" width="32" height="32"/>
        <object name="upturned" gid="1073741825" x="0" y="32" width="32" height="32"/>
        <object name="plain" gid="1" x="0" y="32" width="32" height="32"/>
        <object name="pool" x="1" y="2" width="4" height="4"><ellipse/></object>
        <object name="spot" x="1" y="2"><point/></object>
        <object name="box" x="1" y="2" width="4" height="4"/>
        </objectgroup>)");
    ASSERT_TRUE(map);
    // Gathers the tile number and both flips as integers, so that one list shows that the flags
    // were taken out of the number. 2147483650 is 2^31 + 2, which reads as tile 2 flipped in x.
    const auto keys = [&](size_t index) {
        const ValueMap& object = Object(*map, 0, index);
        return std::vector{valueAt(object, "gid").asInt(), valueAt(object, "flippedX").asInt(),
                           valueAt(object, "flippedY").asInt()};
    };
    EXPECT_THAT(keys(0), ElementsAre(2, 1, 0));
    EXPECT_THAT(keys(1), ElementsAre(1, 0, 1));
    EXPECT_THAT(keys(2), ElementsAre(1, 0, 0));
    EXPECT_EQ(valueAt(Object(*map, 0, 3), "shape"), Value("ellipse"));
    EXPECT_EQ(valueAt(Object(*map, 0, 4), "shape"), Value("point"));
    // A plain rectangle is known by having no shape at all, so code that reads objects must allow
    // for the missing key.
    EXPECT_FALSE(Object(*map, 0, 5).contains("shape"));
}

TEST_F(TmxFileTest, AnObjectMadeFromATemplateTakesWhatItDoesNotSayItself) {
    data_.Write("maps/things/crate.tx", R"(<template><object name="crate" type="box" width="16"
        height="8"><properties><property name="density" type="float" value="2"/>
        <property name="effect" value="thud"/></properties><polygon points="0,0 16,0 8,-8"/>
        </object></template>)");
    // Its tileset starts at 3 in the template, and at 1 in the map.
    data_.Write("maps/things/urn.tx", R"(<template><tileset firstgid="3"
        source="../sets/tiles.tsx"/><object name="urn" gid="2147483652" width="32" height="32"/>
        </template>)");
    // The three objects cover an override of one property, an override of name and shape, and a
    // tile number that has to be translated.
    const auto map = Read(R"(<objectgroup>
        <object id="7" template="things/crate.tx" x="3" y="40">
          <properties><property name="effect" value="crash"/></properties></object>
        <object id="8" template="things/crate.tx" name="lid" x="3" y="40"><point/></object>
        <object id="9" template="things/urn.tx" x="0" y="64"/>
        </objectgroup>)");
    ASSERT_TRUE(map);
    const ValueMap& crate = Object(*map, 0, 0);
    EXPECT_EQ(crate.at("id"), Value(7));
    EXPECT_EQ(crate.at("name"), Value("crate"));
    EXPECT_EQ(crate.at("type"), Value("box"));
    EXPECT_EQ(crate.at("width"), Value(16.0));
    // The position comes from the map and the height of 8 from the template, so both are needed to
    // find the lower edge: 64 - 40 - 8.
    EXPECT_EQ(crate.at("y"), Value(64.0 - 48));
    // Properties are merged one by one: replacing the effect must not lose the density that stands
    // beside it.
    EXPECT_EQ(crate.at("density"), Value(2.0));
    EXPECT_EQ(crate.at("effect"), Value("crash"));
    EXPECT_EQ(crate.at("points").asVector().size(), 3u);

    const ValueMap& lid = Object(*map, 0, 1);
    EXPECT_EQ(lid.at("name"), Value("lid"));
    EXPECT_EQ(lid.at("effect"), Value("thud"));
    // An object has one shape, so its own point replaces the template's polygon, and the points
    // must go too.
    EXPECT_EQ(valueAt(lid, "shape"), Value("point"));
    EXPECT_FALSE(lid.contains("points"));

    const ValueMap& urn = Object(*map, 0, 2);
    // 2147483652 is 2^31 + 4. In the template 4 is the second tile of a set that starts at 3; in
    // the map the same set starts at 1, so it becomes 2 and the flip is kept. The two files name
    // the tileset by different relative paths, which must be matched as one.
    EXPECT_EQ(urn.at("gid"), Value(2));
    EXPECT_EQ(urn.at("flippedX"), Value(true));
}

TEST_F(TmxFileTest, ReadsATilesetsOffsetAndColourKey) {
    data_.Write("maps/sets/tiles.tsx", R"(<tileset tilewidth="16" tileheight="16">
        <tileoffset x="4" y="-6"/><image source="tiles.png" trans="ff8001"/></tileset>)");
    const auto map = Read("");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tilesets[0].offsetX, 4.f);
    EXPECT_EQ(map->tilesets[0].offsetY, 6.f);
    // The key is read as pairs of hexadecimal digits, here without a leading #: ff is 255, 80 is
    // 128 and 01 is 1.
    EXPECT_EQ(map->tilesets[0].colourKey, (Color{255, 128, 1}));
}

TEST_F(TmxFileTest, WhatItCannotReadRefusesTheMapAndSaysWhat) {
    data_.Write("maps/sets/keyed.tsx", R"(<tileset tilewidth="16" tileheight="16">
        <image source="tiles.png" trans="pink"/></tileset>)");
    data_.Write("maps/things/stacked.tx", R"(<template><object template="crate.tx"/></template>)");
    // This tileset is not one of the map's, so the tile has no number there.
    data_.Write("maps/things/foreign.tx", R"(<template><tileset firstgid="1"
        source="other.tsx"/><object gid="1"/></template>)");
    // Tile 2 comes before the first number of the template's one tileset, so it belongs to none.
    data_.Write("maps/things/before.tx", R"(<template><tileset firstgid="3"
        source="../sets/tiles.tsx"/><object gid="2"/></template>)");
    // Each content is paired with a piece of the message it must cause, so a map refused for some
    // other reason does not pass.
    const std::pair<std::string, std::string> cases[] = {
        {"<tileset firstgid='5' source='sets/keyed.tsx'/>", "colour key is no colour"},
        {"<imagelayer name='sky'><image source='sky.png'/></imagelayer>", "image layers"},
        {"<objectgroup><object template='things/none.tx'/></objectgroup>", "none.tx is missing"},
        {"<objectgroup><object template='things/stacked.tx'/></objectgroup>", "from another"},
        {"<objectgroup><object template='things/foreign.tx'/></objectgroup>", "no tileset"},
        {"<objectgroup><object template='things/before.tx'/></objectgroup>", "no tileset"},
        {R"(<objectgroup><properties><property name="door" type="class" propertytype="Door">
            <properties/></property></properties></objectgroup>)",
         "of a class"},
        {R"(<tileset firstgid="5" tilewidth="16" tileheight="16" objectalignment="topleft">
            <image source="sets/tiles.png"/></tileset>
            <objectgroup><object gid="6" x="0" y="0" width="16" height="16"/></objectgroup>)",
         "placed by the topleft of its tile"},
        {"<layer><data><tile/><tile/><tile/></data></layer>", "3 <tile> cells, not 4"},
        {"<layer><data encoding='base64' compression='zstd'>KLUv</data></layer>", "zstd"},
    };
    for (const auto& [content, reason] : cases) {
        // Two reasons occur more than once in the table, so the count is compared with the one
        // before the read and not with 1.
        const int before = Logged(reason);
        EXPECT_FALSE(Read(content)) << content;
        EXPECT_EQ(Logged(reason), before + 1) << reason;
    }
    // Besides its reason, every refusal names the map that was being loaded, once.
    EXPECT_EQ(Logged("Cannot load maps/map.tmx"), std::ssize(cases));

    // Only a tile object of such a tileset is refused.
    EXPECT_TRUE(Read(R"(<tileset firstgid="5" tilewidth="16" tileheight="16"
        objectalignment="center"><image source="sets/tiles.png"/></tileset>
        <tileset firstgid="9" tilewidth="16" tileheight="16" objectalignment="bottomleft">
        <image source="sets/tiles.png"/></tileset><objectgroup>
        <object gid="1" width="16" height="16"/><object gid="9" width="16" height="16"/>
        <object x="0" y="0" width="16" height="16"/></objectgroup>)"));
}

/// In kilobytes, the most that the process has held so far.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(TmxFileTest, AHugeMapIsRefusedBeforeItsCellsAreMade) {
    // Zlib's smallest stream, which takes no more than its header to hold.
    const std::string layer =
        "<layer><data encoding='base64' compression='zlib'>eJwDAAAAAAE=</data></layer>";
    // The peak does not fall when memory is freed, so it also catches cells that were made and
    // dropped again before the load returned.
    const long before = PeakMemory();
    data_.Write("maps/huge.tmx", R"(<map orientation="orthogonal" width="8192" height="8192"
        tilewidth="32" tileheight="32">)" +
                                     layer + "</map>");
    EXPECT_FALSE(TmxFile::load("maps/huge.tmx"));
    // The stream is far too short for these cells and would be refused in any case. The message
    // proves that the size was what stopped it.
    EXPECT_EQ(Logged("a map of 8192 by 8192 cells is too large"), 1);
    // The map has 67,108,864 cells. Even at one byte each they would take 64 MiB, four times what
    // is allowed here.
    EXPECT_LT(PeakMemory() - before, 16 * 1024);

    // Within bounds alone, but not together.
    std::string layers;
    // One layer has 2048 * 2048 = 4,194,304 cells and five have 20,971,520, so the limit must be
    // kept on the sum over the layers.
    for (int i = 0; i < 5; ++i) layers += layer;
    data_.Write("maps/deep.tmx", R"(<map orientation="orthogonal" width="2048" height="2048"
        tilewidth="32" tileheight="32">)" +
                                     layers + "</map>");
    EXPECT_FALSE(TmxFile::load("maps/deep.tmx"));
    EXPECT_EQ(Logged("too many cells"), 1);
}

TEST_F(TmxFileTest, ReadsTheEditorsOwnExamplesInEveryEncoding) {
    // Where Debian's package of the editor puts them.
    const std::string examples = "/usr/share/doc/tiled/examples";
    // The examples are not part of the sources, so a machine without them skips the test instead
    // of failing.
    if (!std::filesystem::is_directory(examples)) GTEST_SKIP() << "no examples in " << examples;
    const std::string script = SourceDir() + "tests/engine/tiled_examples.py";
    const std::string command =
        fmt::format("/usr/bin/python3 '{}' '{}' '{}tiled'", script, examples, data_.path());
    // Everything below reads what the script leaves in the data folder, so there is no use going
    // on if it fails.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Value manifest = readJson("tiled/manifest.json");
    int read = 0;
    for (const Value& entry : manifest.asVector()) {
        const std::string name = "tiled/" + entry["map"].asString();
        SCOPED_TRACE(name);
        const std::optional<TmxFile> map = TmxFile::load(name);
        // The manifest also lists maps that use something the reader refuses. They must fail with
        // one logged line and not come back half read.
        if (!entry["readable"].asBool()) {
            EXPECT_FALSE(map);
            EXPECT_EQ(Logged("Cannot load " + name), 1);
            continue;
        }
        ASSERT_TRUE(map);
        std::vector<int> cells, objects, expectedCells, expectedObjects;
        for (const TmxFile::Layer& layer : map->layers) {
            // The tile number serves as the condition: zero is an empty cell and counts as false,
            // so this is the number of filled cells.
            cells.push_back(std::ranges::count_if(layer.tiles, &Tile::gid));
        }
        for (const ObjectLayer& layer : map->objectLayers) {
            objects.push_back(std::ssize(layer.objects()));
        }
        for (const Value& count : entry["cells"].asVector()) expectedCells.push_back(count.asInt());
        for (const Value& count : entry["objects"].asVector()) {
            expectedObjects.push_back(count.asInt());
        }
        // The lists hold one count for each layer, in order, so a layer that is lost, added or out
        // of place shows as well as a wrong count.
        EXPECT_EQ(cells, expectedCells);
        EXPECT_EQ(objects, expectedObjects);
        ++read;
    }
    // Without this the test would pass on an empty manifest, or on one where no map is readable.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace umbrine
