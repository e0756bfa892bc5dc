#pragma once

#include <filesystem>
#include <optional>

#include "engine/content/errors.h"

namespace engine {

// A document that does not parse gives an error and a null node.
Node ParseYaml(const std::string& text, std::string_view fileName, Errors& errors);

// A file read whole. What comes from outside is never trusted to be small: past its limit a file is left unread, and so
// is an endless one.
struct TextFile {
    std::string text;
    std::string problem;  // empty once read; else "cannot be read" or "is larger than 1 MB"

    bool IsRead() const { return problem.empty(); }
};

TextFile ReadTextFile(const std::filesystem::path& path, std::size_t mostBytes);

}  // namespace engine
