/*
 * Writes and reads single entries of the driver's store. An entry holds an int or a text, and a
 * protected number is a text encoded together with its key.
 */
#include "core/save/protected_int.h"
#include "drive/command.h"

namespace Zorvan3D::inline Tools {

namespace {

void Store(Driver& driver, const Words& words) {
    const std::string& key = words.Text(0);
    const std::string& kind = words.Text(1);
    if (kind == "int") {
        driver.Store().SetInt(key, words.Int(2));
    } else if (kind == "text") {
        driver.Store().SetText(key, words.Text(2));
    } else if (kind == "protected") {
        // The key takes part in the encoding, so the same text cannot simply be moved to another
        // key.
        driver.Store().SetText(key, Zorvan3D_GameUtils::Int_EncodeBase64(key, words.Int(2)));
    } else {
        engine::Fail(engine::Format("'{}' is none of: int, text, protected", kind));
    }
}

Answer StoredValue(Driver& driver, const Words& words) {
    const std::string& key = words.Text(0);
    const auto entry = driver.Store().All().find(key);
    if (entry == driver.Store().All().end()) return "none";
    if (const int* number = std::get_if<int>(&entry->second)) return std::to_string(*number);

    const std::string& text = std::get<std::string>(entry->second);
    // The store does not mark protected entries, so decoding is tried on any text, and one that
    // does not decode is answered as it stands.
    const auto decoded = Zorvan3D_GameUtils::Int_DecodeBase64(key, text);
    return decoded ? std::to_string(*decoded) : text;
}

const Command STORE("store KEY int|text|protected VALUE", Boot::NotNeeded, Store);
const Query STORED("stored KEY", StoredValue);

}  // namespace

}  // namespace Zorvan3D::inline Tools
