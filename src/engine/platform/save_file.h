#pragma once

#include <optional>

#include "engine/platform/database.h"
#include "engine/platform/descriptor.h"

namespace engine {

// The files under the preference store: `save.db`, the backup made at the last launch that found it sound, and the
// lock that keeps a second game out. A damaged save is set aside, never deleted, and the backup takes its place.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);

    PreferenceMap Read();
    // All or nothing. A key that has no value is deleted.
    void Write(const PreferenceMap& values, const std::set<std::string>& keys);
    void Checkpoint();

    const std::string& RecoveryNotice() const { return mRecoveryNotice; }

private:
    void Lock();
    void Recover();
    // Puts a copy of the backup or an empty save in place, and returns the folder that the old files went to.
    std::filesystem::path Replace(bool fromBackup);
    void BackUp();

    std::filesystem::path mFolder;
    std::optional<Descriptor> mLock;
    std::optional<Database> mDatabase;
    std::string mRecoveryNotice;
};

}  // namespace engine
