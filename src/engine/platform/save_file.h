#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/database.h"
#include "engine/platform/descriptor.h"

namespace engine {

// The files under the preference store: `save.db`, the backups made at the last few launches that found it sound,
// newest first, and the lock that keeps a second game out. A damaged save is set aside, never deleted, and the newest
// sound backup takes its place. Every step of that can be cut short by a kill: the next launch finds the folder in a
// state that it knows how to finish.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);

    // Backs the save up, when it was found sound, and the oldest backup makes way. A save that holds far fewer values
    // than the newest backup, such as a new player's beside a long career, leaves every backup as it is.
    void KeepBackup(const PreferenceMap& values);
    // The values of each sound backup, newest first.
    std::vector<PreferenceMap> ReadBackups();
    // Copies the save as it stands into a new `damaged-N` folder, and gives that folder.
    std::filesystem::path CopyAside();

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
    void Open();
    void SetDamagedSaveAside();
    Restored Restore();
    // Moves those of the files that exist into a new `damaged-N` folder, the save's own file first, and returns it.
    std::filesystem::path SetAside(const std::vector<const char*>& names);
    std::filesystem::path NewDraft();
    std::filesystem::path NewAsideFolder();
    void SetUnsoundBackupsAside();
    void BackUp();
    void TellOfReplayedLog();

    std::filesystem::path mFolder;
    std::optional<Descriptor> mLock;
    std::optional<Database> mDatabase;
    bool mIsFoundSound = false;
    std::string mRecoveryNotice;
};

}  // namespace engine
