/*
 * Binds the sheet columns of each table to row fields. ExcelLoad uses these lists to convert cells
 * and WriteText uses them to print, so their order is also the order of the text output. Each list
 * is built on first use and then shared by reference.
 */
#include "tables/drive_unit_tables.hpp"

namespace TBL::DriveUnit {

namespace {

// Serves the three level tables, whose rows name their fields alike. Each row type gets its own
// static list, because the member pointers differ by type.
template <typename Row>
const std::vector<SheetColumn<Row>>& LevelColumns() {
    static const std::vector<SheetColumn<Row>> columns = {
        Column('A', "Index", &Row::Index), Column('B', "Coin", &Row::Coin),
        Column('C', "Ad", &Row::Ad), Column('D', "Time", &Row::Time)};
    return columns;
}

}  // namespace

// Column B is not read here. Letters become zero-based positions, so 'C' looks at cell 2.
const std::vector<SheetColumn<Base::Values>>& Base::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', "Index", &Values::Index), Column('C', "type", &Values::type),
        Column('D', "Name", &Values::Name), Column('E', "Price", &Values::Price)};
    return columns;
}

const std::vector<SheetColumn<Upgrade::Values>>& Upgrade::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', "Index", &Values::Index), Column('B', "StepType01", &Values::StepType01),
        Column('C', "StepType02", &Values::StepType02),
        Column('D', "StepType03", &Values::StepType03),
        Column('E', "StepType04", &Values::StepType04)};
    return columns;
}

const std::vector<SheetColumn<Type1::Values>>& Type1::Columns() {
    return LevelColumns<Values>();
}

const std::vector<SheetColumn<Type2::Values>>& Type2::Columns() {
    return LevelColumns<Values>();
}

const std::vector<SheetColumn<Type3::Values>>& Type3::Columns() {
    return LevelColumns<Values>();
}

// Also passes over column B. 'G' is position 6, so a row with fewer than seven cells makes the
// load fail.
const std::vector<SheetColumn<Bonus::Values>>& Bonus::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', "Index", &Values::Index),   Column('C', "coin01", &Values::coin01),
        Column('D', "coin02", &Values::coin02), Column('E', "coin03", &Values::coin03),
        Column('F', "coin04", &Values::coin04), Column('G', "best", &Values::best)};
    return columns;
}

const std::vector<SheetColumn<BestPrice::Values>>& BestPrice::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {Column('A', "Index", &Values::Index),
                                                             Column('B', "Image", &Values::Image),
                                                             Column('C', "Step", &Values::Step)};
    return columns;
}

}  // namespace TBL::DriveUnit
