#include "core/save/protected_int.h"

#include <algorithm>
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

constexpr char UNKNOWN = '\0';              // a byte that damage hid; the plain text of a protected integer has none
constexpr std::size_t LONGEST_NUMBER = 11;  // "-2147483648"
constexpr std::size_t GROUP = 4;            // Base64 characters for three bytes

bool IsNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == UNKNOWN || (c >= '0' && c <= '9'); });
}

// Whether the plain text, some of whose bytes are unknown, can be a value, the key and a check number.
bool CouldHoldKey(std::string_view plain, std::string_view key) {
    for (std::size_t at = 1; at + key.size() < plain.size(); ++at) {
        const bool isKey = std::equal(key.begin(), key.end(), plain.begin() + at,
                                      [](char wanted, char found) { return found == UNKNOWN || found == wanted; });
        if (isKey && IsNumber(plain.substr(0, at)) && IsNumber(plain.substr(at + key.size()))) return true;
    }
    return false;
}

// The plain text with one group of characters, which damage may have changed, taken as unknown bytes.
std::optional<std::string> DecodeAllBut(std::string_view text, std::size_t hidden, std::size_t hiddenBytes) {
    std::string plain;
    for (std::size_t group = 0; group < text.size() / GROUP; ++group) {
        if (group == hidden) {
            plain.append(hiddenBytes, UNKNOWN);
            continue;
        }
        const auto bytes = engine::FromBase64(text.substr(group * GROUP, GROUP));
        const bool isLast = group + 1 == text.size() / GROUP;
        if (!bytes || (bytes->size() < 3 && !isLast) || bytes->find(UNKNOWN) != std::string::npos) return std::nullopt;
        plain += *bytes;
    }
    return plain;
}

// A damaged byte in the characters.
bool IsOneGroupChanged(std::string_view text, std::string_view key, std::size_t longest) {
    if (text.size() % GROUP != 0 || text.size() > longest) return false;
    const std::size_t groups = text.size() / GROUP;
    for (std::size_t hidden = 0; hidden < groups; ++hidden) {
        // The last group may have stood for fewer bytes before it was damaged.
        for (std::size_t bytes = hidden + 1 == groups ? 1 : 3; bytes <= 3; ++bytes) {
            const auto plain = DecodeAllBut(text, hidden, bytes);
            if (plain && CouldHoldKey(*plain, key)) return true;
        }
    }
    return false;
}

// A damaged byte in the length that the file gives the text, which cut it short.
bool IsCutShort(std::string_view text, std::string_view key) {
    // Only this codec writes Base64 that reads as a number and the start of the key, or as a number alone.
    const auto plain = engine::FromBase64(text.substr(0, text.size() / GROUP * GROUP));
    if (!plain) return false;
    for (std::size_t at = 1; at <= LONGEST_NUMBER && at <= plain->size(); ++at) {
        const std::string_view rest = std::string_view(*plain).substr(at);
        const std::size_t shared = std::min(rest.size(), key.size());
        if (rest.substr(0, shared) != key.substr(0, shared)) continue;
        const std::string_view after = rest.substr(shared);
        if (IsNumber(std::string_view(*plain).substr(0, at)) && (after.empty() || after == "-" || IsNumber(after))) {
            return true;
        }
    }
    return false;
}

// A damaged byte in that length, which ran the text on into what follows it in the file.
bool IsRunOn(std::string_view text, std::string_view key, std::size_t longest) {
    for (std::size_t length = GROUP; length < text.size() && length <= longest; length += GROUP) {
        if (Int_DecodeBase64(key, text.substr(0, length))) return true;
    }
    return false;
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

bool Int_IsDamaged(std::string_view key, std::string_view text) {
    if (text.empty() || Int_DecodeBase64(key, text)) return false;
    const std::string name = engine::Trim(key);
    const std::size_t longest = (2 * LONGEST_NUMBER + name.size() + 2) / 3 * GROUP;
    return IsOneGroupChanged(text, name, longest) || IsCutShort(text, name) || IsRunOn(text, name, longest);
}

engine::PreferenceStore::ValueCheck Int_ValueCheck() {
    const auto textOf = [](const engine::Preference& value) { return std::get_if<std::string>(&value); };
    return {
        .passes =
            [=](std::string_view key, const engine::Preference& value) {
                return textOf(value) && Int_DecodeBase64(key, *textOf(value));
            },
        .isDamaged =
            [=](std::string_view key, const engine::Preference& value) {
                return textOf(value) && Int_IsDamaged(key, *textOf(value));
            },
        .readsAsDamaged = [](std::string_view key) -> engine::Preference { return Int_EncodeBase64(key, 0); },
    };
}

void Int_PlayerPrefSave(const std::string& key, int value) {
    Stored::SetText(key, Int_EncodeBase64(key, value));
}

int GetInt_PlayerPrefLoad(const std::string& key) {
    return Int_DecodeBase64(key, Stored::Text(key)).value_or(0);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
