/*
 * Finds the running program and the folders around it, through /proc/self/exe and the environment.
 * A missing content or data folder location is a failure, while a missing fingerprint or cache
 * location is only an empty result.
 */
#include "engine/platform/installation.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/encoding.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"

namespace engine {

namespace fs = std::filesystem;

std::string_view ProgramVersion() {
    return PROGRAM_VERSION;
}

std::optional<std::uint64_t> ProgramFingerprint() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Once a call has failed, the later ones are skipped and keep its error, so the single test
    // below covers all three.
    const std::uintmax_t bytes = error ? 0 : fs::file_size(program, error);
    const auto changed = error ? fs::file_time_type() : fs::last_write_time(program, error);
    if (error) return std::nullopt;
    Digest digest;
    digest.Add(ProgramVersion()).Add(program.native()).Add(static_cast<std::uint64_t>(bytes));
    return digest.Add(static_cast<std::uint64_t>(changed.time_since_epoch().count())).Value();
}

fs::path InstallationFolder() {
    const fs::path program = fs::canonical("/proc/self/exe");
    // Climbs from the program's own folder and stops before the root, which has no relative path.
    // For /opt/game/bin/run it tries /opt/game/bin, /opt/game and /opt.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content")) return folder;
    }
    Fail(Format("there is no content folder beside or above {}", program));
}

fs::path UserDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path counts as unset, and HOME is used instead.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("there is nowhere to save: neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local/share" / application;
}

std::optional<fs::path> UserCacheFolder(std::string_view application) {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && fs::path(cacheHome).is_absolute()) return fs::path(cacheHome) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    return fs::path(home) / ".cache" / application;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "game-XXXXXX";
    // mkdtemp writes the name it chose over the six X's, so the string must be writable and is
    // only kept afterwards.
    if (!mkdtemp(name.data())) Fail(Format("cannot make {}: {}", name, std::strerror(errno)));
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failed removal without throwing, which a destructor
    // must not do.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

}  // namespace engine
