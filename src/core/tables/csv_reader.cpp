/*
 * Cuts text into rows at line feeds and rows into cells at commas, then regroups the cells by
 * column. Each function builds on the simpler ones before it, and the results are copies that do
 * not depend on the text passed in.
 */
#include "core/tables/csv_reader.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Utils::Zorvan3D_CSVReader {

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes the count one more than the separators: empty text gives one
    // empty piece, and "a,,b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace

std::vector<std::string> GetArrayDataFollowPerRow(std::string_view fileContents) {
    // A carriage return before the line feed stays in the row's last cell, column names included.
    return Split(fileContents, '\n');
}

std::vector<std::string> GetArrayDataInARow(std::string_view dataInThisRow) {
    return Split(dataInThisRow, ',');
}

std::vector<std::string> GetColumnNamesOfHeader(const std::vector<std::string>& arrayDataFollowPerRow) {
    return GetArrayDataInARow(ValueAt(arrayDataFollowPerRow, 0));
}

std::vector<ColumnData> GetArrayDataFollowPerColumn(std::string_view fileContents) {
    const std::vector<std::string> rows = GetArrayDataFollowPerRow(fileContents);
    const std::vector<std::string> names = GetColumnNamesOfHeader(rows);

    std::vector<std::vector<std::string>> cellsByColumn(names.size());
    for (int row = 1; row < Count(rows); ++row) {
        const std::vector<std::string> cells = GetArrayDataInARow(rows[row]);
        // The header sets the width, so all columns get equally many cells. Under "a,b", the row
        // "1,2,3" loses its 3, and the row "1" gets an empty second cell.
        for (int column = 0; column < Count(names); ++column) cellsByColumn[column].push_back(ValueAt(cells, column));
    }

    std::vector<ColumnData> columns;
    for (int column = 0; column < Count(names); ++column)
        columns.emplace_back(names[column], std::move(cellsByColumn[column]));
    return columns;
}

std::optional<ColumnData> GetDataForAColumn(std::string_view fileContents, std::string_view conlumnName) {
    const std::vector<ColumnData> columns = GetArrayDataFollowPerColumn(fileContents);
    // Returned as a copy, because the columns it is found in end with this function.
    if (const ColumnData* column = FindBy(columns, &ColumnData::ColumnName, conlumnName)) return *column;
    return std::nullopt;
}

}  // namespace Zorvan3D::inline Utils::Zorvan3D_CSVReader
