/*
 * Turns the content and the button of a Murmel message into Java objects. Each class stores its
 * values as constants at construction, and `getJavaObject` builds a fresh object of the matching
 * Java class on each call, so nothing is shared between two calls. The bases hold the one text
 * that their subclasses have in common, a main URL or a button name. Constructors and destructors
 * log their names, so a derived object leaves one line for each level of its hierarchy, base first
 * on the way up and last on the way down.
 */
#include "platform/MUMessage.h"

#include "engine/java/Types.h"
#include "platform/BridgeLog.h"

namespace umbrine {

// What the URL stands for depends on the subclass: the picture for images and videos, the icon for
// links, and nothing for text.
MUMessageTypeInfo::MUMessageTypeInfo(std::string mainUrl) : mainUrl_(std::move(mainUrl)) {
    BridgeLog("MUMessageTypeInfo");
}

MUMessageTypeInfo::~MUMessageTypeInfo() { BridgeLog("~MUMessageTypeInfo"); }

TypeInfoText::TypeInfoText() : MUMessageTypeInfo("") { BridgeLog("TypeInfoText"); }

TypeInfoText::~TypeInfoText() { BridgeLog("~TypeInfoText"); }

// Calls no setters, since a text message carries no values of its own.
jni::Object TypeInfoText::getJavaObject() const {
    return jni::Class("com/harvail/zolk/murmel/MsgText").construct();
}

// Height comes before width, and as both are int the compiler will not notice a swap: 200, 300
// means 200 high and 300 wide.
TypeInfoImage::TypeInfoImage(std::string picUrl, int height, int width)
    : MUMessageTypeInfo(std::move(picUrl)), mHeight_(height), mWidth_(width) {
    BridgeLog("TypeInfoImage");
}

TypeInfoImage::~TypeInfoImage() { BridgeLog("~TypeInfoImage"); }

jni::Object TypeInfoImage::getJavaObject() const {
    jni::Object java = jni::Class("com/harvail/zolk/murmel/MsgImage").construct();
    java.call("setmPicUrl", mainUrl_);
    java.call("setmHeight", mHeight_);
    java.call("setmWidth", mWidth_);
    return java;
}

TypeInfoVideo::TypeInfoVideo(std::string picUrl, int height, int width, std::string mediaUrl)
    : TypeInfoImage(std::move(picUrl), height, width), mMediaUrl_(std::move(mediaUrl)) {
    BridgeLog("TypeInfoVideo");
}

TypeInfoVideo::~TypeInfoVideo() { BridgeLog("~TypeInfoVideo"); }

// Repeats the setters of the image because `TypeInfoImage::getJavaObject` would construct a
// `MsgImage`, not a `MsgVideo`. A property added to the image must be added here too.
jni::Object TypeInfoVideo::getJavaObject() const {
    jni::Object java = jni::Class("com/harvail/zolk/murmel/MsgVideo").construct();
    java.call("setmPicUrl", mainUrl_);
    java.call("setmMediaUrl", mMediaUrl_);
    java.call("setmHeight", mHeight_);
    java.call("setmWidth", mWidth_);
    return java;
}

TypeInfoLink::TypeInfoLink(std::string iconUrl, std::string url)
    : MUMessageTypeInfo(std::move(iconUrl)), mUrl_(std::move(url)) {
    BridgeLog("TypeInfoLink");
}

TypeInfoLink::~TypeInfoLink() { BridgeLog("~TypeInfoLink"); }

jni::Object TypeInfoLink::getJavaObject() const {
    jni::Object java = jni::Class("com/harvail/zolk/murmel/MsgLink").construct();
    java.call("setmIconUrl", mainUrl_);
    java.call("setmUrl", mUrl_);
    return java;
}

MUMessageButton::MUMessageButton(std::string name) : mName_(std::move(name)) {
    BridgeLog("MUMessageButton");
}

MUMessageButton::~MUMessageButton() { BridgeLog("~MUMessageButton"); }

ButtonApp::ButtonApp(std::string name, std::string messageExt)
    : MUMessageButton(std::move(name)), mMessageExt_(std::move(messageExt)) {
    BridgeLog("ButtonApp");
}

ButtonApp::~ButtonApp() { BridgeLog("~ButtonApp"); }

jni::Object ButtonApp::getJavaObject() const {
    jni::Object java = jni::Class("com/harvail/zolk/murmel/BtnApp").construct();
    java.call("setmName", mName_);
    java.call("setmMessageExt", mMessageExt_);
    return java;
}

ButtonWebview::ButtonWebview(std::string name, std::string url)
    : MUMessageButton(std::move(name)), mUrl_(std::move(url)) {
    BridgeLog("ButtonWebview");
}

ButtonWebview::~ButtonWebview() { BridgeLog("~ButtonWebview"); }

jni::Object ButtonWebview::getJavaObject() const {
    jni::Object java = jni::Class("com/harvail/zolk/murmel/BtnWeb").construct();
    java.call("setmName", mName_);
    java.call("setmUrl", mUrl_);
    return java;
}

// All four parameters are strings, so a wrong order compiles; keep name, title, ranking button
// name, extra text.
ButtonRankView::ButtonRankView(std::string name, std::string title, std::string rankViewButtonName,
                               std::string messageExt)
    : MUMessageButton(std::move(name)),
      mTitle_(std::move(title)),
      mRankViewButtonName_(std::move(rankViewButtonName)),
      mMessageExt_(std::move(messageExt)) {
    BridgeLog("ButtonRankView");
}

ButtonRankView::~ButtonRankView() { BridgeLog("~ButtonRankView"); }

jni::Object ButtonRankView::getJavaObject() const {
    jni::Object java = jni::Class("com/harvail/zolk/murmel/BtnRank").construct();
    java.call("setmName", mName_);
    java.call("setmTitle", mTitle_);
    java.call("setmRankViewButtonName", mRankViewButtonName_);
    java.call("setmMessageExt", mMessageExt_);
    return java;
}

}  // namespace umbrine
