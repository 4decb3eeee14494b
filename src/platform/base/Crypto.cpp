#include "platform/base/Crypto.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Varnok::Common {

std::array<uint8_t, 64> Sha512(const uint8_t* data, std::size_t size) {
    std::array<uint8_t, 64> out{};
    SHA512(data, size, out.data());
    return out;
}

std::string HexText(const uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[data[i] >> 4];
        out += kDigits[data[i] & 0x0F];
    }
    return out;
}

std::vector<uint8_t> SecretRandomBytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system's random generator gave no bytes");
    return bytes;
}

namespace detail {

// The library's block functions count in int: texts of 2 GiB and more go through in pieces whose
// sizes are whole Base64 groups (3 bytes in, 4 characters out).
std::string Base64Encode(const uint8_t* data, std::size_t size, std::size_t chunkGroups) {
    std::string out(4 * (size / 3 + (size % 3 != 0)), '\0');
    const std::size_t chunk = 3 * chunkGroups;
    std::size_t written = 0;
    for (std::size_t done = 0; done < size; done += chunk) {
        const std::size_t piece = std::min(chunk, size - done);
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written), data + done,
                                      static_cast<int>(piece));
        written += static_cast<std::size_t>(n);
    }
    out.resize(written);
    return out;
}

std::vector<uint8_t> Base64Decode(std::string_view text, std::size_t chunkGroups) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) throw Base64Error("not a Base64 text");
        clean += c;
    }
    if (clean.empty()) return {};
    if (clean.size() % 4 != 0) throw Base64Error("Base64 text of a wrong length");
    std::size_t pad = 0;
    while (pad < 2 && clean[clean.size() - 1 - pad] == '=') ++pad;
    if (clean.find('=') < clean.size() - pad) throw Base64Error("misplaced Base64 padding");
    std::vector<uint8_t> out(clean.size() / 4 * 3);
    const std::size_t chunk = 4 * chunkGroups;
    std::size_t written = 0;
    for (std::size_t done = 0; done < clean.size(); done += chunk) {
        const std::size_t piece = std::min(chunk, clean.size() - done);
        const int n = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(clean.data() + done),
                                      static_cast<int>(piece));
        if (n < 0) throw Base64Error("not a Base64 text");
        written += static_cast<std::size_t>(n);
    }
    out.resize(written - pad);  // the block function counts the padding as zero bytes
    return out;
}

}  // namespace detail

std::string Base64Encode(const uint8_t* data, std::size_t size) {
    return detail::Base64Encode(data, size, detail::kBase64ChunkGroups);
}

std::vector<uint8_t> Base64Decode(std::string_view text) { return detail::Base64Decode(text, detail::kBase64ChunkGroups); }

}  // namespace Varnok::Common
