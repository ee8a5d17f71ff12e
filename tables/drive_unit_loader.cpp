#include "tables/drive_unit_loader.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/services/log.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"
#include "tables/drive_unit_tables.hpp"

namespace TBL::DriveUnit {

namespace {

constexpr size_t kReadPiece = 1024;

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
    AddTo<Base>(object) || AddTo<Upgrade>(object) || AddTo<Type1>(object) || AddTo<Type2>(object) ||
        AddTo<Type3>(object) || AddTo<Bonus>(object) || AddTo<BestPrice>(object);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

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
        if (left.gcount() != right.gcount() ||
            !std::equal(x.begin(), x.begin() + left.gcount(), y.begin())) {
            return false;
        }
    }
    return !left.bad() && !right.bad();
}

// A new, empty file with a fresh name in the system's temporary folder.
std::filesystem::path CreateTemporaryFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "DriveUnit-XXXXXX").string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        throw TableError("cannot create a temporary file in " +
                         std::filesystem::temp_directory_path().string());
    }
    close(fd);
    return pattern;
}

}  // namespace

void Loader::Init() {
    Base::InitContainers();
    Upgrade::InitContainers();
    Type1::InitContainers();
    Type2::InitContainers();
    Type3::InitContainers();
    Bonus::InitContainers();
    BestPrice::InitContainers();
    Base::Values::Factory::Init();
    Upgrade::Values::Factory::Init();
    Type1::Values::Factory::Init();
    Type2::Values::Factory::Init();
    Type3::Values::Factory::Init();
    Bonus::Values::Factory::Init();
    BestPrice::Values::Factory::Init();
}

void Loader::ReadStream(std::istream& stream) {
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

void Loader::ReadString(std::istream& stream) {
    std::map<std::string, std::string> texts;
    std::string line;
    while (std::getline(stream, line)) {
        size_t equals = line.find('=');
        if (equals != std::string::npos) {
            texts[Lower(line.substr(0, equals))] = ReplaceLineBreaks(line.substr(equals + 1));
        }
    }
    Base::ReadString(texts);
    Upgrade::ReadString(texts);
    Type1::ReadString(texts);
    Type2::ReadString(texts);
    Type3::ReadString(texts);
    Bonus::ReadString(texts);
    BestPrice::ReadString(texts);
}

void Loader::ExcelLoad(const std::string& path, const std::string& language, int32_t languageType) {
    Base::ExcelLoad(path, language, languageType);
    Upgrade::ExcelLoad(path, language, languageType);
    Type1::ExcelLoad(path, language, languageType);
    Type2::ExcelLoad(path, language, languageType);
    Type3::ExcelLoad(path, language, languageType);
    Bonus::ExcelLoad(path, language, languageType);
    BestPrice::ExcelLoad(path, language, languageType);
}

void Loader::CheckReplaceFile(const std::string& tempFileName, const std::string& fileName) {
    if (SameBytes(tempFileName, fileName)) {
        return;
    }
    const std::filesystem::path target(fileName);
    const std::filesystem::path staging = target.string() + ".new";
    std::error_code error;
    std::filesystem::copy_file(tempFileName, staging,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (!error) {
        std::filesystem::rename(staging, target, error);
    }
    if (error) {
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
        Base::WriteFile(out);
        Upgrade::WriteFile(out);
        Type1::WriteFile(out);
        Type2::WriteFile(out);
        Type3::WriteFile(out);
        Bonus::WriteFile(out);
        BestPrice::WriteFile(out);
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

}  // namespace TBL::DriveUnit
