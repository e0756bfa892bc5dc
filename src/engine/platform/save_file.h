#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/database.h"
#include "engine/platform/descriptor.h"

namespace engine {

// The files under the preference store: `save.db`, the backup made at the last launch that found it sound, and the
// lock that keeps a second game out. A damaged save is set aside, never deleted, and the backup takes its place. Every
// step of that can be cut short by a kill: the next launch finds the folder in a state that it knows how to finish.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);

    // Backs the save up, when it was found sound and none of its values is damaged: a save that has lost a value must
    // not take the place of a backup that still holds it, nor may a new player's.
    void KeepBackup(const PreferenceMap& values, const std::vector<std::string>& damagedKeys);

    PreferenceMap Read();
    // All or nothing. A key that has no value is deleted.
    void Write(const PreferenceMap& values, const std::set<std::string>& keys);
    void Checkpoint();

    const std::string& RecoveryNotice() const { return mRecoveryNotice; }

    // Runs before each change that opening or backing up makes to the folder, and before the save is opened: where a
    // test kills the game.
    static inline std::function<void()> BeforeEachChange;

private:
    struct Restored {
        bool fromBackup = false;
        std::filesystem::path aside;  // where the remains of a missing save went, if there were any
    };

    void Lock();
    void SetDamagedSaveAside();
    Restored Restore();
    // Moves those of the files that exist into a new `damaged-N` folder, the save's own file first, and returns it.
    std::filesystem::path SetAside(const std::vector<const char*>& names);
    std::filesystem::path NewDraft();
    void BackUp();

    std::filesystem::path mFolder;
    std::optional<Descriptor> mLock;
    std::optional<Database> mDatabase;
    bool mIsFoundSound = false;
    std::string mRecoveryNotice;
};

}  // namespace engine
