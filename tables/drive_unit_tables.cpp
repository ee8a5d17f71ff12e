#include "tables/drive_unit_tables.hpp"

namespace TBL::DriveUnit {

namespace {

template <typename Row>
const std::vector<SheetColumn<Row>>& LevelColumns() {
    static const std::vector<SheetColumn<Row>> columns = {
        Column('A', &Row::Index), Column('B', &Row::Coin), Column('C', &Row::Ad),
        Column('D', &Row::Time)};
    return columns;
}

}  // namespace

const std::vector<SheetColumn<Base::Values>>& Base::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', &Values::Index), Column('C', &Values::type), Column('D', &Values::Name),
        Column('E', &Values::Price)};
    return columns;
}

const std::vector<SheetColumn<Upgrade::Values>>& Upgrade::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', &Values::Index), Column('B', &Values::StepType01),
        Column('C', &Values::StepType02), Column('D', &Values::StepType03),
        Column('E', &Values::StepType04)};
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

const std::vector<SheetColumn<Bonus::Values>>& Bonus::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', &Values::Index),  Column('C', &Values::coin01), Column('D', &Values::coin02),
        Column('E', &Values::coin03), Column('F', &Values::coin04), Column('G', &Values::best)};
    return columns;
}

const std::vector<SheetColumn<BestPrice::Values>>& BestPrice::Columns() {
    static const std::vector<SheetColumn<Values>> columns = {
        Column('A', &Values::Index), Column('B', &Values::Image), Column('C', &Values::Step)};
    return columns;
}

}  // namespace TBL::DriveUnit
