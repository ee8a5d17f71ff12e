/*
 * Writes a SHA-256 digest beside a resource file and later checks bytes against it. WriteDigest
 * and CheckDigest share DigestFileOf for the place and Sha256Hex for the text form, so both sides
 * must keep to the same lower-case hex.
 */
#include "tables/resource_digest.hpp"

#ifdef __EMSCRIPTEN__
#include <mbedtls/sha256.h>  // the web build has no OpenSSL
#else
#include <openssl/evp.h>
#endif

#include <array>
#include <fstream>
#include <iterator>

#include "tables/table_error.hpp"

namespace TBL {

std::filesystem::path DigestFileOf(const std::filesystem::path& resource) {
    std::filesystem::path digest = resource;
    // Appends to the whole name, so table.bytes gives table.bytes.sha256 and keeps its own
    // extension.
    digest += ".sha256";
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
#ifdef __EMSCRIPTEN__
    std::array<unsigned char, 32> digest{};
    const unsigned int size = digest.size();
    if (mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                           digest.data(), 0) != 0) {
        throw TableError("cannot compute a SHA-256 digest (mbedTLS failed)");
    }
#else
    // The buffer has room for the largest OpenSSL digest; size receives the 32 bytes in use.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw TableError("cannot compute a SHA-256 digest (OpenSSL failed)");
    }
#endif
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // The high half comes first: byte 0xaf becomes "af".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

void WriteDigest(const std::filesystem::path& resource) {
    std::ifstream in(resource, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Reading through the buffer iterators sets no stream flags, so a failed open is what shows
    // here.
    if (!in.eof() && in.fail()) {
        throw TableError("cannot read " + resource.string() + " to write its digest");
    }
    const auto digest = DigestFileOf(resource);
    std::ofstream out(digest, std::ios::trunc);
    out << Sha256Hex(bytes) << "  " << resource.filename().string() << "\n";
    // Flushing first brings out errors of buffered writes; a failed open shows here too.
    if (!out.flush()) {
        throw TableError("cannot write the digest " + digest.string());
    }
}

DigestCheck CheckDigest(const std::filesystem::path& resource, std::string_view bytes) {
    std::ifstream in(DigestFileOf(resource));
    if (!in) {
        return DigestCheck::kAbsent;
    }
    // Extraction stops at white space, which leaves out the file name. An empty digest file leaves
    // this empty and so counts as kDiffers, not kAbsent.
    std::string expected;
    in >> expected;
    return expected == Sha256Hex(bytes) ? DigestCheck::kMatches : DigestCheck::kDiffers;
}

}  // namespace TBL
