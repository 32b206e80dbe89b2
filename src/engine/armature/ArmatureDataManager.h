#pragma once

#include <memory>
#include <string>

namespace umbrine {

struct ArmatureData;

/// The armature files that are loaded. An armature keeps its data when its file is removed.
class ArmatureDataManager {
public:
    /// Adding a file twice is harmless. A bad file is reported and gives false.
    static bool addFile(const std::string& file);
    static void removeFile(const std::string& file);
    static void reset();

    /// Null if no loaded file has that armature. Of several, the file added last wins.
    static std::shared_ptr<const ArmatureData> find(const std::string& name);
};

}  // namespace umbrine
