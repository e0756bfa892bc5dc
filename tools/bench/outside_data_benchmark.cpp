// Files that come from outside, each at nearly the size past which it is refused: reading one must cost no more than
// its length, whatever its shape.

#include <fstream>

#include "bench/benchmark.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/content/yaml.h"
#include "engine/online/backend.h"
#include "engine/platform/installation.h"
#include "engine/platform/settings.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr int REPEATS = 3;
constexpr std::size_t SETTINGS_BYTES = 1 << 20;

// Entries of about `entryBytes` each, as many as fit in `bytes`.
std::string Lines(std::size_t bytes, std::size_t entryBytes, const std::function<std::string(std::size_t)>& entry) {
    std::string text;
    for (std::size_t i = 0; text.size() + entryBytes < bytes; ++i) text += entry(i);
    return text;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

const Benchmark OUTSIDE_DATA("outside_data", [](const Trial& trial) {
    const engine::TemporaryFolder folder;
    const std::string remote =
        "{" +
        Lines(engine::RemoteConfig::MAX_BYTES, 24, [](std::size_t i) { return engine::Format("\"k{}\": 1,", i); }) +
        "\"last\": 1}";
    PrintFigure("remote_config_ms", Median(SortedTimes(trial.Count(REPEATS), [&] {
                    if (!engine::ParseJson(remote)) engine::Fail("the remote configuration did not parse");
                })));

    const std::filesystem::path settings = folder.Path() / "settings.yaml";
    WriteText(settings,
              "adverts:\n" + Lines(SETTINGS_BYTES, 24, [](std::size_t i) { return engine::Format("  k{}: 1\n", i); }));
    PrintFigure("settings_ms", Median(SortedTimes(trial.Count(REPEATS), [&] {
                    try {
                        engine::Settings().OverlayFile(settings);
                    } catch (const engine::Failure&) {
                        // every key is unknown, and each is listed
                    }
                })));

    const std::filesystem::path overlay = folder.Path() / "content";
    WriteText(overlay / "scenes/Crowded.yaml",
              "children:\n" + Lines(engine::ContentFiles::MAX_FILE_BYTES, 24,
                                    [](std::size_t i) { return engine::Format("  Child{}: {{}}\n", i); }));
    const std::vector<std::filesystem::path> folders{overlay};
    PrintFigure("content_file_ms", Median(SortedTimes(trial.Count(REPEATS), [&] {
                    engine::Content content(folders);
                    content.LoadEverything();
                })));
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
