/*
 * Moves the seven tables between their process-wide storage and files. Reading cuts a stream into
 * packets, turns each packet into a protocol object and offers it to the tables until one
 * recognises its repository id. Writing goes through a temporary file and then a staging file
 * beside the target, so the target is replaced only after all rows have been written. Stream reads
 * start with Init, which empties the tables and registers the factories that belong to the row
 * types.
 */
#include "tables/drive_unit_loader.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/log/log.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"
#include "tables/drive_unit_tables.hpp"

namespace TBL::DriveUnit {

namespace {

constexpr size_t kReadPiece = 1024;

// True means that the id belongs to this table, not that a row was added: an object with the right
// id but another type is dropped, and the search still ends.
template <typename Table>
bool AddTo(const std::shared_ptr<Vorel::Protocol>& object) {
    if (object->repository_id() != Table::Values::kRepositoryId) {
        return false;
    }
    if (auto row = std::dynamic_pointer_cast<typename Table::Values>(object)) {
        Table::Add(std::move(row));
    }
    return true;
}

void Dispatch(const std::shared_ptr<Vorel::Protocol>& object) {
    // The || chain stops at the first table that claims the object. An object that no table claims
    // is ignored.
    AddTo<Base>(object) || AddTo<Upgrade>(object) || AddTo<Type1>(object) || AddTo<Type2>(object) ||
        AddTo<Type3>(object) || AddTo<Bonus>(object) || AddTo<BestPrice>(object);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Turns the two characters backslash and n into one line break, since ReadString takes its texts
// from single lines. Any other backslash, including one at the end, is kept as it is.
std::string ReplaceLineBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // A failed size query returns the largest uintmax_t, so one failure makes the sizes differ,
    // and a failure of both leaves the error set. A missing target counts as different.
    if (!std::filesystem::is_regular_file(b, error) ||
        std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error) {
        return false;
    }
    std::ifstream left(a, std::ios::binary);
    std::ifstream right(b, std::ios::binary);
    std::array<char, 4096> x{};
    std::array<char, 4096> y{};
    while (left && right) {
        left.read(x.data(), x.size());
        right.read(y.data(), y.size());
        // The last read may fall short and end the loop, yet its bytes are still compared because
        // gcount gives their number. For 5000 bytes the rounds compare 4096 and then 904.
        if (left.gcount() != right.gcount() ||
            !std::equal(x.begin(), x.begin() + left.gcount(), y.begin())) {
            return false;
        }
    }
    return !left.bad() && !right.bad();
}

// A new, empty file with a fresh name in the system's temporary folder.
std::filesystem::path CreateTemporaryFile() {
    // mkstemp replaces the X characters in place, so afterwards the string holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "DriveUnit-XXXXXX").string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        throw TableError("cannot create a temporary file in " +
                         std::filesystem::temp_directory_path().string());
    }
    // Only the name is needed from here on; WriteFile opens the file again by path.
    close(fd);
    return pattern;
}

}  // namespace

void Loader::Init() {
    ForEachTable([]<typename Table>() { Table::InitContainers(); });
    ForEachTable([]<typename Table>() { Table::Values::Factory::Init(); });
}

void Loader::ReadStream(std::istream& stream) {
    // The tables are shared by the whole process, so without this a second read would add its rows
    // to those of the first.
    Init();
    std::array<uint8_t, kReadPiece> piece{};
    Vorel::Packet packet;
    Vorel::PacketBuffer buffer;
    buffer.Init();
    try {
        std::streamsize size = 0;
        do {
            stream.read(reinterpret_cast<char*>(piece.data()), piece.size());
            size = stream.gcount();
            // A packet cut by the end of a piece stays in the buffer until a later piece completes
            // it.
            buffer.addBuffer(piece, static_cast<int32_t>(size));
            while (buffer.readPacket(packet)) {
                if (auto object = Vorel::ProtocolBroker::createProtocol(packet)) {
                    Dispatch(object);
                } else {
                    Engine::Log::Console("TBL.DriveUnit: skipped a packet that holds no row");
                }
            }
        } while (size > 0);
    } catch (const std::exception& error) {
        Engine::Log::Console(error.what());
        throw;
    }
    if (buffer.BufferedSize() > 0) {
        Engine::Log::Console("TBL.DriveUnit: the last " + std::to_string(buffer.BufferedSize()) +
                             " bytes of the stream are not a complete packet");
    }
}

std::vector<Loader::StreamIssue> Loader::ReadStreamWithIssues(std::istream& stream) {
    Init();
    std::vector<StreamIssue> issues;
    std::array<uint8_t, kReadPiece> piece{};
    Vorel::Packet packet;
    Vorel::PacketBuffer buffer;
    buffer.Init();
    std::size_t appended = 0;
    // The end of the last stretch accounted for, a row or an issue.
    std::size_t accounted = 0;
    auto note = [&issues](std::size_t from, std::size_t to, std::string what) {
        if (to > from) {
            issues.push_back({from, to - from, std::move(what)});
        }
    };
    std::streamsize size = 0;
    do {
        stream.read(reinterpret_cast<char*>(piece.data()), piece.size());
        size = stream.gcount();
        buffer.addBuffer(piece, static_cast<int32_t>(size));
        appended += static_cast<std::size_t>(size);
        for (;;) {
            // The stream offset reached so far: bytes appended minus bytes still buffered. With
            // 2048 appended and 100 buffered it is 1948.
            const std::size_t before = appended - buffer.BufferedSize();
            bool read = false;
            try {
                read = buffer.readPacket(packet);
                const std::size_t after = appended - buffer.BufferedSize();
                if (!read) {
                    // No packet and no movement means that more data is needed. No packet but a
                    // changed offset means that the buffer discarded something, so the search goes
                    // on.
                    if (after == before) {
                        break;
                    }
                    note(accounted, after, "a packet with wrong end markers, dropped");
                    accounted = after;
                    continue;
                }
                // The start is worked out backwards from the end, because the buffer may have
                // passed over other bytes first. If the offset moves from 0 to 50 for a 40-byte
                // packet, the packet starts at 10 and bytes 0 to 9 become an issue.
                const std::size_t start = after - static_cast<std::size_t>(packet.getPacketSize());
                note(accounted, start, "bytes that are no packet, skipped");
                // Moved up before the object is created, so that if creation throws, the issue
                // begins at this packet and does not repeat the bytes noted above.
                accounted = start;
                if (auto object = Vorel::ProtocolBroker::createProtocol(packet)) {
                    Dispatch(object);
                } else {
                    note(start, after, "a packet that holds no row, skipped");
                }
                accounted = after;
            } catch (const std::exception& error) {
                // The length reaches to the end of the bytes read so far, not to the end of the
                // stream.
                note(accounted, appended,
                     std::string("a damaged packet (") + error.what() +
                         "); the game stops reading here");
                return issues;
            }
        }
    } while (size > 0);
    note(accounted, appended, "bytes at the end that are not a complete packet");
    return issues;
}

// Splits each line at its first equals sign: "Key=a=b" stores "a=b" under "key". Lines without one
// are ignored, and a repeated key keeps its last text.
void Loader::ReadString(std::istream& stream) {
    std::map<std::string, std::string> texts;
    std::string line;
    while (std::getline(stream, line)) {
        size_t equals = line.find('=');
        if (equals != std::string::npos) {
            texts[Lower(line.substr(0, equals))] = ReplaceLineBreaks(line.substr(equals + 1));
        }
    }
    ForEachTable([&texts]<typename Table>() { Table::ReadString(texts); });
}

// The tables load one after another, so an error leaves the earlier ones filled and the later ones
// as they were.
void Loader::ExcelLoad(const std::string& path, const std::string& language, int32_t languageType) {
    ForEachTable([&]<typename Table>() { Table::ExcelLoad(path, language, languageType); });
}

void Loader::CheckReplaceFile(const std::string& tempFileName, const std::string& fileName) {
    if (SameBytes(tempFileName, fileName)) {
        return;
    }
    const std::filesystem::path target(fileName);
    // The staging file sits beside the target because a rename works only within one file system,
    // and the temporary folder may be on another.
    const std::filesystem::path staging = target.string() + ".new";
    // Copied by content: the new file gets the usual permissions, not the private ones
    // of the temporary file.
    std::error_code error;
    {
        std::ifstream in(tempFileName, std::ios::binary);
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        std::array<char, 4096> chunk{};
        while (in && out) {
            in.read(chunk.data(), chunk.size());
            out.write(chunk.data(), in.gcount());
        }
        out.close();
        // Only reaching the end of the input proves a full copy; an input that never opened fails
        // here as well. The output is checked after close so that a failed flush counts.
        if (in.bad() || !in.eof() || !out) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) {
        std::filesystem::rename(staging, target, error);
    }
    if (error) {
        // A separate code keeps the original error for the message below.
        std::error_code ignored;
        std::filesystem::remove(staging, ignored);
        throw TableError("cannot replace " + fileName + " with " + tempFileName + " (" +
                         error.message() + ")");
    }
}

void Loader::WriteFile(const std::string& path) {
    const std::filesystem::path temporary = CreateTemporaryFile();
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        WritePackets(out);
        // Closed before the check so that late write errors show, and before the comparison so
        // that it sees the complete contents.
        out.close();
        if (!out) {
            throw TableError("cannot write the temporary file " + temporary.string());
        }
        CheckReplaceFile(temporary.string(),
                         (std::filesystem::path(path) / (GetFileName() + ".bytes")).string());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
}

void Loader::WritePackets(std::ostream& out) {
    ForEachTable([&out]<typename Table>() { Table::WriteFile(out); });
}

void Loader::WriteText(std::ostream& out) {
    ForEachTable([&out]<typename Table>() { Table::WriteText(out); });
}

}  // namespace TBL::DriveUnit
