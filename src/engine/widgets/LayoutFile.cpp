/*
 * Turns a JSON layout into a tree of nodes. loadLayout registers the atlases the file lists, then
 * LayoutReader builds recursively: it makes a node by its type, applies the keys shared by all
 * types, and attaches the finished children. Malformed data and missing pictures throw a
 * FormatError, which abandons the whole tree, not just the node at fault.
 */
#include "engine/widgets/LayoutFile.h"

#include "engine/files/FormatError.h"
#include "engine/files/Json.h"
#include "engine/files/ValueGeometry.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"

namespace umbrine {
namespace {

constexpr float kDefaultFontSize = 20.f;

TextAlign readAlign(const Value& value) {
    const std::string name = value.asString("left");
    if (name == "left") return TextAlign::kLeft;
    if (name == "center") return TextAlign::kCenter;
    if (name == "right") return TextAlign::kRight;
    throw FormatError("unknown alignment \"" + name + "\"");
}

// Runs after the node's own maker, so size and anchor fall back to what the type has set up: a
// button without a size key keeps that of its picture, and its middle anchor.
void applyCommonKeys(Node& node, const Value& data) {
    node.setName(data["name"].asString());
    node.setTag(data["tag"].asInt(Node::kNoTag));
    node.setContentSize(toSize(data["size"], node.getContentSize()));
    node.setAnchorPoint(toVec2(data["anchor"], node.getAnchorPoint()));
    node.setPosition(toVec2(data["position"]));
    // A single number scales both ways, so 2 gives {2, 2}; a pair sets each direction by itself.
    const float evenScale = data["scale"].asFloat(1.f);
    const Vec2 scale = toVec2(data["scale"], {evenScale, evenScale});
    node.setScale(scale.x, scale.y);
    node.setRotation(data["rotation"].asFloat());
    const Color color = toColor(data["color"]);
    node.setColor(color);
    // The colour's alpha serves as the opacity unless the file gives one separately.
    node.setOpacity(data["opacity"].asInt(color.a));
    node.setVisible(data["visible"].asBool(true));
    node.setLocalZOrder(data["z"].asInt());
}

// The size goes to the constructor because a Viewport measures its inner container against it
// there. Further arguments follow it, such as the spacing of a list.
template <class T, class... Args>
T* makePanel(const Value& data, Args... args) {
    T* panel = make<T>(toSize(data["size"]), args...);
    panel->setBackground(toColor(data["background"], kTransparent));
    // The defaults are asked of the new panel since they differ by type: a Viewport has switched
    // on both clipping and touch in its constructor.
    panel->setClipsChildren(data["clip"].asBool(panel->clipsChildren()));
    panel->setTouchEnabled(data["touch"].asBool(panel->isTouchEnabled()));
    return panel;
}

void attach(Node& parent, Node* child) {
    // A ListView is a Viewport too, so it must be tested first; otherwise its items would land in
    // the inner container without being stacked.
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
        list->addItem(child);
    } else if (auto* view = dynamic_cast<Viewport*>(&parent)) {
        view->getInnerContainer()->addChild(child);
    } else {
        parent.addChild(child);
    }
}

/// Makes the nodes of one file.
class LayoutReader {
public:
    explicit LayoutReader(std::string file) : file_(std::move(file)) {}

    Node* build(const Value& data) const {
        Node* node = makeNode(data);
        applyCommonKeys(*node, data);
        // A child is complete, with its size and scale, before it is attached, because a list
        // measures its items as they are added.
        for (const Value& child : data["children"].asVector()) attach(*node, build(child));
        return node;
    }

private:
    Node* makeNode(const Value& data) const {
        const std::string type = data["type"].asString("node");
        if (type == "node") return make<Node>();
        if (type == "sprite") return makeSprite(data);
        if (type == "image") return makeImage(data);
        if (type == "button") return makeButton(data);
        if (type == "text") return makeText(data);
        if (type == "panel") return makePanel<Panel>(data);
        if (type == "scroll") return makeScrollView(data);
        if (type == "list") return makePanel<ListView>(data, data["spacing"].asFloat());
        // A missing type means a plain node, but a misspelt one fails the load.
        throw FormatError("unknown node type \"" + type + "\"");
    }

    Node* makeSprite(const Value& data) const {
        Sprite* sprite = make<Sprite>();
        sprite->setSpriteFrame(optionalPicture(data["picture"]));
        return sprite;
    }

    Node* makeImage(const Value& data) const {
        ImageView* image = ImageView::create(locate(data["picture"].asString()));
        // Thrown here because build would go on to use the null node.
        if (!image) throw FormatError("a picture is missing");
        const float border = data["border"].asFloat();
        // A border of 0 leaves no corners, so the picture is stretched as a whole.
        image->enableNineSlice({border, border});
        return image;
    }

    Node* makeButton(const Value& data) const {
        Button* button = Button::create();
        // An absent key gives null, for which setPictures puts in the normal picture; a key naming
        // a missing picture throws instead.
        button->setPictures(optionalPicture(data["picture"]), optionalPicture(data["pressed"]),
                            optionalPicture(data["disabled"]));
        return button;
    }

    static Node* makeText(const Value& data) {
        return make<Text>(data["text"].asString(), data["fontSize"].asFloat(kDefaultFontSize),
                          data["wrap"].asFloat(), readAlign(data["align"]));
    }

    static Node* makeScrollView(const Value& data) {
        ScrollView* view = makePanel<ScrollView>(data);
        view->setInnerContainerSize(toSize(data["innerSize"]));
        return view;
    }

    /// The name by which the caches will find a picture.
    std::string locate(const std::string& name) const {
        // Sprite frames win over files, and a file beside the layout wins over the same name taken
        // as it stands. The plain name is also the answer when nothing is found, which leaves the
        // failure to the caller.
        if (SpriteFrameCache::getInstance()->find(name)) return name;
        const std::string nearby = FileUtils::beside(file_, name);
        return FileUtils::exists(nearby) ? nearby : name;
    }

    SpriteFrame* optionalPicture(const Value& name) const {
        if (name.isNull()) return nullptr;
        SpriteFrame* picture = SpriteFrame::fromFrameOrFile(locate(name.asString()));
        if (!picture) throw FormatError("a picture is missing");
        return picture;
    }

    // The path of the layout itself, from which locate finds neighbouring pictures.
    std::string file_;
};

}  // namespace

Node* loadLayout(const std::string& file) {
    const Value root = readJson(file);
    if (root.isNull()) return nullptr;
    return parseOrReport(file, [&] {
        if (!root.isMap()) throw FormatError("not a layout");
        // Atlases come before the nodes, so that locate can find their frames by name.
        for (const Value& atlas : root["atlases"].asVector()) {
            SpriteFrameCache::getInstance()->addAtlas(FileUtils::beside(file, atlas.asString()));
        }
        return LayoutReader(file).build(root);
    });
}

}  // namespace umbrine
