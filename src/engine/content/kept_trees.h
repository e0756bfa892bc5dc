#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/content/node.h"

namespace engine {

// Parsed files kept on disk between runs, since parsing takes much of a launch. What is kept is used only when its key
// and checksum match and every tree in it reads back whole; anything else parses the files again.
struct KeptTrees {
    std::filesystem::path file;
    std::uint64_t key = 0;  // of every file's name, size and time, and of the program

    using Tree = std::pair<std::string, Node>;  // a file's name and its root

    // Nodes that a file shares, as aliases do, are shared again when read back.
    void Write(std::span<const Tree> trees) const;
    // Nothing when the file is missing, stale or damaged. `origin` gives the file's name as nodes of it carry it.
    std::optional<std::vector<Tree>> Read(
        const std::function<std::optional<std::string_view>(std::string_view)>& origin) const;
};

}  // namespace engine
