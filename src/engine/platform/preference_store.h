#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

using Preference = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

// The player's saved keys, each holding an integer or a text. Reads come from memory. Every frame's changes are
// written as one transaction when it ends, so game code never flushes; changes of a frame that did not end are lost
// together.
class PreferenceStore {
public:
    // Kept in memory only.
    PreferenceStore();
    // Tells whether a value was damaged in a way that the save's own checks cannot see.
    using DamageCheck = std::function<bool(std::string_view key, const Preference& value)>;

    // Opens or creates the save in the folder, and backs it up unless a value is damaged. A Failure when another game
    // has it open, or it cannot be written.
    explicit PreferenceStore(const std::filesystem::path& folder, const DamageCheck& isDamaged = {});
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    bool Has(std::string_view key) const { return mValues.contains(key); }
    // A key that holds the other kind reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    const PreferenceMap& All() const { return mValues; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);

    // A failed write is logged, and its changes go with the next commit.
    void Commit();
    bool HasUnsavedChanges() const { return !mChangedKeys.empty(); }
    // Folds the write-ahead log into the save file. It waits for the disk, so it is for scene changes and quitting.
    void Checkpoint();
    // Since the last commit failed, and until one succeeds.
    bool IsFailingToSave() const { return mLastCommitFailed; }

    // What the player must be told when the save was found damaged; else empty.
    std::string RecoveryNotice() const;

private:
    void Set(std::string_view key, Preference value);

    std::unique_ptr<SaveFile> mFile;
    PreferenceMap mValues;
    std::set<std::string> mChangedKeys;
    bool mLastCommitFailed = false;
};

}  // namespace engine
