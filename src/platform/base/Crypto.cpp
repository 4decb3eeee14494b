#include "platform/base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Varnok::Common {

std::array<uint8_t, 64> Sha512(const uint8_t* data, std::size_t size) {
    std::array<uint8_t, 64> out{};
    SHA512(data, size, out.data());
    return out;
}

std::string Base64Encode(const uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    std::string out(4 * ((size + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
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
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) throw Base64Error("not a Base64 text");
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

}  // namespace Varnok::Common
