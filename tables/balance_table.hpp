#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "serialization/packet.hpp"
#include "tables/excel_importer.hpp"
#include "tables/sheet_cell.hpp"
#include "tables/table_error.hpp"

namespace TBL {

// A sheet column of a table: the field it fills, how its cell converts, and the
// field's value as text.
template <typename Row>
struct SheetColumn {
    size_t column;
    const char* field;
    std::function<void(Row&, const std::string&)> convert;
    std::function<std::string(const Row&)> text;
};

template <typename Row, typename Field>
SheetColumn<Row> Column(char letter, const char* field, Field Row::*member) {
    return {static_cast<size_t>(letter - 'A'), field,
            [member](Row& row, const std::string& cell) { row.*member = ConvertCell<Field>(cell); },
            [member](const Row& row) { return CellText(row.*member); }};
}

// The storage and the file operations shared by the balance tables. `Table` gives
// kName (its sheet's name) and Columns() (the sheet columns, in field order).
template <typename Table, typename Row>
class BalanceTable {
public:
    using Values = Row;

    // Every row in the order added, duplicates included.
    static inline std::vector<std::shared_ptr<Row>> list;
    // Index -> row; a later row with the same Index replaces the earlier one.
    static inline std::unordered_map<int32_t, std::shared_ptr<Row>> map;

    static void Add(std::shared_ptr<Row> item) {
        map[item->Index] = item;
        list.push_back(std::move(item));
    }

    static void InitContainers() {
        list.clear();
        map.clear();
    }

    // Every row as one packet, in list order, without separators. A row too large for
    // one packet throws TableError naming the table and the row.
    static void WriteFile(std::ostream& stream) {
        Vorel::Packet packet;
        for (size_t i = 0; i < list.size(); ++i) {
            packet.clear();
            list[i]->WritePacket(packet);
            if (!packet.setValidPacket(true)) {
                throw TableError(std::string(Table::kName) + " row " + std::to_string(i + 1) +
                                 " (Index " + std::to_string(list[i]->Index) +
                                 ") does not fit in one packet: it needs " +
                                 std::to_string(packet.GetDataSize() + 14) +
                                 " bytes and a packet holds at most 8095; shorten its texts");
            }
            stream.write(reinterpret_cast<const char*>(packet.getPacketBuffer().data()),
                         packet.getPacketSize());
        }
        if (!stream) {
            throw TableError(std::string("writing the table ") + Table::kName + " failed");
        }
    }

    // The table as text: a title line with the row count, a line of field names, then
    // one line per row in list order, fields separated by tabs.
    static void WriteText(std::ostream& out) {
        out << Table::kName << ": " << list.size() << " rows\n";
        const char* separator = "";
        for (const SheetColumn<Row>& column : Table::Columns()) {
            out << separator << column.field;
            separator = "\t";
        }
        out << "\n";
        for (const auto& row : list) {
            separator = "";
            for (const SheetColumn<Row>& column : Table::Columns()) {
                out << separator << column.text(*row);
                separator = "\t";
            }
            out << "\n";
        }
    }

    // Localized texts do not reach these tables.
    static void ReadString(const std::map<std::string, std::string>&) {}

    // Fills the table from its sheet: rows from the fifth on, up to an empty or "EOF"
    // first cell, skipping rows whose first cell begins with "#". Throws TableError with
    // the row and column of the first cell that fails; rows added before it stay.
    static void ExcelLoad(const std::string& path, const std::string& language,
                          int32_t /*languageType*/) {
        auto where = [](const std::string& sheet) {
            return " convert failure : excel(DriveUnit)" +
                   (sheet.empty() ? std::string() : ".sheet(" + sheet + ")");
        };
        ExcelImporter importer;
        if (!importer.Open(path)) {
            // The workbook is read whole: the fault may lie in any sheet, or in none.
            throw TableError(where(importer.FailedSheet()) + "\nthe workbook " + path +
                             " cannot be read (see the log)");
        }
        std::optional<SheetGrid> grid = importer.GetSheet(Table::kName, language);
        if (!grid) {
            throw TableError(where(Table::kName) + "\nthe workbook " + path + " has no sheet " +
                             Table::kName);
        }
        list.clear();
        for (size_t r = 4; r < grid->size(); ++r) {
            const SheetRow& cells = (*grid)[r];
            const std::string first = cells.empty() ? std::string() : cells[0];
            if (first.empty() || IsEof(first)) {
                break;
            }
            if (first[0] == '#') {
                continue;
            }
            auto fail = [&](size_t column, const std::string& what) {
                throw TableError(where(Table::kName) + " row:" + std::to_string(r + 1) +
                                 " col:" + ColumnLetter(column) + "\n" + what);
            };
            auto row = std::make_shared<Row>();
            for (const SheetColumn<Row>& column : Table::Columns()) {
                if (column.column >= cells.size()) {
                    fail(column.column, "the row has no column " + ColumnLetter(column.column));
                }
                try {
                    column.convert(*row, cells[column.column]);
                } catch (const TableError& error) {
                    fail(column.column, error.what());
                }
            }
            if (std::any_of(list.begin(), list.end(),
                            [&](const auto& other) { return other->Index == row->Index; })) {
                fail(0, std::string(Table::kName) + ".Index:" + std::to_string(row->Index) +
                            ") Duplicated!!");
            }
            Add(std::move(row));
        }
        importer.Dispose();
    }

private:
    static bool IsEof(const std::string& cell) {
        std::string upper = cell;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return upper == "EOF";
    }
};

}  // namespace TBL
