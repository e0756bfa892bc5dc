#pragma once

#include <filesystem>
#include <optional>

#include "engine/content/content.h"

namespace Zorvan3D {

// The game's folder among the user's caches, for what can be made again; nothing when the user has none.
std::optional<std::filesystem::path> GameCacheFolder();

// Building every scene proves the content sound before the save is touched, and takes much of a launch. That proof is
// kept among the user's caches, and holds while neither the content's files nor the program have changed since. A
// stamp that cannot be read or written only costs the next launch its time.
class CheckedContent {
public:
    explicit CheckedContent(const engine::ContentFiles& files);

    bool IsKnownSound() const;
    // After a check of every scene found nothing wrong.
    void Remember() const;
    // Where the parsed files are kept beside the stamp, under the same fingerprint.
    std::optional<engine::KeptTrees> ParsedFiles() const;

private:
    std::optional<std::filesystem::path> mFolder;
    std::optional<std::filesystem::path> mStamp;
    std::optional<std::uint64_t> mFingerprint;
};

}  // namespace Zorvan3D
