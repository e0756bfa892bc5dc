#include "engine/platform/preference_store.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/save_file.h"

namespace engine {
namespace {

template <class T>
const T* Find(const PreferenceMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, const ValueCheck& check)
    : mFile(std::make_unique<SaveFile>(folder)), mValues(mFile->Read()) {
    if (check.passes) RepairDamagedValues(check);
    // Until the repair is written, the file still holds the damaged values, and the backups what they were.
    if (!mLastCommitFailed) mFile->KeepBackup(mValues);
}

// A value that fails its check is taken back from the newest backup that holds it soundly. Whatever the save holds
// there instead, damaged bytes or an edit, the backup's value is the player's own, so the check still guards against
// edits: a value that fails in the save and in every backup reads as a damaged one does. Only keys of the save are
// looked for, since the player may have let go of any other since a backup was made.
void PreferenceStore::RepairDamagedValues(const ValueCheck& check) {
    const std::vector<PreferenceMap> backups = mFile->ReadBackups();
    DamagedValues found;
    for (const auto& [key, value] : mValues) {
        if (check.passes(key, value)) continue;
        const auto isSoundIn = [&](const PreferenceMap& backup) {
            const auto entry = backup.find(key);
            return entry != backup.end() && check.passes(key, entry->second);
        };
        const auto backup = std::find_if(backups.begin(), backups.end(), isSoundIn);
        if (backup != backups.end()) {
            found.restored.emplace(key, backup->find(key)->second);
        } else if (check.isDamaged(key, value)) {
            found.lost.push_back(key);
        }
    }
    if (found.IsEmpty()) return;
    try {
        found.copy = mFile->CopyAside();
    } catch (const std::runtime_error& error) {
        return LogWarning(
            "the save holds values that fail their check, and is left as it is until it can be copied "
            "aside: {}",
            error.what());
    }
    std::vector<std::string> restoredKeys;
    for (const auto& [key, value] : found.restored) {
        Set(key, value);
        restoredKeys.push_back(key);
    }
    for (const std::string& key : found.lost) Set(key, check.readsAsDamaged(key));
    LogWarning(
        "the save held values that failed their check, and has been copied as it was to {}; taken back from a "
        "backup: {}; held soundly by no backup, and left reading as they did: {}",
        found.copy, restoredKeys.empty() ? "none" : Join(restoredKeys, ", "),
        found.lost.empty() ? "none" : Join(found.lost, ", "));
    mDamagedValues = std::move(found);
    Commit();
}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(mValues, key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(mValues, key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Preference value) {
    const auto [entry, added] = mValues.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    mChangedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
    std::string name(key);
    if (mValues.erase(name) > 0) mChangedKeys.insert(std::move(name));
}

void PreferenceStore::Commit() {
    if (mChangedKeys.empty()) return;
    try {
        if (mFile) mFile->Write(mValues, mChangedKeys);
        if (mLastCommitFailed) LogInfo("the save can be written again, and is up to date");
        mChangedKeys.clear();
        mLastCommitFailed = false;
    } catch (const DatabaseError& error) {
        if (!mLastCommitFailed) LogError("cannot write the save, and will keep trying: {}", error.what());
        mLastCommitFailed = true;
    }
}

void PreferenceStore::Checkpoint() {
    if (mFile) mFile->Checkpoint();
}

std::string PreferenceStore::RecoveryNotice() const {
    return mFile ? mFile->RecoveryNotice() : std::string();
}

}  // namespace engine
