#pragma once

#include <cstdint>
#include <string>

namespace TBL {

// Converts a sheet cell to a field value: whole numbers in plain decimal with an
// optional sign, texts as they are. Throws TableError saying why a cell does not
// convert.
template <typename Field>
Field ConvertCell(const std::string& cell);

template <>
int16_t ConvertCell<int16_t>(const std::string& cell);
template <>
int32_t ConvertCell<int32_t>(const std::string& cell);
template <>
std::string ConvertCell<std::string>(const std::string& cell);

// A field value as a sheet cell holds it: numbers in decimal, texts as they are.
inline std::string CellText(int32_t value) {
    return std::to_string(value);
}
inline std::string CellText(const std::string& value) {
    return value;
}

// "A" for column 0, "Z" for 25, "AA" for 26.
std::string ColumnLetter(size_t column);

}  // namespace TBL
