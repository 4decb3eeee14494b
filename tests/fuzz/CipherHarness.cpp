// The save and transfer cipher and Base64: any text either decodes or is refused as Base64, and
// what decodes encodes and decodes again to the same bytes; enciphering twice gives the bytes back.
#include <string>
#include <vector>

#include "core/Encryptor.h"
#include "fuzz/Harnesses.h"
#include "platform/base/Crypto.h"

namespace Varnok::Fuzz {

int Cipher(const uint8_t* data, std::size_t size) {
    static const Base::Utils::Encryptor cipher("Pirol", 1024);
    using E = Base::Utils::Encryptor;
    const std::string_view text = Text(data, size);

    try {
        const std::vector<uint8_t> bytes = E::String64ToBytes(text);
        VARNOK_FUZZ_CHECK(E::String64ToBytes(E::BytesTo64String(bytes)) == bytes);
        const std::string decoded = cipher.DecodeString(text);
        VARNOK_FUZZ_CHECK(cipher.DecodeString(cipher.EncodeString(decoded)) == decoded);
    } catch (const Common::Base64Error&) {
    }

    const std::vector<uint8_t> raw(data, data + size);
    std::vector<uint8_t> twice = raw;
    cipher.EncodeBytes(twice);
    cipher.EncodeBytes(twice);
    VARNOK_FUZZ_CHECK(twice == raw);
    // Foreign bytes decode to text with replacement characters, which is then stable.
    const std::string asText = E::ByteLstToString(raw);
    VARNOK_FUZZ_CHECK(cipher.DecodeByte(cipher.EncodeStringIntoByte(asText)) == asText);
    VARNOK_FUZZ_CHECK(E::String64ToString(E::StringToString64(asText)) == asText);
    VARNOK_FUZZ_CHECK(cipher.EncodeString(asText) == E::BytesTo64String(cipher.EncodeStringIntoByte(asText)));
    return 0;
}

}  // namespace Varnok::Fuzz
