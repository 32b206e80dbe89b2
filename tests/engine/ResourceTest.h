#pragma once

#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "support/Paths.h"

namespace umbrine {

/// A test whose resources and saves lie in empty folders of its own.
class ResourceTest : public testing::Test {
protected:
    ResourceTest() {
        FileUtils::reset();
        FileUtils::setResourceRoot(resources_.path());
        FileUtils::setWritablePath(saves_.path());
    }

    TempDir resources_;
    TempDir saves_;
};

}  // namespace umbrine
