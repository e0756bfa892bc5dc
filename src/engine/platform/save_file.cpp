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
// Newest first. A launch that backs the save up moves each one down a place, into the first gap, so that a kill
// between two moves leaves a gap for the next launch to fill, and loses no backup.
constexpr const char* BACKUPS[] = {"save.backup.db", "save.backup-2.db", "save.backup-3.db"};
constexpr const char* LOCK = "save.lock";
// A file is made whole under this name and then renamed, so that no crash leaves half of one in use.
constexpr const char* DRAFT = "save.draft.db";

constexpr const char* SELECT_ALL = "SELECT CAST(key AS TEXT), value FROM preferences";
constexpr const char* STRANGE_KINDS =
    "SELECT 1 FROM preferences WHERE typeof(value) NOT IN ('integer', 'text') "
    "OR (typeof(value) = 'integer' AND value NOT BETWEEN -2147483648 AND 2147483647) LIMIT 1";
constexpr const char* GOES_ON_FROM_BACKUP = "The game goes on from the backup made when it was last started.";
constexpr const char* STARTS_ANEW = "There is no backup to go on from, so the game starts anew.";
// A save that holds less than a half of its newest backup's values is no continuation of it, but a new player's beside
// a long career, say. A career lets go of values too (a salvaged weapon takes its keys with it), though seldom of half
// of them between two launches.
constexpr std::size_t FEWER_BY = 2;

PreferenceMap ReadAll(Database& database) {
    PreferenceMap values;
    for (Database::Row& row : database.Run(SELECT_ALL)) values[std::get<std::string>(row[0])] = std::move(row[1]);
    return values;
}

// What a sound save holds; nothing for one that is damaged, or is no file at all.
std::optional<PreferenceMap> ValuesIn(const fs::path& file) {
    // SQLite would take an empty file for a new database, and delete the write-ahead log beside it.
    if (!fs::is_regular_file(file) || fs::file_size(file) == 0) return std::nullopt;
    try {
        Database database(file);
        PreferenceMap values = ReadAll(database);
        if (database.Run("PRAGMA integrity_check") != std::vector<Database::Row>{{"ok"}}) return std::nullopt;
        // The check misses a damaged byte that gave a value another kind or size; the store writes only these two, and
        // integers of 32 bits.
        if (!database.Run(STRANGE_KINDS).empty()) return std::nullopt;
        return values;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return std::nullopt;
    }
}

// How many keys a sound save holds; nothing for one that is damaged, or is no file at all.
std::optional<std::size_t> KeysIn(const fs::path& file) {
    const auto values = ValuesIn(file);
    return values ? std::optional(values->size()) : std::nullopt;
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
        Open();
    } catch (const fs::filesystem_error& error) {
        const fs::path file = error.path1().filename();
        const bool isFull = error.code() == std::errc::no_space_on_device;
        Fail(Format("cannot save in {}: {}{}", mFolder, file.empty() ? "" : file.string() + ": ",
                    isFull ? DatabaseError::DISK_FULL : error.code().message()));
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) throw;
        Fail(Format("cannot save in {}: {}", mFolder, error.what()));
    }
}

void SaveFile::Open() {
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
            mRecoveryNotice =
                restored.aside.empty()
                    ? "Your save was missing."
                    : Format("Your save was missing, and what was left of it has been moved to {}.", restored.aside);
            mRecoveryNotice += ' ';
            mRecoveryNotice += restored.fromBackup ? GOES_ON_FROM_BACKUP : STARTS_ANEW;
        }
    }
    if (!mRecoveryNotice.empty()) LogWarning(mRecoveryNotice);
    Change();
    mDatabase.emplace(mFolder / SAVE);
    mDatabase->Run("PRAGMA journal_mode = WAL");
    // A commit then survives the end of the process without waiting for the disk; a power cut loses whole commits.
    mDatabase->Run("PRAGMA synchronous = NORMAL");
    // SQLite opens a read-only file without complaint. Better to hear of it now than after an hour's play.
    mDatabase->Run("DELETE FROM preferences WHERE FALSE");
    TellOfReplayedLog();
}

// A game that ended without closing leaves its last commits in the write-ahead log, and SQLite replays them when the
// save is opened. So it does with a log that was put beside the save from elsewhere, which cannot be told apart: it is
// named here, and the backups of earlier launches still hold what came before it.
void SaveFile::TellOfReplayedLog() {
    const std::vector<Database::Row> checkpoint = mDatabase->Run("PRAGMA wal_checkpoint(PASSIVE)");
    const int* pages = checkpoint.empty() || checkpoint[0].size() < 2 ? nullptr : std::get_if<int>(&checkpoint[0][1]);
    if (!pages || *pages <= 0) return;
    LogWarning(
        "the save's write-ahead log held {} not yet in the save itself, and has been replayed: the last game ended "
        "without closing, or the log was put there from elsewhere",
        *pages == 1 ? "1 page" : Format("{} pages", *pages));
    // Emptied, the log is not counted again by the next launch.
    mDatabase->Run("PRAGMA wal_checkpoint(TRUNCATE)");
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
    for (const char* backup : BACKUPS) {
        if (Exists(mFolder / backup) && !IsSound(mFolder / backup)) names.push_back(backup);
    }
    const fs::path aside = SetAside(names);
    const Restored restored = Restore();
    mRecoveryNotice = Format("Your save was damaged, and has been moved to {}. {}", aside,
                             restored.fromBackup ? GOES_ON_FROM_BACKUP : STARTS_ANEW);
}

// The save is missing: the remains of one that was being set aside, and the damaged backups, make way for a copy of
// the draft that was being put in its place, or of the newest sound backup, or for a new player.
SaveFile::Restored SaveFile::Restore() {
    Restored restored;
    std::vector<const char*> remains(std::begin(SAVE_FILES) + 1, std::end(SAVE_FILES));
    const char* newest = nullptr;
    for (const char* backup : BACKUPS) {
        if (!Exists(mFolder / backup)) continue;
        if (!IsSound(mFolder / backup)) {
            remains.push_back(backup);
        } else if (!newest) {
            newest = backup;
        }
    }
    if (std::any_of(remains.begin(), remains.end(), [&](const char* name) { return Exists(mFolder / name); })) {
        restored.aside = SetAside(remains);
    }

    // A finished draft is the backup on its way in, or a backup being made of a save that was sound.
    if (KeysIn(mFolder / DRAFT).value_or(0) > 0) {
        restored.fromBackup = true;
    } else {
        const fs::path draft = NewDraft();
        Change();
        if (newest) {
            Database(mFolder / newest).Run("VACUUM INTO ?", {fs::absolute(draft).string()});
            restored.fromBackup = true;
        } else {
            Database(draft).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        }
    }
    Change();
    fs::rename(mFolder / DRAFT, mFolder / SAVE);
    return restored;
}

fs::path SaveFile::NewAsideFolder() {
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
    return aside;
}

fs::path SaveFile::SetAside(const std::vector<const char*>& names) {
    const fs::path aside = NewAsideFolder();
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

fs::path SaveFile::CopyAside() {
    const fs::path aside = NewAsideFolder();
    Change();
    mDatabase->Run("VACUUM INTO ?", {fs::absolute(aside / SAVE).string()});
    return aside;
}

std::vector<PreferenceMap> SaveFile::ReadBackups() {
    std::vector<PreferenceMap> backups;
    for (const char* backup : BACKUPS) {
        if (auto values = ValuesIn(mFolder / backup)) backups.push_back(std::move(*values));
    }
    return backups;
}

void SaveFile::KeepBackup(const PreferenceMap& values) {
    if (!mIsFoundSound) return;
    try {
        std::size_t newest = 0;
        for (const char* backup : BACKUPS) {
            if (const auto keys = KeysIn(mFolder / backup)) {
                newest = *keys;
                break;
            }
        }
        if (values.size() * FEWER_BY < newest) {
            return LogWarning(
                "the save holds {} values, far fewer than the {} of its newest backup, so every backup "
                "made before is kept",
                values.size(), newest);
        }
        BackUp();
    } catch (const DatabaseError& error) {
        LogWarning("cannot back up the save: {}", error.what());
    } catch (const fs::filesystem_error& error) {
        LogWarning("cannot back up the save: {}", error.what());
    }
}

void SaveFile::SetUnsoundBackupsAside() {
    std::vector<const char*> unsound;
    for (const char* backup : BACKUPS) {
        if (Exists(mFolder / backup) && !IsSound(mFolder / backup)) unsound.push_back(backup);
    }
    if (!unsound.empty()) {
        LogWarning("a damaged backup of the save ({}) has been moved to {}",
                   Join(std::vector<std::string>(unsound.begin(), unsound.end()), ", "), SetAside(unsound));
    }
}

void SaveFile::BackUp() {
    SetUnsoundBackupsAside();
    const fs::path draft = NewDraft();
    Change();
    // A copy of the file would miss whatever is still in the write-ahead log.
    mDatabase->Run("VACUUM INTO ?", {fs::absolute(draft).string()});
    std::size_t gap = 0;
    while (gap + 1 < std::size(BACKUPS) && Exists(mFolder / BACKUPS[gap])) ++gap;
    for (; gap > 0; --gap) {
        Change();
        fs::rename(mFolder / BACKUPS[gap - 1], mFolder / BACKUPS[gap]);
    }
    Change();
    fs::rename(draft, mFolder / BACKUPS[0]);
}

PreferenceMap SaveFile::Read() {
    return ReadAll(*mDatabase);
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
