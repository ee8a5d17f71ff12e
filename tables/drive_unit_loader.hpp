#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tables/iloader.hpp"

namespace TBL::DriveUnit {

// The loader of the table set "DriveUnit": the seven tables of drive_unit_tables.hpp.
class Loader : public Vorel::ILoader {
public:
    // Empties all seven tables, then registers their factories in object index order.
    void Init() override;
    // Loads the rows of every packet of the stream, read in 1024-byte pieces. A packet
    // that yields no row is skipped with a console line. A damaged packet writes its
    // error to the console and throws; the rows before it stay loaded.
    void ReadStream(std::istream& stream) override;
    // A stretch of a stream that gave no row: where it starts, how long it is, and why.
    struct StreamIssue {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::string what;
    };
    // Loads what ReadStream loads, and instead of throwing lists each stretch of the stream
    // that gave no row: bytes outside any packet, a packet dropped for wrong end markers, a
    // packet that holds no row, and the damaged packet at which ReadStream stops (the
    // rest of the stream is not read, as the game does not read it).
    std::vector<StreamIssue> ReadStreamWithIssues(std::istream& stream);
    void ReadString(std::istream& stream) override;
    // Does nothing: the set is loaded through the three-argument form.
    void ExcelLoad(const std::string&, const std::string&) override {}
    // Fills all seven tables from the workbook; throws TableError on the first bad row.
    void ExcelLoad(const std::string& path, const std::string& language, int32_t languageType);
    // Leaves an identical fileName untouched (with its timestamp); otherwise replaces it
    // atomically. Throws TableError when a file cannot be read or written.
    void CheckReplaceFile(const std::string& tempFileName, const std::string& fileName) override;
    std::string GetFileName() override { return "DriveUnit"; }
    // Writes every table, Base to BestPrice, to "DriveUnit.bytes" in the directory `path`.
    void WriteFile(const std::string& path) override;
    // Writes every table as packets, Base to BestPrice (BalanceTable::WriteFile).
    void WritePackets(std::ostream& out);
    // Writes every table as text, Base to BestPrice (BalanceTable::WriteText).
    void WriteText(std::ostream& out);
};

}  // namespace TBL::DriveUnit
