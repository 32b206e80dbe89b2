/*
 * Keeps one list of parsed armature files for the whole program, keyed by full path, and searches
 * it for armatures by name. The list only shares ownership of the data, so dropping a file leaves
 * armatures in use intact.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <algorithm>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/files/FileUtils.h"

namespace umbrine {
namespace {

struct LoadedFile {
    std::string path;
    Armatures armatures;
};

/// The newest comes first.
std::vector<LoadedFile>& loadedFiles() {
    static std::vector<LoadedFile> files;
    return files;
}

auto findFile(const std::string& file) {
    return std::ranges::find(loadedFiles(), FileUtils::fullPath(file), &LoadedFile::path);
}

}  // namespace

bool ArmatureDataManager::addFile(const std::string& file) {
    // A loaded file is neither read again nor moved to the front; to do either, remove it first.
    if (findFile(file) != loadedFiles().end()) return true;
    std::optional<Armatures> armatures = readArmatureFile(file);
    if (!armatures) return false;
    // The front is where the search starts, so a newer armature hides an older one of the same
    // name.
    loadedFiles().insert(loadedFiles().begin(), {FileUtils::fullPath(file), std::move(*armatures)});
    return true;
}

void ArmatureDataManager::removeFile(const std::string& file) {
    if (const auto found = findFile(file); found != loadedFiles().end()) loadedFiles().erase(found);
}

void ArmatureDataManager::reset() { loadedFiles().clear(); }

std::shared_ptr<const ArmatureData> ArmatureDataManager::find(const std::string& name) {
    for (const LoadedFile& file : loadedFiles()) {
        for (const auto& armature : file.armatures) {
            if (armature->name == name) return armature;
        }
    }
    return nullptr;
}

}  // namespace umbrine
