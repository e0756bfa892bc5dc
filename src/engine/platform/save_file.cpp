#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE = "save.db";
constexpr const char* SAVE_FILES[] = {"save.db-wal", "save.db-shm", SAVE};
constexpr const char* BACKUP = "save.backup.db";
constexpr const char* LOCK = "save.lock";
// A file is made whole under this name and then renamed, so that no crash leaves half of one in use.
constexpr const char* DRAFT = "save.draft.db";

constexpr const char* SELECT_ALL = "SELECT CAST(key AS TEXT), value FROM preferences";

bool IsSound(const fs::path& file) {
    // SQLite would take an empty file for a new database, and delete the write-ahead log beside it.
    if (!fs::exists(file) || fs::file_size(file) == 0) return false;
    try {
        Database database(file);
        database.Run(SELECT_ALL);
        return database.Run("PRAGMA integrity_check") == std::vector<Database::Row>{{"ok"}};
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return false;
    }
}

fs::path NewDraft(const fs::path& folder) {
    fs::remove(folder / DRAFT);
    return folder / DRAFT;
}

fs::path SetAside(const fs::path& folder) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) aside = folder / Format("damaged-{}", number);
    for (const char* name : SAVE_FILES) {
        if (!fs::exists(folder / name)) continue;
        fs::create_directory(aside);
        fs::rename(folder / name, aside / name);
    }
    return aside;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : mFolder(folder) {
    Lock();
    const bool wasSound = IsSound(folder / SAVE);
    if (!fs::exists(folder / SAVE)) {
        Replace(false);
    } else if (!wasSound) {
        Recover();
    }
    mDatabase.emplace(folder / SAVE);
    mDatabase->Run("PRAGMA journal_mode = WAL");
    // A commit then survives the end of the process without waiting for the disk; a power cut loses whole commits.
    mDatabase->Run("PRAGMA synchronous = NORMAL");
    // SQLite opens a read-only file without complaint. Better to hear of it now than after an hour's play.
    mDatabase->Run("DELETE FROM preferences WHERE FALSE");
    if (wasSound) BackUp();
}

void SaveFile::Lock() {
    std::error_code error;
    fs::create_directories(mFolder, error);
    if (error) Fail(Format("cannot save in {}: {}", mFolder, error.message()));
    mLock.emplace(open((mFolder / LOCK).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (*mLock && flock(mLock->Number(), LOCK_EX | LOCK_NB) == 0) return;
    const std::string reason = errno == EWOULDBLOCK ? "another game is using this save" : std::strerror(errno);
    Fail(Format("cannot save in {}: {}", mFolder, reason));
}

void SaveFile::Recover() {
    const bool hasBackup = IsSound(mFolder / BACKUP);
    const fs::path aside = Replace(hasBackup);
    mRecoveryNotice = Format("Your save was damaged, and has been moved to {}. {}", aside,
                             hasBackup ? "The game goes on from the backup made when it was last started."
                                       : "There is no backup to go on from, so the game starts anew.");
    LogWarning(mRecoveryNotice);
}

fs::path SaveFile::Replace(bool fromBackup) {
    const fs::path draft = NewDraft(mFolder);
    if (fromBackup) {
        Database(mFolder / BACKUP).Run("VACUUM INTO ?", {fs::absolute(draft).string()});
    } else {
        Database(draft).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    }
    const fs::path aside = SetAside(mFolder);
    fs::rename(draft, mFolder / SAVE);
    return aside;
}

void SaveFile::BackUp() {
    const fs::path draft = NewDraft(mFolder);
    try {
        // A copy of the file would miss whatever is still in the write-ahead log.
        mDatabase->Run("VACUUM INTO ?", {fs::absolute(draft).string()});
        fs::rename(draft, mFolder / BACKUP);
    } catch (const DatabaseError& error) {
        LogWarning("cannot back up the save: {}", error.what());
    }
}

PreferenceMap SaveFile::Read() {
    PreferenceMap values;
    for (Database::Row& row : mDatabase->Run(SELECT_ALL)) values[std::get<std::string>(row[0])] = std::move(row[1]);
    return values;
}

void SaveFile::Write(const PreferenceMap& values, const std::set<std::string>& keys) {
    // A failed write may have left its transaction open.
    if (mDatabase->IsInTransaction()) mDatabase->Run("ROLLBACK");
    mDatabase->Run("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end()) {
            mDatabase->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
        } else {
            mDatabase->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
    mDatabase->Run("COMMIT");
}

void SaveFile::Checkpoint() {
    try {
        mDatabase->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError& error) {
        LogWarning("cannot tidy the save: {}", error.what());
    }
}

}  // namespace engine
