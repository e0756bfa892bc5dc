#pragma once

#include <filesystem>
#include <optional>

#include "engine/content/errors.h"

namespace engine {

// A document that does not parse gives an error and a null node.
Node ParseYaml(const std::string& text, std::string_view fileName, Errors& errors);

// Nothing when the file cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace engine
