#pragma once

// Converts the arguments of ZolkAgency's natives for the facade.

#include <optional>
#include <string>
#include <vector>

#include "engine/java/Types.h"
#include "platform/Records.h"

namespace umbrine {

/// A string up to its first NUL; null gives an empty text.
std::string ToText(jobject string);

/// A list of strings, each read like `ToText`.
std::vector<std::string> ToTexts(jobject list);

/// A list of strings, each read to its end.
std::vector<std::string> ToWholeTexts(jobject list);

/// A map of strings, in the order of its iterator.
std::vector<KVPair> ToPairs(jobject map);

/// The first `count` bytes of an array; nothing when it is null or `count` lies outside it.
std::optional<std::vector<unsigned char>> ToBytes(jobject array, int count);

/// An unknown direction leaves the choice to the sensor.
_eZOLK_SCREENDIR ToScreenDirection(int direction);

template <class Scene>
Scene ToScene(jobject scene) {
    return Scene{jni::Object::borrow(scene).get<int>("value")};
}

}  // namespace umbrine
