#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace Zorvan3D::inline Utils {

// A comma-separated text asset, read by column name. A missing asset, column or row reads as empty.
class TextTable {
public:
    explicit TextTable(engine::Ref<engine::TextAsset> file) : mFile(file) {}

    // Not counting the header.
    int RowCount() const;
    std::vector<std::string> Column(std::string_view name) const;
    // The cell in `valueColumn` of the first row that has `key` in `keyColumn`.
    std::string LookUp(std::string_view keyColumn, std::string_view key, std::string_view valueColumn) const;

private:
    std::string_view Contents() const;

    engine::Ref<engine::TextAsset> mFile;
};

}  // namespace Zorvan3D::inline Utils
