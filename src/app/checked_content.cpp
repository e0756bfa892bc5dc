#include "app/checked_content.h"

#include <fstream>
#include <random>

#include "engine/base/encoding.h"
#include "engine/base/text.h"
#include "engine/platform/installation.h"

namespace Zorvan3D {
namespace {

namespace fs = std::filesystem;

constexpr const char* APPLICATION = "zorvan3d";
constexpr const char* STAMP_FILE = "checked-content";
constexpr const char* PARSED_FILE = "parsed-content";

}  // namespace

std::optional<fs::path> GameCacheFolder() {
    return engine::UserCacheFolder(APPLICATION);
}

CheckedContent::CheckedContent(const engine::ContentFiles& files) : mFolder(GameCacheFolder()), mStamp(mFolder) {
    const std::optional<std::uint64_t> content = files.Fingerprint();
    // A rebuilt program may read the same files differently.
    const std::optional<std::uint64_t> program = engine::ProgramFingerprint();
    if (content && program) mFingerprint = engine::Digest().Add(*content).Add(*program).Value();
    if (mStamp) *mStamp /= STAMP_FILE;
}

bool CheckedContent::IsKnownSound() const {
    if (!mStamp || !mFingerprint) return false;
    std::ifstream stamp(*mStamp);
    std::string text;
    return std::getline(stamp, text) && text == std::to_string(*mFingerprint);
}

std::optional<engine::KeptTrees> CheckedContent::ParsedFiles() const {
    if (!mFolder || !mFingerprint) return std::nullopt;
    return engine::KeptTrees{*mFolder / PARSED_FILE, *mFingerprint};
}

void CheckedContent::Remember() const {
    if (!mStamp || !mFingerprint) return;
    // Written aside and renamed, so that two games launched at once never read half a stamp.
    const fs::path draft = engine::Format("{}.{}", mStamp->native(), std::random_device()());
    std::error_code error;
    fs::create_directories(mStamp->parent_path(), error);
    if (error) return;
    if (!(std::ofstream(draft) << *mFingerprint << '\n')) return fs::remove(draft, error), void();
    fs::rename(draft, *mStamp, error);
    if (error) fs::remove(draft, error);
}

}  // namespace Zorvan3D
