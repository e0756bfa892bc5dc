#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/preference_store.h"

// A protected integer is stored as the Base64 form of its value, its own key and a check number, so that an edited
// value, or one copied from another key, reads as 0. That detects tampering; it hides nothing.
namespace Zorvan3D::Zorvan3D_GameUtils {

std::string Int_EncodeBase64(std::string_view key, int value);
// Nothing when the text is not a sound protected integer of that key. A 0 must carry its own check number as any
// other value does, and the key must follow the value at once: a 0 taken whatever its check would let one damaged
// digit turn a balance into a sound 0, which launch would then keep rather than take back from a backup. The codec
// never writes the key twice, so a text that holds it twice was edited and reads as nothing too.
std::optional<int> Int_DecodeBase64(std::string_view key, std::string_view text);

// Whether the text was a protected integer of that key until a byte of it was damaged, which makes it read as 0.
bool Int_IsDamaged(std::string_view key, std::string_view text);

// How the preference store tells protected integers, and what one that fails its check reads as: 0. Read as 0 and
// left so, a balance that one damaged byte broke would be written back from 0 by the next gain, and a career's coins
// lost for good; so the store takes such a value back from a backup at launch, where one holds it soundly.
engine::PreferenceStore::ValueCheck Int_ValueCheck();

void Int_PlayerPrefSave(const std::string& key, int value);
// 0 when absent or unsound.
int GetInt_PlayerPrefLoad(const std::string& key);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
