/*
 * Writes and reads whole files as raw bytes; writing replaces earlier contents, and a file that
 * cannot be opened reads as empty.
 */
#include "support/files.h"

#include <fstream>
#include <iterator>

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}
