// The save and transfer cipher: the UTF-8 bytes of a text XORed with the 64-byte SHA-512 digest of
// the save key (byte i with digest byte i mod 64), handed on as the bytes themselves (the byte
// form) or as Base64 of them (the text form).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Reflect.h"

namespace Varnok::Base {

// The record of the save file and of the enciphered transfers: {"dataLst":[...]}.
struct ByteData {
    std::vector<uint8_t> dataLst;

    ByteData() = default;
    explicit ByteData(std::vector<uint8_t> bytes) : dataLst(std::move(bytes)) {}

    VARNOK_REFLECT(ByteData, Varnok::Reflect::NoBase, dataLst)
};

// The compact JSON of a ByteData holding these bytes, written straight from them: the same text as
// the reflective writer's ({"dataLst":[0,255,16]}), at a fraction of the cost for a large save.
std::string ByteDataText(const uint8_t* bytes, std::size_t size);
// The bytes of a ByteData text in that compact form (white space between the parts allowed), read
// straight from it; nothing for any other text, which the reflective reader then judges.
std::optional<std::vector<uint8_t>> PlainByteDataBytes(std::string_view text);

namespace Utils {

class Encryptor {
public:
    Encryptor(std::string_view keyText, int32_t bytesPerThread);

    // XORs the bytes in place; doing it twice gives them back.
    void EncodeBytes(std::vector<uint8_t>& bytes) const;
    void EncodeBytes(uint8_t* bytes, std::size_t size) const;
    std::string EncodeString(std::string_view text) const;
    // Throws Common::Base64Error for a text that is not Base64.
    std::string DecodeString(std::string_view textForm) const;
    std::vector<uint8_t> EncodeStringIntoByte(std::string_view text) const;
    std::string DecodeByte(const std::vector<uint8_t>& bytes) const;
    void EncodeFile(const std::filesystem::path& path) const;

    // A new array of the given length whose element i is array[i mod array length].
    template <class T>
    static std::vector<T> ResizeArray(const std::vector<T>& array, std::size_t length) {
        std::vector<T> out(length);
        for (std::size_t i = 0; i < length && !array.empty(); ++i) out[i] = array[i % array.size()];
        return out;
    }

    static uint8_t EncodeByte(uint8_t b, uint8_t key) { return static_cast<uint8_t>(b ^ key); }
    static std::vector<uint8_t> StringToByteLst(std::string_view text);
    static std::string ByteLstToString(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> String64ToBytes(std::string_view base64);
    static std::vector<uint8_t> String64ToBytesLst(std::string_view base64) { return String64ToBytes(base64); }
    static std::string BytesTo64String(const std::vector<uint8_t>& bytes);
    static std::string StringToString64(std::string_view text);
    static std::string String64ToString(std::string_view base64);

    int32_t BytesPerThread() const { return _bytesPerThread; }

private:
    int32_t _bytesPerThread;
    std::array<uint8_t, 64> _key;
};

// The one door to the process's save cipher, for every layer that reads or writes saves or
// enciphered transfers (it lives this low so the player data reaches it too). The model root's
// start-up (MainGame::InitGame) sets it from the save key setting; asking before that throws
// std::logic_error, so nothing is ever enciphered under no key.
Encryptor& SaveCipher();
void SetSaveCipher(std::unique_ptr<Encryptor> cipher);

}  // namespace Utils
}  // namespace Varnok::Base
