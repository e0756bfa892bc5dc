/*
 * Reads a text table into a map when the object becomes the instance, and answers every later
 * lookup from that map without going back to the file.
 */
#include "core/tables/attribute_manager.h"

#include "core/tables/text_table.h"
#include "core/utils/lookup.h"
#include "engine/base/log.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_AttributeManager);

namespace {

constexpr std::string_view ID = "ID";
constexpr std::string_view INFO_ENG = "InfoEN";

}  // namespace

void Zorvan3D_AttributeManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _importCSVFile);
    fields.Need(_importCSVFile);
}

std::string Zorvan3D_AttributeManager::GetContentAttribute(const std::string& idAttribute) const {
    const auto found = mDictionaryAttribute.find(idAttribute);
    // A miss gives a fixed message and not an empty string, so a caller that must tell the two
    // apart has to compare with the constant.
    return found == mDictionaryAttribute.end() ? std::string(CANNOT_FIND_ATTRIBUTE_VALUE) : found->second;
}

// Of an id that is listed twice, the first text stays.
void Zorvan3D_AttributeManager::LoadDescriptionExcel() {
    if (!_importCSVFile) {
        engine::LogError("importCSVFile is null. You need to reference to importCSVFile");
        return;
    }
    const TextTable table(_importCSVFile);
    const std::vector<std::string> ids = table.Column(ID);
    const std::vector<std::string> texts = table.Column(INFO_ENG);
    // Both columns come from the same rows, so one index fits both. Without an `InfoEN` column the
    // ids are still entered, with empty texts.
    for (int row = 0; row < Count(ids); ++row) mDictionaryAttribute.emplace(ids[row], ValueAt(texts, row));
}

}  // namespace Zorvan3D::inline Manager
