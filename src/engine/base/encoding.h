#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// RFC 4648: the standard alphabet, padded. Decoding gives nothing for any other text.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// A random GUID: 36 characters, lower case. GUIDs have a stream of their own, so making one changes no roll.
std::string NewGuid();
void SeedGuids(std::uint64_t seed);

// A 64-bit fingerprint of a series of values, the same on every run. It is not cryptographic.
class Digest {
public:
    Digest& Add(std::string_view text);
    Digest& Add(std::uint64_t number);
    Digest& Add(int number) { return Add(static_cast<std::uint64_t>(number)); }
    Digest& Add(float number);

    std::uint64_t Value() const { return mValue; }

private:
    void AddByte(std::uint8_t byte);

    std::uint64_t mValue = 0xcbf29ce484222325;
};

}  // namespace engine
