#include "app/options.h"

#include "engine/base/text.h"
#include "engine/platform/installation.h"

namespace Zorvan3D {
namespace {

constexpr int MIN_SCREEN_SIDE = 64;
constexpr int MAX_SCREEN_SIDE = 4096;

std::optional<engine::Vector2Int> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const engine::Vector2Int size(engine::ParseInt(sides[0]).value_or(0), engine::ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < MIN_SCREEN_SIDE || std::max(size.x, size.y) > MAX_SCREEN_SIDE) return std::nullopt;
    return size;
}

}  // namespace

void Options::AddTo(engine::CommandLine& commandLine) {
    commandLine.Add("--save-dir", "DIR", "The folder of the save", saveFolder);
    commandLine.Add("--content-dir", "DIR", "The folder of the content", contentFolder);
    commandLine.Add("--settings", "FILE", "Your settings, in place of the settings.yaml beside the save", settingsFile);
    commandLine.Add("--size", "WxH", engine::Format("Pixels, from {} to {} a side", MIN_SCREEN_SIDE, MAX_SCREEN_SIDE),
                    [this](const std::string& text) { return (screenSize = ParseSize(text)).has_value(); });
}

std::filesystem::path Options::SaveFolder() const {
    return saveFolder.empty() ? engine::UserDataFolder("zorvan3d") : saveFolder;
}

std::vector<std::filesystem::path> Options::ContentFolders() const {
    std::vector folders{contentFolder.empty() ? engine::InstallationFolder() / "content" : contentFolder};
    if (!overlayFolder.empty()) folders.push_back(overlayFolder);
    return folders;
}

}  // namespace Zorvan3D
