/*
 * Writes small maps and pictures to disk, loads them as a game would, and checks either the tiles
 * and objects that come back or the colours of a rendered frame. Most tests share one tileset
 * whose single tile has a different colour in each quarter, so a sampled cell tells both where it
 * was drawn and how it was turned. Map files count rows downwards while the screen counts upwards,
 * so in a map of two rows the first one lies at y 32 to 64.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/Quadrants.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileCatalog.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TileMapTest : public EngineTest {
protected:
    // The tile is 16 pixels wide but the maps have cells of 32; with a render size of "grid" it is
    // drawn at twice its size and fills the cell.
    TileMapTest() {
        data_.Write("maps/sets/tiles.tsx", R"(<tileset tilewidth="16" tileheight="16"
            tilerendersize="grid"><image source="tiles.png"/></tileset>)");
        Quadrants(16).save(data_.path() + "maps/sets/tiles.png");
    }

    /// A square map of 32 pixel cells.
    TileMap* Load(const std::string& content, int side = 2) {
        data_.Write("maps/map.tmx", fmt::format(R"(<map orientation="orthogonal" width="{0}"
            height="{0}" tilewidth="32" tileheight="32">
            <tileset firstgid="1" source="sets/tiles.tsx"/>{1}</map>)",
                                                side, content));
        return TileMap::create("maps/map.tmx");
    }

    static std::string Layer(const std::string& cells, const std::string& attributes = "") {
        return fmt::format(R"(<layer name="ground" {}><data encoding="csv">{}</data></layer>)",
                           attributes, cells);
    }
};

TEST_F(TileMapTest, ReadsEveryEncoding) {
    // Five spellings of the same four cells, so one set of checks serves them all. The snippets
    // close the opening tag themselves, because the encoding is an attribute of it. 1073741825 is
    // 2^30 + 1: tile 1 with the flag for a vertical flip.
    const char* encodings[] = {
        "encoding='csv'>\n1,0,\n1073741825,2\n", "encoding='base64'>\n AQAAAAAAAAABAABAAgAAAA==\n",
        "encoding='base64' compression='zlib'>eJxjZIAARgYGByYgDQABcABF",
        "encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkgABGBgYHJiANAJhKg3wQAAAA",
        ">\n <tile gid='1'/><tile/>\n <tile gid='1073741825'/><tile gid='2'/>\n"};
    for (const std::string data : encodings) {
        SCOPED_TRACE(data);
        const TileMap* map = Load("<layer name='ground'><data " + data + "</data></layer>");
        ASSERT_TRUE(map);
        TileLayer* layer = map->getLayer("ground");
        EXPECT_FALSE(layer->getTileAt(0, 0)->isFlippedY());
        EXPECT_TRUE(layer->getTileAt(0, 1)->isFlippedY());
        EXPECT_EQ(layer->getTileAt(1, 1)->gid(), 2u);
        // An empty cell and a column outside the map both give null, so callers need one check for
        // the two.
        EXPECT_FALSE(layer->getTileAt(1, 0));
        EXPECT_FALSE(layer->getTileAt(2, 0));
    }
}

TEST_F(TileMapTest, MalformedMapsGiveNull) {
    // A cell too few, a cell that is no number, a broken stream, a tile without width, a point
    // without its second number, and a tag left open.
    const std::string contents[] = {
        Layer("1,2,3"),
        Layer("1,2,x,4"),
        "<layer><data encoding='base64' compression='zlib'>eJxjZGBg</data></layer>",
        "<tileset firstgid='9' tilewidth='0' tileheight='8'><image source='a.png'/></tileset>",
        "<objectgroup><object><polygon points='1 2'/></object></objectgroup>",
        "<layer>"};
    for (const std::string& content : contents) EXPECT_FALSE(Load(content)) << content;
    // A failed load must write one line that names the map, neither none nor several.
    EXPECT_EQ(Logged("map.tmx"), std::ssize(contents));
}

TEST_F(TileMapTest, ObjectsArriveWithYUpAndPointsWithYDown) {
    const TileMap* map = Load(R"(
        <objectgroup name="road">
          <properties><property name="mode" type="int" value="3"/></properties>
          <object name="b" class="slab" x="1.5" y="10" width="8" height="4" rotation="30">
            <properties><property name="speed" value="007"/></properties></object>
          <object name="a" x="5" y="20"><polygon points="0,0 8,-2.5 4,6"/></object>
        </objectgroup><objectgroup name="road"/>)");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getObjectLayers().size(), 2u);
    const ObjectLayer& road = *map->getObjectLayer("road");
    EXPECT_EQ(road.property("mode"), Value(3));
    // The file gives the upper edge, measured downwards; the object gets its lower edge, measured
    // upwards: 64 - 10 - 4 = 50. An untyped property stays text, so "007" keeps its zeros.
    EXPECT_EQ(road.objects()[0], (ValueMap{{"id", 0},
                                           {"name", "b"},
                                           {"type", "slab"},
                                           {"x", 1.5},
                                           {"y", 50.0},
                                           {"width", 8.0},
                                           {"height", 4.0},
                                           {"rotation", 30.0},
                                           {"speed", "007"}}));
    const Value polygon = *road.object("a");
    // Without a height the object lies at 64 - 20 = 44. Its points stay as written, so -2.5 still
    // means above the object.
    EXPECT_EQ(polygon["y"].asFloat(), 44.f);
    EXPECT_EQ(polygon["points"][1]["y"].asFloat(), -2.5f);
}

TEST_F(TileMapTest, DrawsEveryFlipAndFlipsInPlace) {
    // The diagonal flip swaps the upper right and lower left quarters and comes before the others:
    // with X it first gives red, blue, green, white, and then each row is reversed.
    const std::pair<uint32_t, std::vector<Color>> cases[] = {
        {0, {kRed, kGreen, kBlue, kWhite}},
        {Tile::kFlipX, {kGreen, kRed, kWhite, kBlue}},
        {Tile::kFlipY, {kBlue, kWhite, kRed, kGreen}},
        {Tile::kFlipDiagonal, {kRed, kBlue, kGreen, kWhite}},
        {Tile::kFlipDiagonal | Tile::kFlipX, {kBlue, kRed, kWhite, kGreen}}};
    for (const auto& [flags, colors] : cases) {
        // The tile under test is in the upper right cell, whose centre is (48, 48). Cell 99 has no
        // tile in the picture, and the map must load and draw all the same.
        TileMap* map = Load(Layer(fmt::format("0,{},99,0", flags | 1)));
        Run(map);
        EXPECT_THAT(QuadrantsAround(48, 48, 8), ElementsAreArray(colors)) << flags;

        Tile* tile = map->getLayer("ground")->getTileAt(1, 0);
        // Changing a tile that has already been drawn must show in the next frame; a vertical flip
        // swaps the upper pair of colours with the lower.
        tile->setFlippedY(!tile->isFlippedY());
        EXPECT_THAT(QuadrantsAround(48, 48, 8),
                    ElementsAre(colors[2], colors[3], colors[0], colors[1]));
    }
}

TEST_F(TileMapTest, AZoomedMapHasNoSeamsAndOneDrawCallForEachTileset) {
    constexpr int kSide = 100;
    // White tiles with a gutter of their own, in a picture that is otherwise red.
    Image page{22, 22, std::vector(22 * 22, kRed)};
    // The tile covers texels 3 to 18, and white reaches one texel further on every side. Filtering
    // at a fractional zoom may read that far, but any more would bring in red.
    for (int y = 2; y < 20; ++y) std::fill_n(&page.pixels[y * 22 + 2], 18, kWhite);
    std::string tilesets;
    for (const int gid : {2, 3}) {
        page.save(fmt::format("{}maps/{}.png", data_.path(), gid));
        tilesets += fmt::format(R"(<tileset firstgid="{0}" tilewidth="16" tileheight="16"
            margin="3" tilerendersize="grid"><image source="{0}.png"/></tileset>)",
                                gid);
    }
    std::string cells;
    // The two tilesets alternate from cell to cell, so drawing in cell order would need a new call
    // at nearly every tile.
    for (int i = 0; i < kSide * kSide / 2; ++i) cells += "2,3,";
    TileMap* map = Load(tilesets + Layer(cells), kSide);
    map->setPosition(-700.3f, -911.7f);
    map->setScale(1.37f);
    Run(map);

    const Image frame = captureFrame();
    EXPECT_EQ(std::ranges::count(frame.pixels, kWhite), std::ssize(frame.pixels));
    EXPECT_EQ(Renderer::current()->drawCalls(), 2);
}

TEST_F(TileMapTest, OnlyWhatShowsOfATileIsDrawn) {
    // Two tiles of 16 texels: a block of four by four at (2, 3), and nothing.
    Image page{16, 32, std::vector(16 * 32, kTransparent)};
    for (int y = 3; y < 7; ++y) std::fill_n(&page.pixels[y * 16 + 2], 4, kWhite);
    page.save(data_.path() + "maps/part.png");
    data_.Write("maps/sets/tiles.tsx", R"(<tileset tilewidth="16" tileheight="16"
        tilerendersize="grid"><image source="../part.png"/></tileset>)");
    Run(Load(Layer("1,0,0,0")));
    // At twice the size the block covers x 4 to 12 and y 50 to 58. Samples 2 from its centre fall
    // inside, and samples 7 away fall outside but still within the cell.
    EXPECT_THAT(QuadrantsAround(8, 54, 2), ElementsAre(kWhite, kWhite, kWhite, kWhite));
    EXPECT_THAT(QuadrantsAround(8, 54, 7), ElementsAre(kBlack, kBlack, kBlack, kBlack));

    const TmxFile::Tileset tileset{.image = data_.path() + "maps/part.png",
                                   .tileWidth = 16,
                                   .tileHeight = 16,
                                   .fitsGrid = true};
    const TileCatalog catalog({tileset}, Size(32, 32));

    // With the texel round it that filtering reaches, in a cell of twice the size.
    const auto part = catalog.place({1}, {64, 0});
    ASSERT_TRUE(part);
    // The block's texels 2 to 6 across and 3 to 7 down grow by one on each side, to 1 to 7 and 2
    // to 8. Doubled, that is x 64 + 2 to 64 + 14, and y 32 - 16 to 32 - 4.
    EXPECT_THAT(part->quad.corners,
                ElementsAre(Vec2(66, 16), Vec2(78, 16), Vec2(78, 28), Vec2(66, 28)));
    EXPECT_THAT(part->quad.texels, ElementsAre(Vec2(1, 8), Vec2(7, 8), Vec2(7, 2), Vec2(1, 2)));
    EXPECT_FALSE(catalog.place({2}, {64, 0}));
    // With this flip the quad is the whole cell, not the trimmed part.
    const auto flipped = catalog.place({1 | Tile::kFlipX}, {64, 0});
    ASSERT_TRUE(flipped);
    EXPECT_THAT(flipped->quad.corners,
                ElementsAre(Vec2(64, 0), Vec2(96, 0), Vec2(96, 32), Vec2(64, 32)));

    // A tile clear within, whose gutter holds its neighbour's edge, shows the half texel that
    // filtering takes from it.
    Image guttered{18, 18, std::vector(18 * 18, kTransparent)};
    for (int y = 5; y < 9; ++y) guttered.pixels[y * 18] = kWhite;
    guttered.save(data_.path() + "maps/guttered.png");
    const TileCatalog withGutter({{.image = data_.path() + "maps/guttered.png",
                                   .tileWidth = 16,
                                   .tileHeight = 16,
                                   .margin = 1,
                                   .spacing = 2,
                                   .fitsGrid = true}},
                                 Size(32, 32));
    const auto edge = withGutter.place({1}, {64, 0});
    ASSERT_TRUE(edge);
    // The white texels lie one column left of the tile, in its rows 4 to 7. Grown by one they
    // reach column 0 and rows 3 to 8, and what lies outside the tile is cut off: a strip one texel
    // wide, 2 pixels on screen.
    EXPECT_THAT(edge->quad.corners,
                ElementsAre(Vec2(64, 14), Vec2(66, 14), Vec2(66, 26), Vec2(64, 26)));
}

TEST_F(TileMapTest, ATilesetsColourKeyIsClearAndItsOffsetMovesItsTiles) {
    data_.Write("maps/sets/tiles.tsx", R"(<tileset tilewidth="16" tileheight="16"
        tilerendersize="grid"><tileoffset x="32" y="-32"/>
        <image source="tiles.png" trans="#ff0000"/></tileset>)");
    // The tile is in the lower left cell, and its offset is 32 right and, as the file counts
    // downwards, 32 up. It therefore appears round (48, 48) and leaves its own cell empty, with
    // the red quarter clear.
    Run(Load(Layer("0,0,1,0")));
    EXPECT_THAT(QuadrantsAround(48, 48, 8), ElementsAre(kBlack, kGreen, kBlue, kWhite));
    EXPECT_THAT(QuadrantsAround(16, 16, 8), ElementsAre(kBlack, kBlack, kBlack, kBlack));
}

TEST_F(TileMapTest, AParallaxLayerTrailsTheView) {
    TileMap* map = Load(Layer("0,0,1,0", "parallaxx='0.5'"));
    map->setPosition(-90.f, 0.f);  // the view's centre is 600 into the map
    Run(map);
    // At a factor of 0.5 the layer is carried along by half of the 600, so the cell's centre moves
    // from -90 + 16 to 300 - 90 + 16.
    EXPECT_THAT(QuadrantsAround(300 - 90 + 16, 16, 8), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(TileMapTest, AParallaxLayerKeepsItsWholeOffset) {
    TileMap* map = Load(Layer("0,0,1,0", "parallaxx='0.5' offsetx='-64'"));
    map->setPosition(-90.f, 0.f);
    Run(map);
    // The offset of -64 joins the -90 undiminished, giving -154. Were it scaled by the parallax
    // too, the tile would stand 32 further right.
    EXPECT_THAT(QuadrantsAround(300 - 154 + 16, 16, 8), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

}  // namespace
}  // namespace umbrine
