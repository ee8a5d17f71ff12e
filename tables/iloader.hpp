#pragma once

#include <istream>
#include <string>

namespace Vorel {

// A table set: loads its rows from a packet stream, and on the authoring side fills
// them from a workbook and writes them back to a file.
class ILoader {
public:
    virtual ~ILoader() = default;

    // Empties the tables and registers the row factories.
    virtual void Init() = 0;
    // Loads every row of the packet stream.
    virtual void ReadStream(std::istream& stream) = 0;
    // Reads key=value lines of localized texts.
    virtual void ReadString(std::istream& stream) = 0;
    virtual void ExcelLoad(const std::string& path, const std::string& language) = 0;
    // Replaces fileName by tempFileName unless both hold the same bytes.
    virtual void CheckReplaceFile(const std::string& tempFileName, const std::string& fileName) = 0;
    // The name of the set's resource and file.
    virtual std::string GetFileName() = 0;
    // Writes the set to GetFileName() + ".bytes" in the directory `path`.
    virtual void WriteFile(const std::string& path) = 0;
};

}  // namespace Vorel
