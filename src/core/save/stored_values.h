#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/content/json.h"

// The shapes in which the save layer keeps values in the preference store. The rest of the game goes through
// `Zorvan3D_SaveAndLoadDataManager`.
namespace Zorvan3D::Stored {

bool Has(const std::string& key);
void Erase(const std::string& key);

int Int(const std::string& key, int whenAbsent = 0);
void SetInt(const std::string& key, int value);
std::string Text(const std::string& key);
void SetText(const std::string& key, const std::string& text);

// A switch is a plain 1 or 0. A flag is set by being there at all, and is read with `Has`.
bool Switch(const std::string& key, bool whenAbsent);
void SetSwitch(const std::string& key, bool isOn);
void SetFlag(const std::string& key, bool isSet);

// A protected integer that is there but unsound reads as 0, never as absent: damaging a key must not refill it.
int Protected(const std::string& key);
std::optional<int> FindProtected(const std::string& key);
void SetProtected(const std::string& key, int value);
void SetProtectedOnce(const std::string& key, int value, bool isReplace);
void RaiseProtected(const std::string& key, int value);

std::optional<engine::DateTime> FindTime(const std::string& key);
void SetTime(const std::string& key, engine::DateTime time);
// The packed form is the decimal text of one 64-bit number.
std::optional<engine::DateTime> FindPackedTime(const std::string& key);
void SetPackedTime(const std::string& key, engine::DateTime utc);

template <class Record>
std::optional<Record> FindRecord(const std::string& key) {
    return engine::FromJson<Record>(Text(key));
}

template <class Record>
void SetRecord(const std::string& key, const Record& record) {
    SetText(key, engine::ToJson(record));
}

}  // namespace Zorvan3D::Stored
