#pragma once

#include <vector>

#include "tables/balance_table.hpp"
#include "tables/drive_unit_rows.hpp"

// The seven balance tables of the set "DriveUnit". Each holds its rows in
// process-wide storage; each row type is a protocol object of the set.
namespace TBL::DriveUnit {

// One row per station (key = station index + 1): its type and name.
class Base : public BalanceTable<Base, Rows::Base> {
public:
    static constexpr const char* kName = "Base";
    static const std::vector<SheetColumn<Values>>& Columns();
};

// Coins per car by station type (key = office unlock level + 1).
class Upgrade : public BalanceTable<Upgrade, Rows::Upgrade> {
public:
    static constexpr const char* kName = "Upgrade";
    static const std::vector<SheetColumn<Values>>& Columns();
};

// Levels of the type-1 stations (key = level + 1; key 0 = the opening price).
class Type1 : public BalanceTable<Type1, Rows::Type1> {
public:
    static constexpr const char* kName = "Type1";
    static const std::vector<SheetColumn<Values>>& Columns();
};

class Type2 : public BalanceTable<Type2, Rows::Type2> {
public:
    static constexpr const char* kName = "Type2";
    static const std::vector<SheetColumn<Values>>& Columns();
};

class Type3 : public BalanceTable<Type3, Rows::Type3> {
public:
    static constexpr const char* kName = "Type3";
    static const std::vector<SheetColumn<Values>>& Columns();
};

// Cumulative prize thresholds of the bonus boxes (key = boxes opened).
class Bonus : public BalanceTable<Bonus, Rows::Bonus> {
public:
    static constexpr const char* kName = "Bonus";
    static const std::vector<SheetColumn<Values>>& Columns();
};

// The best-price finds (key = finds so far + 1): prize picture and office.
class BestPrice : public BalanceTable<BestPrice, Rows::BestPrice> {
public:
    static constexpr const char* kName = "BestPrice";
    static const std::vector<SheetColumn<Values>>& Columns();
};

// Runs action.template operator()<Table>() for the seven tables in object index order,
// which is also the order of the resource: Base, Upgrade, Type1, Type2, Type3, Bonus,
// BestPrice.
template <typename Action>
void ForEachTable(Action&& action) {
    action.template operator()<Base>();
    action.template operator()<Upgrade>();
    action.template operator()<Type1>();
    action.template operator()<Type2>();
    action.template operator()<Type3>();
    action.template operator()<Bonus>();
    action.template operator()<BestPrice>();
}

}  // namespace TBL::DriveUnit
