// idlgen: turns one object-set schema into a C++ header and source.
// Usage: idlgen SCHEMA OUT_HPP OUT_CPP HEADER_INCLUDE [SCHEMA_NAME]
#include <fstream>
#include <iostream>
#include <sstream>

#include "serialization/idlgen/cpp_emitter.hpp"
#include "serialization/idlgen/schema_parser.hpp"

namespace {

// Reads in binary mode, so the parser gets the bytes as stored. A file that cannot be opened
// throws, and main turns that into exit code 1.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open schema " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leaves an unchanged file alone so that its dependents are not rebuilt.
void WriteIfChanged(const std::string& path, const std::string& content) {
    // A target that does not exist yet skips the comparison and is written.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == content) {
            return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // A failed open also leaves the stream in a failed state, so this test reports it too.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for any reported error and 0 on success. argc counts the
// program name, so 5 means the four required arguments.
int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: idlgen SCHEMA OUT_HPP OUT_CPP HEADER_INCLUDE [SCHEMA_NAME]\n";
        return 2;
    }
    const std::string schemaPath = argv[1];
    const std::string schemaName = argc == 6 ? argv[5] : schemaPath;
    try {
        // Parsing comes before both writes, so a rejected schema leaves the existing outputs
        // untouched.
        const auto schema = IdlGen::ParseSchema(ReadFile(schemaPath), schemaName);
        WriteIfChanged(argv[2], IdlGen::EmitHeader(schema, schemaName));
        WriteIfChanged(argv[3], IdlGen::EmitSource(schema, schemaName, argv[4]));
    } catch (const std::exception& error) {
        std::cerr << "idlgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
