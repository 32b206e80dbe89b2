/*
 * Plays real chapters on damaged maps, or with a damaged config file; a case passes if the game
 * neither crashes nor hangs. The fixture cuts the slow parts out of the chapter's map, keeps the
 * rest as text in wholeMap_ and writes it to the data folder. Map cases swap one layer's text
 * through PlayWith, which writes the result and calls Play. A case's description is worked out
 * apart from its run, so both must derive the same damage from the case number.
 */
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "app/StageFactories.h"
#include "robustness/DamagedInputTest.h"
#include "robustness/Mutator.h"
#include "scene/revive/Reviver.h"

namespace umbrine {
namespace {

constexpr int kFramesAtEachObject = 3;
constexpr size_t kMostObjectsVisited = 30;

/// Layers whose objects are all of a kind, whatever their names.
const std::set<std::string> kUniformLayers{"back_above", "front_below", "marks", "rooms"};

// Raw format adds no indents or line breaks, so a layer printed alone reads the same as inside the
// whole map. PlayWith finds layers by that match.
std::string XmlOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// A real chapter on its real map, without the tiles and backgrounds that take long to load.
class DamagedStageTest : public DamagedInputTest, public ::testing::WithParamInterface<int> {
protected:
    DamagedStageTest() {
        document_.load_string(Shadow(MapFile()).c_str());
        for (const char* tiles : {"tileset", "layer"}) {
            while (document_.child("map").remove_child(tiles)) continue;
        }
        for (pugi::xml_node layer : document_.child("map").children("objectgroup")) {
            layers_.push_back(layer);
        }
        // Printed after the cuts, by the same function as the layers, so that a layer's text can
        // be found in it.
        wholeMap_ = XmlOf(document_);
        data_.Write(MapFile(), wholeMap_);
        HideBackgrounds(GetParam());
    }

    void SetUp() override { ASSERT_TRUE(StartChapter(GetParam(), kFirstCheckpoint)); }

    static std::string MapFile() { return fmt::format("scene/middlescene/{}M01.tmx", GetParam()); }

    /// Enters, takes the boy to the objects of one layer, and resets and breaks every trap.
    void Play(int run, pugi::xml_node layer = {}) {
        Run();
        // Case numbers spread the runs over the checkpoints. A damaged map that the game declines
        // to start counts as handled.
        if (!StartChapter(GetParam(), kFirstCheckpoint + run % kCheckpointsPerStage)) return;
        // A step may end the scene, so it is held weakly and tested again in both loops.
        const Weak<BaseScene> stage = &scene();
        std::vector<MapObject> objects = stage->ObjectsOf(layer.attribute("name").value());
        // The minimum lets this shrink the list but not grow it: 12 objects stay 12, and 45 become
        // 30.
        objects.resize(std::min(objects.size(), kMostObjectsVisited));
        for (const MapObject& object : objects) {
            if (stage) boy().setPosition(object.center());
            Step(kFramesAtEachObject);
        }
        for (int index = 0; index < kCheckpointsPerStage && stage; ++index) {
            stage->GetReviver()->StrikeTrapsFromReiver(index);
            stage->GetReviver()->StrikeTrapsFromUiEnter(index);
            Step();
        }
    }

    void PlayWith(int run, pugi::xml_node layer, const std::string& replacement) {
        std::string map = wholeMap_;
        const std::string original = XmlOf(layer);
        // The layer must be an unchanged node of document_, or its text is not found and replace
        // throws. Working on a copy keeps wholeMap_ intact.
        data_.Write(MapFile(), map.replace(map.find(original), original.size(), replacement));
        Play(run, layer);
    }

    // layers_ holds handles into this document, so it must not be reloaded or edited after the
    // constructor.
    pugi::xml_document document_;
    std::vector<pugi::xml_node> layers_;
    std::string wholeMap_;
};

TEST_P(DamagedStageTest, AMapThatLacksAnObject) {
    std::vector<std::pair<pugi::xml_node, std::string>> cases;
    for (pugi::xml_node layer : layers_) {
        if (kUniformLayers.contains(layer.attribute("name").value())) continue;
        std::set<std::string> names;
        for (pugi::xml_node object : layer.children("object")) {
            names.insert(object.attribute("name").value());
        }
        // Objects that share a name make one case, and the attempt removes them together.
        for (const std::string& name : names) cases.emplace_back(layer, name);
    }
    const auto attempt = [&](int run) {
        const auto& [layer, name] = cases[run];
        pugi::xml_document scratch;
        // The removal works on a copy, because PlayWith needs the original layer to find its text
        // in the map.
        pugi::xml_node copy = scratch.append_copy(layer);
        while (copy.remove_child(copy.find_child_by_attribute("object", "name", name.c_str()))) {
        }
        PlayWith(run, layer, XmlOf(copy));
    };
    ForEachCase(cases.size(), attempt, [&](int run) {
        const auto& [layer, name] = cases[run];
        return fmt::format("{} without {}", layer.attribute("name").value(), name);
    });
}

TEST_P(DamagedStageTest, AMapThatLacksALayer) {
    ForEachCase(
        layers_.size(), [&](int run) { PlayWith(run, layers_[run], ""); },
        [&](int run) { return layers_[run].attribute("name").value(); });
}

TEST_P(DamagedStageTest, AMapWithWrongValues) {
    // With 10 layers, seeds 3 and 13 damage the same layer in different ways.
    const auto layerOf = [&](int seed) { return layers_[seed % layers_.size()]; };
    // A seed gives the same damage on each call, so the description shows what the attempt played.
    const auto damaged = [&](int seed) { return Mutator(seed).MutateValue(XmlOf(layerOf(seed))); };
    ForEachCase(
        Mutator::Cases(), [&](int seed) { PlayWith(seed, layerOf(seed), damaged(seed)); },
        [&](int seed) {
            return fmt::format("seed {}, {}: {}", seed, layerOf(seed).attribute("name").value(),
                               Excerpt(XmlOf(layerOf(seed)), damaged(seed)));
        });
}

TEST_P(DamagedStageTest, AMapWithHugeNumbers) {
    // 1e38 still fits a float but its square does not, and 99999999999 is beyond a 32-bit int.
    const std::pair<const char*, const char*> cases[] = {
        {"road", R"(<object x="0" y="0"><polygon points="160,160 160,0 0,0 1e38,160"/></object>)"},
        {"ladder", R"(<object x="0" y="0" width="1e38" height="9000"/>)"},
        {"small_map_data", R"(<properties><property name="_numberOfLine" value="9"/>
            <property name="_numberOfColumn" value="99999999999"/></properties>)"},
    };
    const auto attempt = [&](int run) {
        const auto& [name, content] = cases[run];
        pugi::xml_node layer = document_.child("map").find_child_by_attribute("name", name);
        // A chapter without such a layer has nothing to replace, and the case passes.
        if (!layer) return;
        PlayWith(run, layer,
                 fmt::format(R"(<objectgroup name="{}">{}</objectgroup>)", name, content));
    };
    ForEachCase(std::size(cases), attempt, [&](int run) { return cases[run].first; });
}

TEST_P(DamagedStageTest, Shapes) {
    const std::string file = "config/peconfig.plist";
    // The map stays whole here, and Play gets no layer, so it asks for objects under an empty
    // name.
    ForEachMutation(Shadow(file), [&](const std::string& text, int seed) {
        data_.Write(file, text);
        Play(seed);
    });
}

/// Every chapter of the stage list.
std::vector<int> Chapters() {
    std::vector<int> chapters;
    for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
        if (FindStageFactory(stage)) chapters.push_back(stage);
    }
    return chapters;
}

INSTANTIATE_TEST_SUITE_P(Chapter, DamagedStageTest, ::testing::ValuesIn(Chapters()));

}  // namespace
}  // namespace umbrine
