#include "platform/agency/Arguments.h"

#include "platform/BridgeLog.h"

namespace umbrine {

using jni::Object;

std::string ToText(jobject string) {
    BridgeLog("RQPlatform::java2c ");
    const std::string text = jni::readString(string);
    if (!text.empty()) BridgeLog("RQPlatform::java2c ");
    return text.substr(0, text.find('\0'));
}

std::vector<std::string> ToTexts(jobject list) {
    return jni::readList(Object::borrow(list),
                         [](const Object& item) { return ToText(item.ref()); });
}

std::vector<std::string> ToWholeTexts(jobject list) {
    return jni::readList(Object::borrow(list),
                         [](const Object& item) { return jni::readString(item.ref()); });
}

std::vector<KVPair> ToPairs(jobject map) {
    const auto entries = Object::borrow(map).call<jni::Instance<"java/util/Set">>("entrySet");
    const auto iterator = entries.call<jni::Instance<"java/util/Iterator">>("iterator");
    std::vector<KVPair> pairs;
    while (iterator.call<bool>("hasNext")) {
        const auto entry = iterator.call<jni::AnyObject>("next");
        if (!entry) break;  // the map was changed meanwhile, and `next` would throw for ever
        pairs.push_back({ToText(entry.call<jni::AnyObject>("getKey").ref()),
                         ToText(entry.call<jni::AnyObject>("getValue").ref())});
    }
    return pairs;
}

std::optional<std::vector<unsigned char>> ToBytes(jobject array, int count) {
    std::vector<unsigned char> bytes = jni::readByteArray(array);
    if (!array || count < 0 || count > std::ssize(bytes)) {
        BridgeInfo("refused: {} bytes asked of {}", count,
                   array ? fmt::format("an array of {}", bytes.size()) : "a null array");
        return std::nullopt;
    }
    bytes.resize(count);
    return bytes;
}

_eZOLK_SCREENDIR ToScreenDirection(int direction) {
    using enum _eZOLK_SCREENDIR;
    const _eZOLK_SCREENDIR given{direction};
    return given == kPortrait || given == kLandscape ? given : kSensor;
}

}  // namespace umbrine
