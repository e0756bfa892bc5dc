#include "engine/platform/preference_store.h"

#include "engine/base/log.h"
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

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, const DamageCheck& isDamaged)
    : mFile(std::make_unique<SaveFile>(folder)), mValues(mFile->Read()) {
    std::vector<std::string> damaged;
    for (const auto& [key, value] : mValues) {
        if (isDamaged && isDamaged(key, value)) damaged.push_back(key);
    }
    mFile->KeepBackup(mValues, damaged);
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
