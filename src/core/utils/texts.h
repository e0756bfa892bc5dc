#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

// "1,234,567". A negative amount is not grouped.
std::string ConvertAmountIntoStringHasSeparatorCharacter(int amount, std::string_view separator);
// "9999", "12K", "2M": always rounded down.
std::string GetValueShowInUI(int value);
// Fills a description's two placeholders with whole numbers. One that is followed by "%" takes its value as a
// fraction, and the first shows a "+" when it is positive.
std::string GetContentShowInUI(std::string_view content, float value1, float value2, std::string_view symbol1 = "&1",
                               std::string_view symbol2 = "&2");

// "01:02:05", and "02:05" below an hour.
std::string ConvertTextFormatForTime(double seconds, const std::string& prefix = "");
// "01H 02M", and "02M  05S" below an hour.
std::string ConvertTextFormatForTime_Type_2(double seconds, bool isUpperCase, const std::string& prefix = "");
// "01D 03H", "01H 02M" below a day, and "02M 05S" below an hour.
std::string ConvertTextFormatForTime_Type_3(double seconds, const std::string& prefix = "");

std::string GetMapName(int map);
engine::Color GetColorBasedOnRarity(int stars);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
