#include "engine/render/picture_cache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/base/text.h"
#include "engine/platform/installation.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Drawing quicker than this costs less than reading and checking the file would save.
constexpr std::chrono::milliseconds SLOW_DRAWING{4};
// The game, its tool and its tests are programs of their own.
constexpr std::size_t KEPT_PROGRAMS = 8;
constexpr int LARGEST_SIDE = 8192;
constexpr std::uint64_t FORMAT = 0x3153455255544349;  // changes whenever the layout below does

struct Header {
    std::uint64_t format = FORMAT;
    std::uint64_t key = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t checksum = 0;
};

std::optional<fs::path>& Folder() {
    static std::optional<fs::path> folder;
    return folder;
}

// Of the bytes, eight at a time: a damaged file must not pass for a picture, but reading one must stay cheap.
std::uint64_t Checksum(const Pixels& pixels) {
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t sum = 0xcbf29ce484222325;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.colors.data());
    const std::size_t size = pixels.colors.size() * sizeof(PackedColor);
    for (std::size_t i = 0; i < size; i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, std::min(sizeof word, size - i));
        sum = (sum ^ word) * PRIME;
        sum ^= sum >> 29;
    }
    return sum;
}

fs::path FileOf(std::uint64_t key) {
    return *Folder() / Format("{:016x}", key);
}

std::optional<Pixels> Read(std::uint64_t key) {
    std::ifstream file(FileOf(key), std::ios::binary);
    Header header;
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    const auto isSide = [](std::uint32_t side) { return side > 0 && side <= LARGEST_SIDE; };
    if (header.format != FORMAT || header.key != key || !isSide(header.width) || !isSide(header.height)) {
        return std::nullopt;
    }
    Pixels pixels(static_cast<int>(header.width), static_cast<int>(header.height));
    const auto bytes = static_cast<std::streamsize>(pixels.colors.size() * sizeof(PackedColor));
    if (!file.read(reinterpret_cast<char*>(pixels.colors.data()), bytes) ||
        file.peek() != std::ifstream::traits_type::eof()) {
        return std::nullopt;
    }
    if (Checksum(pixels) != header.checksum) return std::nullopt;
    return pixels;
}

// Written aside and renamed, so that a game reading it meanwhile never finds half a picture.
void Write(std::uint64_t key, const Pixels& pixels) {
    const fs::path file = FileOf(key);
    const fs::path draft = Format("{}.{}", file.native(), std::random_device()());
    const Header header{.key = key,
                        .width = static_cast<std::uint32_t>(pixels.width),
                        .height = static_cast<std::uint32_t>(pixels.height),
                        .checksum = Checksum(pixels)};
    std::error_code error;
    {
        std::ofstream out(draft, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(pixels.colors.data()),
                  static_cast<std::streamsize>(pixels.colors.size() * sizeof(PackedColor)));
        if (!out.flush()) return fs::remove(draft, error), void();
    }
    fs::rename(draft, file, error);
    if (error) fs::remove(draft, error);
}

// Other programs' pictures, beyond the latest few, are only taking room.
void ForgetOldPrograms(const fs::path& programs) {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(programs, error)) {
        folders.emplace_back(entry.last_write_time(error), entry.path());
    }
    if (folders.size() <= KEPT_PROGRAMS) return;
    std::ranges::sort(folders, std::greater{});
    for (std::size_t i = KEPT_PROGRAMS; i < folders.size(); ++i) fs::remove_all(folders[i].second, error);
}

}  // namespace

void PictureCache::KeepIn(std::optional<fs::path> folder) {
    Folder().reset();
    const std::optional<std::uint64_t> program = ProgramFingerprint();
    if (!folder || !program) return;
    const fs::path own = *folder / Format("{:016x}", *program);
    std::error_code error;
    fs::create_directories(own, error);
    // Its time of change says which programs ran last.
    if (!error) fs::last_write_time(own, fs::file_time_type::clock::now(), error);
    if (error) return;
    ForgetOldPrograms(*folder);
    Folder() = own;
}

Pixels PictureCache::Find(std::uint64_t key, const std::function<Pixels()>& draw) {
    if (!Folder()) return draw();
    if (std::optional<Pixels> kept = Read(key)) return std::move(*kept);
    const auto start = std::chrono::steady_clock::now();
    Pixels pixels = draw();
    if (std::chrono::steady_clock::now() - start >= SLOW_DRAWING) Write(key, pixels);
    return pixels;
}

}  // namespace engine
