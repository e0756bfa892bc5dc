#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE = "save.db";
// The save's own file comes first: what it leaves behind without it is no save, and is set aside on its own.
constexpr const char* SAVE_FILES[] = {SAVE, "save.db-wal", "save.db-shm"};
constexpr const char* BACKUP = "save.backup.db";
constexpr const char* LOCK = "save.lock";
// A file is made whole under this name and then renamed, so that no crash leaves half of one in use.
constexpr const char* DRAFT = "save.draft.db";

constexpr const char* SELECT_ALL = "SELECT CAST(key AS TEXT), value FROM preferences";
constexpr const char* STRANGE_KINDS =
    "SELECT 1 FROM preferences WHERE typeof(value) NOT IN ('integer', 'text') "
    "OR (typeof(value) = 'integer' AND value NOT BETWEEN -2147483648 AND 2147483647) LIMIT 1";
constexpr const char* GOES_ON_FROM_BACKUP = "The game goes on from the backup made when it was last started.";
constexpr const char* STARTS_ANEW = "There is no backup to go on from, so the game starts anew.";

// How many keys a sound save holds; nothing for one that is damaged, or is no file at all.
std::optional<std::size_t> KeysIn(const fs::path& file) {
    // SQLite would take an empty file for a new database, and delete the write-ahead log beside it.
    if (!fs::is_regular_file(file) || fs::file_size(file) == 0) return std::nullopt;
    try {
        Database database(file);
        const std::size_t keys = database.Run(SELECT_ALL).size();
        if (database.Run("PRAGMA integrity_check") != std::vector<Database::Row>{{"ok"}}) return std::nullopt;
        // The check misses a damaged byte that gave a value another kind or size; the store writes only these two, and
        // integers of 32 bits.
        if (!database.Run(STRANGE_KINDS).empty()) return std::nullopt;
        return keys;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return std::nullopt;
    }
}

bool IsSound(const fs::path& file) {
    return KeysIn(file).has_value();
}

bool Exists(const fs::path& file) {
    return fs::exists(fs::symlink_status(file));
}

void Change() {
    if (SaveFile::BeforeEachChange) SaveFile::BeforeEachChange();
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : mFolder(folder) {
    Lock();
    try {
        // SQLite cannot open a save beside a folder in the place of its log or index, and no folder holds either.
        for (const char* name : {SAVE_FILES[1], SAVE_FILES[2]}) {
            if (fs::is_directory(fs::symlink_status(mFolder / name))) {
                LogWarning("a folder in the place of {} has been moved to {}", name, SetAside({name}));
            }
        }
        mIsFoundSound = IsSound(mFolder / SAVE);
        if (!mIsFoundSound && Exists(mFolder / SAVE)) SetDamagedSaveAside();
        if (!Exists(mFolder / SAVE)) {
            const Restored restored = Restore();
            if (restored.fromBackup || !restored.aside.empty()) {
                mRecoveryNotice = restored.aside.empty()
                                      ? "Your save was missing."
                                      : Format("Your save was missing, and what was left of it has been moved to {}.",
                                               restored.aside);
                mRecoveryNotice += ' ';
                mRecoveryNotice += restored.fromBackup ? GOES_ON_FROM_BACKUP : STARTS_ANEW;
            }
        }
    } catch (const fs::filesystem_error& error) {
        const fs::path file = error.path1().filename();
        Fail(Format("cannot save in {}: {}{}", mFolder, file.empty() ? "" : file.string() + ": ",
                    error.code().message()));
    }
    if (!mRecoveryNotice.empty()) LogWarning(mRecoveryNotice);
    Change();
    mDatabase.emplace(folder / SAVE);
    mDatabase->Run("PRAGMA journal_mode = WAL");
    // A commit then survives the end of the process without waiting for the disk; a power cut loses whole commits.
    mDatabase->Run("PRAGMA synchronous = NORMAL");
    // SQLite opens a read-only file without complaint. Better to hear of it now than after an hour's play.
    mDatabase->Run("DELETE FROM preferences WHERE FALSE");
}

void SaveFile::Lock() {
    std::error_code error;
    fs::create_directories(mFolder, error);
    if (error) Fail(Format("cannot save in {}: {}", mFolder, error.message()));
    mLock.emplace(open((mFolder / LOCK).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (*mLock && flock(mLock->Number(), LOCK_EX | LOCK_NB) == 0) return;
    const std::string reason =
        errno == EWOULDBLOCK ? "another game is using this save" : Format("{}: {}", LOCK, std::strerror(errno));
    Fail(Format("cannot save in {}: {}", mFolder, reason));
}

void SaveFile::SetDamagedSaveAside() {
    std::vector<const char*> names(std::begin(SAVE_FILES), std::end(SAVE_FILES));
    // A damaged backup goes with it, before an empty save can be backed up over it.
    if (Exists(mFolder / BACKUP) && !IsSound(mFolder / BACKUP)) names.push_back(BACKUP);
    const fs::path aside = SetAside(names);
    const Restored restored = Restore();
    mRecoveryNotice = Format("Your save was damaged, and has been moved to {}. {}", aside,
                             restored.fromBackup ? GOES_ON_FROM_BACKUP : STARTS_ANEW);
}

// The save is missing: the remains of one that was being set aside, and a damaged backup, make way for a copy of the
// draft that was being put in its place, or of the backup, or for a new player.
SaveFile::Restored SaveFile::Restore() {
    Restored restored;
    std::vector<const char*> remains(std::begin(SAVE_FILES) + 1, std::end(SAVE_FILES));
    const bool isBackupSound = IsSound(mFolder / BACKUP);
    if (Exists(mFolder / BACKUP) && !isBackupSound) remains.push_back(BACKUP);
    if (std::any_of(remains.begin(), remains.end(), [&](const char* name) { return Exists(mFolder / name); })) {
        restored.aside = SetAside(remains);
    }

    // A finished draft is the backup on its way in, or a backup being made of a save that was sound.
    if (KeysIn(mFolder / DRAFT).value_or(0) > 0) {
        restored.fromBackup = true;
    } else {
        const fs::path draft = NewDraft();
        Change();
        if (isBackupSound) {
            Database(mFolder / BACKUP).Run("VACUUM INTO ?", {fs::absolute(draft).string()});
            restored.fromBackup = true;
        } else {
            Database(draft).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        }
    }
    Change();
    fs::rename(mFolder / DRAFT, mFolder / SAVE);
    return restored;
}

fs::path SaveFile::SetAside(const std::vector<const char*>& names) {
    // An empty folder is what a kill leaves between making one and moving into it.
    const auto isFree = [](const fs::path& folder) {
        return !Exists(folder) || (fs::is_directory(fs::symlink_status(folder)) && fs::is_empty(folder));
    };
    fs::path aside;
    for (int number = 1; aside.empty() || !isFree(aside); ++number) aside = mFolder / Format("damaged-{}", number);
    if (!Exists(aside)) {
        Change();
        fs::create_directory(aside);
    }
    for (const char* name : names) {
        if (!Exists(mFolder / name)) continue;
        Change();
        fs::rename(mFolder / name, aside / name);
    }
    return aside;
}

fs::path SaveFile::NewDraft() {
    const fs::path draft = mFolder / DRAFT;
    if (fs::is_directory(fs::symlink_status(draft))) SetAside({DRAFT});
    if (Exists(draft)) {
        Change();
        fs::remove(draft);
    }
    return draft;
}

void SaveFile::KeepBackup(const PreferenceMap& values, const std::vector<std::string>& damagedKeys) {
    if (!mIsFoundSound) return;
    if (!damagedKeys.empty()) {
        return LogWarning("the save holds values that fail their check ({}), so the backup made before is kept",
                          Join(damagedKeys, ", "));
    }
    try {
        if (values.empty() && KeysIn(mFolder / BACKUP).value_or(0) > 0) {
            return LogWarning("the save is empty, so the backup made before, which is not, is kept");
        }
        BackUp();
    } catch (const DatabaseError& error) {
        LogWarning("cannot back up the save: {}", error.what());
    } catch (const fs::filesystem_error& error) {
        LogWarning("cannot back up the save: {}", error.what());
    }
}

void SaveFile::BackUp() {
    if (Exists(mFolder / BACKUP) && !IsSound(mFolder / BACKUP)) {
        LogWarning("the backup of the save was damaged, and has been moved to {}", SetAside({BACKUP}));
    }
    const fs::path draft = NewDraft();
    Change();
    // A copy of the file would miss whatever is still in the write-ahead log.
    mDatabase->Run("VACUUM INTO ?", {fs::absolute(draft).string()});
    Change();
    fs::rename(draft, mFolder / BACKUP);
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
