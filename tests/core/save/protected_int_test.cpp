/*
 * Turns integers into the protected text bound to a key and back, pins that text's exact layout,
 * and sorts altered texts into refused and damaged. Decoding yields a value only for the key that
 * the text was made with. The damage check goes further and tells a spoiled protected value of
 * that key from a text that was never one.
 */
#include "core/save/protected_int.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/encoding.h"
#include "engine/base/text.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

TEST(ProtectedInt, ReadsBackAnyValue) {
    for (const int value : {0, 5, -40, INT_MAX, INT_MIN}) {
        // Encoding gets the key with spaces around it and decoding without, so surrounding spaces
        // must not count as part of the key.
        EXPECT_EQ(Int_DecodeBase64("index_chest_1", Int_EncodeBase64(" index_chest_1 ", value)), value);
    }
}

TEST(ProtectedInt, KeepsTheFormOfExistingSaves) {
    // Value, key and check number run together with no separators. A change to their order or to
    // the check would leave values already stored unreadable.
    EXPECT_EQ(Int_EncodeBase64("coin_currentcy", 5), engine::ToBase64("5coin_currentcy1628241482"));
}

TEST(ProtectedInt, RejectsWhatWasTamperedWith) {
    const std::string plain = *engine::FromBase64(Int_EncodeBase64("coins", 5));
    const std::string keyTwice = engine::Replace(plain, "coins", "coinscoins");
    // The leading 9 turns the value 5 into 95, which the check number no longer fits; the eleven
    // nines do not fit an int.
    const std::string forgeries[] = {
        "9" + plain, plain + "1", plain + plain, keyTwice, "5coins", plain.substr(1), "99999999999coins1", "5",
    };
    for (const std::string& forgery : forgeries) {
        EXPECT_FALSE(Int_DecodeBase64("coins", engine::ToBase64(forgery))) << forgery;
    }
    // The text is intact here, but a value cannot be carried over to another key.
    EXPECT_FALSE(Int_DecodeBase64("rubies", engine::ToBase64(plain)));
    EXPECT_FALSE(Int_DecodeBase64("coins", "not Base64!"));
    EXPECT_FALSE(Int_DecodeBase64("coins", ""));
}

TEST(ProtectedInt, AnyDamagedByteIsToldFromOtherTexts) {
    for (const auto& [key, value] : {std::pair{"coin_currentcy", 750}, {"weapon_upgrade_lv_a1_b2", -3}, {"k", 0}}) {
        const std::string sound = Int_EncodeBase64(key, value);
        EXPECT_FALSE(Int_IsDamaged(key, sound));
        for (std::size_t at = 0; at < sound.size(); ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string damaged = sound;
                damaged[at] = static_cast<char>(byte);
                // One of the 256 bytes is the original one, and a text that still gives the same
                // value has lost nothing.
                if (Int_DecodeBase64(key, damaged) == value) continue;
                ASSERT_TRUE(Int_IsDamaged(key, damaged)) << key << " with byte " << byte << " at " << at;
            }
        }
        // The file's length of the text damaged instead: cut short, as long as a whole group is left, or run on.
        for (std::size_t length = 1; length < sound.size(); ++length) {
            EXPECT_EQ(Int_IsDamaged(key, sound.substr(0, length)), length >= 4) << key << " cut to " << length;
        }
        EXPECT_TRUE(Int_IsDamaged(key, sound + "QUJD"));
        EXPECT_TRUE(Int_IsDamaged(key, sound + "x"));
    }
    const std::string others[] = {
        "",  "2025-01-01 00:00:00",  R"({"allowanceDamage":0.05})",           "a1_b2|c3_d4",
        "1", "Y29pbl9jdXJyZW50Y3k=", Int_EncodeBase64("ruby_currentcy", 750),
    };
    for (const std::string& other : others) EXPECT_FALSE(Int_IsDamaged("coin_currentcy", other)) << other;
}

}  // namespace

}  // namespace Zorvan3D::Zorvan3D_GameUtils
