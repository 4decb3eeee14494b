// SHA-512 digests, standard Base64 (RFC 4648, "+" and "/", "=" padding, no line breaks) and random
// bytes fit for secrets.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Common {

std::array<uint8_t, 64> Sha512(const uint8_t* data, std::size_t size);
inline std::array<uint8_t, 64> Sha512(std::string_view text) {
    return Sha512(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Lower-case hexadecimal digits of the bytes.
std::string HexText(const uint8_t* data, std::size_t size);

// Bytes from the system's cryptographic generator, for secrets such as the web service's account
// tokens; throws std::runtime_error when it cannot give them.
std::vector<uint8_t> SecretRandomBytes(std::size_t count);

std::string Base64Encode(const uint8_t* data, std::size_t size);
inline std::string Base64Encode(const std::vector<uint8_t>& bytes) { return Base64Encode(bytes.data(), bytes.size()); }

// White space inside the text is skipped; anything else that is not Base64 throws Base64Error.
struct Base64Error : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
std::vector<uint8_t> Base64Decode(std::string_view text);

namespace detail {
// The same, in pieces of this many Base64 groups (tests use small pieces to check the joins).
inline constexpr std::size_t kBase64ChunkGroups = std::size_t(1) << 26;  // 192 MiB in, 256 MiB out
std::string Base64Encode(const uint8_t* data, std::size_t size, std::size_t chunkGroups);
std::vector<uint8_t> Base64Decode(std::string_view text, std::size_t chunkGroups);
}  // namespace detail

}  // namespace Varnok::Common
