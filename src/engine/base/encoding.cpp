/*
 * Turns bytes into Base64 and back, makes GUIDs and computes digests. Both Base64 directions push
 * bits into an accumulator from the right and take finished groups off its upper end, with a count
 * of the bits still waiting. GUIDs draw on one stream shared by the whole program, which SeedGuids
 * reseeds.
 */
#include "engine/base/encoding.h"

#include <bit>

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BITS_PER_DIGIT = 6;
constexpr unsigned DIGIT_MASK = 0x3f;

RandomStream& GuidStream() {
    static RandomStream stream;
    return stream;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // For "M", 0x4D, the first digit is 0x4D >> 2 = 19, "T", and 2 bits wait. They are shifted
        // up by 4 to make 16, "Q", and padding completes "TQ==".
        for (count += 8; count >= BITS_PER_DIGIT;) text += ALPHABET[bits >> (count -= BITS_PER_DIGIT) & DIGIT_MASK];
    }
    if (count > 0) text += ALPHABET[bits << (BITS_PER_DIGIT - count) & DIGIT_MASK];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two signs at most; a third is not in the alphabet and fails below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = ALPHABET.find(digit);
        if (value == ALPHABET.npos) return std::nullopt;
        // Old bits fall off the top harmlessly, since fewer than 8 are ever waiting.
        bits = bits << BITS_PER_DIGIT | value;
        count += BITS_PER_DIGIT;
        if (count >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

std::string NewGuid() {
    const std::uint64_t high = GuidStream().NextBits();
    const std::uint64_t low = GuidStream().NextBits();
    constexpr std::uint64_t VARIANT = 0x8000;
    // The fixed 4 is the version. The shift leaves 14 bits, so with the variant bit the fourth
    // group runs from 8000 to bfff.
    return Format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                  VARIANT | low >> 50, low & 0xffff'ffff'ffff);
}

void SeedGuids(std::uint64_t seed) {
    GuidStream().Seed(seed);
}

Digest& Digest::Add(std::string_view text) {
    for (const char letter : text) AddByte(letter);
    // The length closes each text, so "ab" then "c" differs from "a" then "bc".
    return Add(std::uint64_t{text.size()});
}

Digest& Digest::Add(std::uint64_t number) {
    // Lowest byte first by shifting, whatever the machine's byte order.
    for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<std::uint8_t>(number >> shift));
    return *this;
}

Digest& Digest::Add(float number) {
    // Takes the exact bits, so 0 and -0 give different digests.
    return Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)});
}

void Digest::AddByte(std::uint8_t byte) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    mValue = (mValue ^ byte) * FNV_PRIME;
}

}  // namespace engine
