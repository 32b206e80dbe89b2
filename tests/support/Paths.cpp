/*
 * Derives the fixed folders from two build-time macros, and manages a scratch folder that lasts as
 * long as its object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace umbrine {

namespace fs = std::filesystem;

std::string SourceDir() { return UMBRINE_SOURCE_DIR "/"; }

std::string BuildDir() { return UMBRINE_BUILD_DIR "/"; }

std::string ResourceDir() { return SourceDir() + "build/resources/"; }

TempDir::TempDir() : path_(fs::temp_directory_path() / "umbrine-XXXXXX") {
    // mkdtemp replaces the X's in place and needs them at the very end, so the slash is added
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    path_ += '/';
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not.
    fs::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
    const fs::path file = path_ + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace umbrine
