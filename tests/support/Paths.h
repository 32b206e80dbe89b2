#pragma once

#include <string>

namespace umbrine {

/// The root of the checkout. Like the folders below, it ends in a slash.
std::string SourceDir();

/// Where this program was built; the game library and the host lie in its "lib/".
std::string BuildDir();

/// The baked resources, which all build presets share.
std::string ResourceDir();

/// An empty folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }

    /// Writes a file below the folder, making its parents, and gives its full path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

}  // namespace umbrine
