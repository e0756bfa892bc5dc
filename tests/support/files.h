#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Makes the file's folders too.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);
