#include "engine/platform/installation.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/failure.h"
#include "engine/base/text.h"

namespace engine {

namespace fs = std::filesystem;

std::string_view ProgramVersion() {
    return PROGRAM_VERSION;
}

fs::path InstallationFolder() {
    const fs::path program = fs::canonical("/proc/self/exe");
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content")) return folder;
    }
    Fail(Format("there is no content folder beside or above {}", program));
}

fs::path UserDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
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
    if (!mkdtemp(name.data())) Fail(Format("cannot make {}: {}", name, std::strerror(errno)));
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

}  // namespace engine
