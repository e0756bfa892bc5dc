#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvan3D::inline Utils {

// One column of a table: its cell of the header, and its cell of every later row.
class ColumnData {
public:
    ColumnData(std::string name, std::vector<std::string> cells)
        : columnName(std::move(name)), dataInColumn(std::move(cells)) {}

    const std::string& ColumnName() const { return columnName; }
    const std::vector<std::string>& DataInColumn() const { return dataInColumn; }

private:
    std::string columnName;
    std::vector<std::string> dataInColumn;
};

// Reads comma-separated text, whose first row names the columns. There is no quoting and nothing is trimmed, so a
// final line feed makes one more, empty row. The cells that a short row lacks are empty.
namespace Zorvan3D_CSVReader {

std::vector<std::string> GetArrayDataFollowPerRow(std::string_view fileContents);
std::vector<std::string> GetArrayDataInARow(std::string_view dataInThisRow);
std::vector<std::string> GetColumnNamesOfHeader(const std::vector<std::string>& arrayDataFollowPerRow);
std::vector<ColumnData> GetArrayDataFollowPerColumn(std::string_view fileContents);
std::optional<ColumnData> GetDataForAColumn(std::string_view fileContents, std::string_view conlumnName);

}  // namespace Zorvan3D_CSVReader

}  // namespace Zorvan3D::inline Utils
