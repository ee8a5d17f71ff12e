/*
 * Finds assets below a root folder and reads them whole. LoadBinary builds on LoadText, which
 * builds on Resolve, so path checks and the search for a missing extension apply to both kinds of
 * load. An asset that does not exist yields nullopt without a log entry; a rejected path or an
 * unreadable file is logged as well.
 */
#include "platform/services/resource_loader.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log/log.hpp"

namespace Engine {
namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where /proc/self/exe cannot be read, the working directory stands in for the program's
    // folder.
    return error ? std::filesystem::current_path() : exe.parent_path();
}

bool StaysInside(const std::filesystem::path& relative) {
    // An absolute path must be refused because root_ / relative would drop root_ altogether.
    if (relative.empty() || relative.has_root_path()) {
        return false;
    }
    // Expects a normalized path: "a/../b" arrives as "b" and passes, while "a/../../b" arrives as
    // "../b" and fails.
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("cannot read asset " + file.string() + "; check its permissions");
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ResourceLoader::ResourceLoader(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ResourceLoader::DefaultRoot() {
    if (const char* dir = std::getenv("TYCOON_ASSETS_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return ProgramFolder() / "assets";
}

std::optional<std::filesystem::path> ResourceLoader::Resolve(std::string_view path) const {
    std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (!StaysInside(relative)) {
        Log::Warning("asset path \"" + std::string(path) + "\" leaves the assets folder");
        return std::nullopt;
    }
    std::filesystem::path exact = root_ / relative;
    std::error_code error;
    // An exact name wins before any extension is guessed.
    if (std::filesystem::is_regular_file(exact, error)) {
        return exact;
    }
    std::vector<std::filesystem::path> matches;
    // With a missing parent folder the error overload gives an end iterator, so the loop is
    // skipped and nothing is found.
    for (const auto& entry : std::filesystem::directory_iterator(exact.parent_path(), error)) {
        // stem() drops only the last extension, so "map.v2" finds "map.v2.json" but "map" does
        // not.
        if (entry.is_regular_file() && entry.path().stem() == relative.filename()) {
            matches.push_back(entry.path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified; taking the smallest path makes "DriveUnit.bytes" win over
    // "DriveUnit.txt" on each run.
    return *std::min_element(matches.begin(), matches.end());
}

std::optional<std::string> ResourceLoader::LoadText(std::string_view path) const {
    auto file = Resolve(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ResourceLoader::LoadBinary(std::string_view path) const {
    auto text = LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    // The file was read in binary mode, so these are its exact bytes.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace Engine
