#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/vector.h"
#include "engine/platform/command_line.h"

namespace Zorvan3D {

// Where a run takes its files from, and how large its screen is. What is left empty has its default.
struct Options {
    std::filesystem::path saveFolder;
    std::filesystem::path contentFolder;
    // Laid over the content, file by file. Only tools and tests set it.
    std::filesystem::path overlayFolder;
    std::filesystem::path settingsFile;
    std::optional<engine::Vector2Int> screenSize;

    void AddTo(engine::CommandLine& commandLine);

    std::filesystem::path SaveFolder() const;
    std::vector<std::filesystem::path> ContentFolders() const;
};

}  // namespace Zorvan3D
