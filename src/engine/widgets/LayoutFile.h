#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace umbrine {

/// Builds the tree of nodes that a layout file describes. Null, with a log line, if the file or
/// one of its pictures is missing or malformed.
Node* loadLayout(const std::string& file);

/// The first descendant of that name, if it is a `T`; null also when `root` is.
template <class T>
T* findInLayout(const Node* root, std::string_view name) {
    return root ? dynamic_cast<T*>(root->findByName(name)) : nullptr;
}

}  // namespace umbrine
