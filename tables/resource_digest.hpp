#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace TBL {

// The SHA-256 digest the build writes beside a table resource, as `sha256sum` writes it
// ("<hex>  <file name>"), in "<resource>.sha256", so `sha256sum -c` checks it too.
std::filesystem::path DigestFileOf(const std::filesystem::path& resource);
std::string Sha256Hex(std::string_view bytes);
// Writes the digest of the file `resource` beside it. Throws TableError when it cannot.
void WriteDigest(const std::filesystem::path& resource);

enum class DigestCheck { kAbsent, kMatches, kDiffers };
// Compares `bytes`, the content of `resource`, with the digest beside it, if there is one.
DigestCheck CheckDigest(const std::filesystem::path& resource, std::string_view bytes);

}  // namespace TBL
