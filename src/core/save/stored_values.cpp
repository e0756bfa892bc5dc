/*
 * Gives typed reads and writes over whichever preference store is current at the time of the call.
 * Switches, flags and times are encoded on top of the plain integer and text functions, while
 * protected integers go through their own pair of load and save functions. No value is cached
 * here, so a change is visible to the next read.
 */
#include "core/save/stored_values.h"

#include "core/save/protected_int.h"
#include "engine/base/text.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/world.h"

namespace Zorvan3D::Stored {

namespace {

// A packed time holds the ticks in its low 62 bits, and above them the mark of its kind.
constexpr std::int64_t UTC_MARK = std::int64_t{1} << 62;

}  // namespace

bool Has(const std::string& key) {
    return engine::CurrentStore().Has(key);
}

void Erase(const std::string& key) {
    engine::CurrentStore().Delete(key);
}

int Int(const std::string& key, int whenAbsent) {
    return engine::CurrentStore().GetInt(key, whenAbsent);
}

void SetInt(const std::string& key, int value) {
    engine::CurrentStore().SetInt(key, value);
}

std::string Text(const std::string& key) {
    return engine::CurrentStore().GetText(key);
}

void SetText(const std::string& key, const std::string& text) {
    engine::CurrentStore().SetText(key, text);
}

bool Switch(const std::string& key, bool whenAbsent) {
    // A stored number other than 1 reads as off. The default counts only while the key is missing.
    return Has(key) ? Int(key) == 1 : whenAbsent;
}

void SetSwitch(const std::string& key, bool isOn) {
    SetInt(key, isOn ? 1 : 0);
}

void SetFlag(const std::string& key, bool isSet) {
    if (isSet) {
        SetInt(key, 1);
    } else {
        // Storing 0 would still read as set, because `Has` looks only for the key.
        Erase(key);
    }
}

int Protected(const std::string& key) {
    return Zorvan3D_GameUtils::GetInt_PlayerPrefLoad(key);
}

std::optional<int> FindProtected(const std::string& key) {
    // Presence is checked first, since the plain integer from `Protected` cannot tell a missing
    // key from a stored 0.
    if (!Has(key)) return std::nullopt;
    return Protected(key);
}

void SetProtected(const std::string& key, int value) {
    Zorvan3D_GameUtils::Int_PlayerPrefSave(key, value);
}

void SetProtectedOnce(const std::string& key, int value, bool isReplace) {
    if (isReplace || !Has(key)) SetProtected(key, value);
}

void RaiseProtected(const std::string& key, int value) {
    // With 7 stored, 5 and 7 change nothing and 8 replaces it.
    if (value > Protected(key)) SetProtected(key, value);
}

std::optional<engine::DateTime> FindTime(const std::string& key) {
    return engine::DateTime::Parse(Text(key));
}

void SetTime(const std::string& key, engine::DateTime time) {
    SetText(key, time.ToString());
}

std::optional<engine::DateTime> FindPackedTime(const std::string& key) {
    const auto packed = engine::ParseInt64(Text(key));
    if (!packed) return std::nullopt;
    // The mask clears the two top bits, the sign among them, so the ticks are never negative. The
    // mark itself is not checked.
    const std::int64_t ticks = *packed & (UTC_MARK - 1);
    const auto time = engine::DateTime::FromTicks(ticks);
    // Ticks that `DateTime` does not hand back unchanged make the whole value read as absent.
    const bool isOnTheCalendar = time.Ticks() == ticks;
    return isOnTheCalendar ? std::optional(time) : std::nullopt;
}

void SetPackedTime(const std::string& key, engine::DateTime utc) {
    // The mark is added whatever the time is, so the caller must pass UTC.
    SetText(key, std::to_string(utc.Ticks() | UTC_MARK));
}

}  // namespace Zorvan3D::Stored
