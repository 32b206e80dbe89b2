#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace umbrine {

struct ArmatureData;
using Armatures = std::vector<std::shared_ptr<const ArmatureData>>;

/// Reads an armature file and its atlases. A missing or malformed one is reported and gives
/// nothing.
std::optional<Armatures> readArmatureFile(const std::string& file);

}  // namespace umbrine
