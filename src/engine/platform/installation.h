#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

std::string_view ProgramVersion();
// Of the running program's version, place, size and time of change: what is worked out from the same files by another
// program may differ. Nothing when the program cannot be looked at.
std::optional<std::uint64_t> ProgramFingerprint();

// The nearest folder at or above the running program's that holds a `content` folder: the checkout, or wherever the
// game was unpacked.
std::filesystem::path InstallationFolder();

// The application's own folder among the user's data. It may not exist yet.
std::filesystem::path UserDataFolder(std::string_view application);
// Its folder among the user's caches, for what can be made again; nothing when the user has none. It may not exist yet.
std::optional<std::filesystem::path> UserCacheFolder(std::string_view application);

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace engine
