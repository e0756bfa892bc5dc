#include "core/save/protected_int.h"

#include <bit>
#include <cstdint>

#include "core/save/stored_values.h"
#include "engine/base/encoding.h"
#include "engine/base/text.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

// Every save depends on this rule. Each step can be undone, so no two values share a check number.
int CheckNumber(int value) {
    constexpr std::uint32_t ODD_MULTIPLIER = 0x2F6B'91C5;
    constexpr std::uint32_t MASK = 0x5A17'C3E9;
    return static_cast<int>(std::rotl(static_cast<std::uint32_t>(value) * ODD_MULTIPLIER, 13) ^ MASK);
}

}  // namespace

std::string Int_EncodeBase64(std::string_view key, int value) {
    return engine::ToBase64(engine::Format("{}{}{}", value, engine::Trim(key), CheckNumber(value)));
}

std::optional<int> Int_DecodeBase64(std::string_view key, std::string_view text) {
    const std::string plain = engine::FromBase64(text).value_or("");
    const auto name = engine::Trim(key);
    const std::size_t at = plain.find(name);
    if (at == std::string::npos) return std::nullopt;

    const auto value = engine::ParseInt(plain.substr(0, at));
    const auto check = engine::ParseInt(plain.substr(at + name.size()));
    return value && check == CheckNumber(*value) ? value : std::nullopt;
}

void Int_PlayerPrefSave(const std::string& key, int value) {
    Stored::SetText(key, Int_EncodeBase64(key, value));
}

int GetInt_PlayerPrefLoad(const std::string& key) {
    return Int_DecodeBase64(key, Stored::Text(key)).value_or(0);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
