/*
 * Feeds small CSV tables to the column reader and to the two users of such tables, attribute texts
 * and currency descriptions. Rows are matched by exact name, the first match wins, and a missing
 * cell or column reads as empty text.
 */
#include "core/config/economy/currencies_describe_data.h"
#include "core/tables/attribute_manager.h"
#include "core/tables/csv_reader.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using Tables = ConfigTest;

TEST(CSVReader, NothingIsTrimmedAndMissingCellsAreEmpty) {
    // A table with only its header has the column but no cells. Spaces and the carriage return
    // stay in the cell, cells beyond the header are ignored, and of two columns with the same name
    // the first is read.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ID,Info", {}},
        {"ID,Info\nG1, blank\r", {" blank\r"}},
        {"ID,Info\nG1\nG2,two,extra\n", {"", "two", ""}},
        {"Info,Info\nfirst,second", {"first"}},
    };
    for (const auto& [text, cells] : cases) {
        EXPECT_EQ(Zorvan3D_CSVReader::GetDataForAColumn(text, "Info").value().DataInColumn(), cells) << text;
        EXPECT_FALSE(Zorvan3D_CSVReader::GetDataForAColumn(text, "info")) << text;
    }
    // An empty text has no header, so the column is missing rather than empty.
    EXPECT_FALSE(Zorvan3D_CSVReader::GetDataForAColumn("", "Info"));
}

TEST_F(Tables, OfARepeatedAttributeTheFirstWins) {
    Author("tables/texts.csv", "ID,InfoEN\nG1,First\nG2\nG1,Second\n");
    Spawn("Zorvan3D_AttributeManager: {_importCSVFile: texts}");
    EXPECT_EQ(Zorvan3D_AttributeManager::Instance->GetContentAttribute("G1"), "First");
    // G2 has a row without a text and reads as empty; G3 has no row and gets the fixed message.
    EXPECT_EQ(Zorvan3D_AttributeManager::Instance->GetContentAttribute("G2"), "");
    EXPECT_EQ(Zorvan3D_AttributeManager::Instance->GetContentAttribute("G3"), "Can't not find attribute");
}

TEST_F(Tables, AnAttributeManagerWithoutATableIsRefused) {
    Author("templates/bare.yaml", "Zorvan3D_AttributeManager: {_importCSVFile: null}");
    mContent->LoadTemplate("bare");
    EXPECT_THAT(
        mContent->Problems().Lines(),
        testing::Contains(testing::HasSubstr("Zorvan3D_AttributeManager cannot work without '_importCSVFile'")));
}

TEST_F(Tables, ACurrencyIsDescribedByTheRowOfItsName) {
    Author("tables/currencies.csv", "GetFromDescription,CurrencyType\nchests,Ruby\nlater,Ruby\nenemies,coin\n");
    const auto descriptions = Load<Zorvan3D_CurrenciesDescribeData>("economy/currency_descriptions");
    EXPECT_EQ(descriptions->GetFromDescription(Currentcy::Ruby), "chests");
    // The table spells it "coin", which does not match Coin, so the row is not used.
    EXPECT_EQ(descriptions->GetFromDescription(Currentcy::Coin), "");
    EXPECT_EQ(descriptions->GetUseForDescription(Currentcy::Ruby), "");
    EXPECT_EQ(descriptions->GetLengthAbility(), 4);
}

}  // namespace
