/*
 * Reads columns and cells out of a text asset, parsing the whole text again at each call, so for
 * many cells it is cheaper to fetch a column once.
 */
#include "core/tables/text_table.h"

#include <algorithm>

#include "core/tables/csv_reader.h"
#include "core/utils/lookup.h"

namespace Zorvan3D::inline Utils {

int TextTable::RowCount() const {
    // A missing asset still splits into one empty row, which gives 0 and not -1.
    return Count(Zorvan3D_CSVReader::GetArrayDataFollowPerRow(Contents())) - 1;
}

std::vector<std::string> TextTable::Column(std::string_view name) const {
    const auto column = Zorvan3D_CSVReader::GetDataForAColumn(Contents(), name);
    return column ? column->DataInColumn() : std::vector<std::string>();
}

std::string TextTable::LookUp(std::string_view keyColumn, std::string_view key, std::string_view valueColumn) const {
    const std::vector<std::string> keys = Column(keyColumn);
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return {};
    // Columns of one table are equally long, so the key's position is also the row of the value.
    return ValueAt(Column(valueColumn), static_cast<int>(found - keys.begin()));
}

std::string_view TextTable::Contents() const {
    return mFile ? std::string_view(mFile->Text()) : std::string_view();
}

}  // namespace Zorvan3D::inline Utils
