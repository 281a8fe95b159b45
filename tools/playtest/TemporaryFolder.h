/// A new folder, which is removed again with all that is in it.
#pragma once

#include <string>

#include "engine/store/Files.h"

struct TemporaryFolder {
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { Files::DeleteFolder(path); }

    std::string operator/(const std::string& name) const { return Files::Join(path, name); }

    const std::string path = Files::MakeTemporaryFolder();
};
