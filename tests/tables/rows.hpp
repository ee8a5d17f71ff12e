/*
 * Builds single table rows from plain values for the table tests, returned as the shared pointers
 * that Add takes and in no table until a test adds them.
 */
#pragma once

#include <memory>
#include <string>

#include "tables/drive_unit_loader.hpp"
#include "tables/drive_unit_tables.hpp"

namespace TBL::Testing {

using namespace TBL::DriveUnit;

inline std::shared_ptr<Base::Values> BaseRow(int32_t index, int16_t type, std::string name,
                                             int16_t price = 0) {
    auto row = std::make_shared<Base::Values>();
    row->Index = index;
    row->type = type;
    row->Name = std::move(name);
    row->Price = price;
    return row;
}

// Table cannot be deduced from the arguments, so callers name it, as in LevelRow<Type1>(5, 100,
// 9); its Values must have Index, Coin and Time.
template <typename Table>
std::shared_ptr<typename Table::Values> LevelRow(int32_t index, int32_t coin, int16_t time) {
    auto row = std::make_shared<typename Table::Values>();
    row->Index = index;
    row->Coin = coin;
    row->Time = time;
    return row;
}

inline std::shared_ptr<BestPrice::Values> PrizeRow(int32_t index, std::string image, int16_t step) {
    auto row = std::make_shared<BestPrice::Values>();
    row->Index = index;
    row->Image = std::move(image);
    row->Step = step;
    return row;
}

}  // namespace TBL::Testing
