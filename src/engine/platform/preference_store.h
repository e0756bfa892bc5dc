#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SaveFile;

using Preference = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

// The player's saved keys, each holding an integer or a text. Reads come from memory. Every frame's changes are
// written as one transaction when it ends, so game code never flushes; changes of a frame that did not end are lost
// together.
class PreferenceStore {
public:
    // What the game knows of its own values and the save cannot see: some carry a check against damage and edits. It is
    // given whole or not at all.
    struct ValueCheck {
        // Whether the value carries its check and passes it.
        std::function<bool(std::string_view key, const Preference& value)> passes;
        // Whether the value carried a check until damage or an edit broke it.
        std::function<bool(std::string_view key, const Preference& value)> isDamaged;
        // A value that passes and reads as a damaged one does, to stand in for one that no backup holds.
        std::function<Preference(std::string_view key)> readsAsDamaged;
    };

    // What a launch found of values that failed their check, and what it did about them.
    struct DamagedValues {
        PreferenceMap restored;         // taken back from the newest backup that holds each soundly
        std::vector<std::string> lost;  // held by no backup: each now reads as it did while damaged
        std::filesystem::path copy;     // the save as it was found, values damaged and all

        bool IsEmpty() const { return restored.empty() && lost.empty(); }
    };

    // Kept in memory only.
    PreferenceStore();
    // Opens or creates the save in the folder, takes back from a backup each value that fails its check there, and
    // backs the save up. A Failure when another game has it open, or it cannot be written.
    explicit PreferenceStore(const std::filesystem::path& folder, const ValueCheck& check = {});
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

    // What the player must be told when the save file was found damaged or missing; else empty.
    std::string RecoveryNotice() const;
    // What the player must be told of single values, with the notice above.
    const DamagedValues& DamagedValuesFound() const { return mDamagedValues; }

private:
    void Set(std::string_view key, Preference value);
    void RepairDamagedValues(const ValueCheck& check);

    std::unique_ptr<SaveFile> mFile;
    PreferenceMap mValues;
    std::set<std::string> mChangedKeys;
    bool mLastCommitFailed = false;
    DamagedValues mDamagedValues;
};

}  // namespace engine
