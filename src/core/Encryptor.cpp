/*
 * Enciphers text and bytes by XOR with a digest of the key, and converts them between raw bytes,
 * Base64 and the JSON byte list. Encoding turns text into bytes, XORs them and may wrap them in
 * Base64; decoding undoes these steps and ends in a UTF-8 repair. The byte list writer and reader
 * use no key, so the caller enciphers before writing and deciphers after reading. One shared
 * Encryptor sits in a slot that must be filled before SaveCipher is called.
 */
#include "core/Encryptor.h"

#include <cstring>
#include <stdexcept>

#include "platform/base/Crypto.h"
#include "platform/base/Files.h"

namespace Varnok::Base {

namespace {
constexpr std::string_view kByteDataHead = "{\"dataLst\":[";

// A byte's decimal digits, made once.
struct ByteDigits {
    // Four bytes per entry, though a value has at most three digits, so that each copy can have
    // one fixed size.
    char text[256][4];
    uint8_t length[256];
    ByteDigits() {
        for (int v = 0; v < 256; ++v) {
            const std::string digits = std::to_string(v);
            length[v] = static_cast<uint8_t>(digits.size());
            std::memcpy(text[v], digits.data(), digits.size());
        }
    }
};
}  // namespace

std::string ByteDataText(const uint8_t* bytes, std::size_t size) {
    static const ByteDigits digits;
    // Each byte needs at most a comma and three digits; the 2 is for the closing "]}". The fixed
    // four-byte copies stay inside too: with one byte the copy ends at head + 4 of head + 6.
    std::string out(kByteDataHead.size() + size * 4 + 2, '\0');
    char* p = out.data();
    std::memcpy(p, kByteDataHead.data(), kByteDataHead.size());
    p += kByteDataHead.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0) *p++ = ',';
        const uint8_t b = bytes[i];
        // Copies four bytes whatever the length, then advances by the real digits, so the next
        // write covers the surplus: for 7, p moves by 1.
        std::memcpy(p, digits.text[b], 4);
        p += digits.length[b];
    }
    *p++ = ']';
    *p++ = '}';
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::optional<std::vector<uint8_t>> PlainByteDataBytes(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpace = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
    };
    // Moves i past the part only on a match; white space before it is skipped either way.
    auto take = [&](std::string_view part) {
        skipSpace();
        if (text.substr(i, part.size()) != part) return false;
        i += part.size();
        return true;
    };
    // Steps over a UTF-8 byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    if (!take("{") || !take("\"dataLst\"") || !take(":") || !take("[")) return std::nullopt;
    // Each value takes at least one digit and one separator, so this size holds them all and the
    // writes below need no bounds check.
    std::vector<uint8_t> bytes(n / 2 + 1);
    std::size_t count = 0;
    skipSpace();
    if (i < n && text[i] == ']') {
        ++i;
    } else {
        const char* p = text.data() + i;
        const char* const end = text.data() + n;
        auto digit = [&](const char* q) { return q < end && *q >= '0' && *q <= '9'; };
        for (;;) {
            // The written form ("12,255,0,"): up to three digits and a comma, four bytes at a
            // time with no branch on the number of digits (the bytes are random, so such a
            // branch would mostly guess wrong). Anything else goes on one character at a time.
            while (end - p >= 4) {
                uint32_t w;
                std::memcpy(&w, p, 4);
                // The XOR turns each ',' into a zero byte and the next line flags zero bytes. A
                // borrow can set a false flag only above a real zero, so the lowest flag is exact.
                const uint32_t x = w ^ 0x2C2C2C2Cu;
                const uint32_t comma = (x - 0x01010101u) & ~x & 0x80808080u;  // lowest: the first ','
                if (comma == 0) break;
                // Bit index over 8 gives the character index. This relies on a little-endian load,
                // where the first character is the lowest byte.
                const unsigned k = static_cast<unsigned>(__builtin_ctz(comma)) >> 3;  // digits before it
                if (k == 0) break;
                const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0') <= 9; };
                // Positions from k on are excused from the digit test. A leading zero fails only
                // with more digits after it: "0," passes, "07," does not.
                const bool ok = digit(p[0]) & (digit(p[1]) | (k < 2)) & (digit(p[2]) | (k < 3)) & !(p[0] == '0' && k > 1);
                // Units in the third byte, tens in the second, hundreds in the first.
                const unsigned shift = 8 * (3 - k);
                const uint32_t present = (0x00FFFFFFu << shift) & 0x00FFFFFFu;
                // For "12,5" k is 2 and shift is 8: the digits move up one byte, the comma is
                // masked off, and d holds 0, 1, 2 from the lowest byte, so v = 0 * 100 + 1 * 10 +
                // 2 = 12.
                const uint32_t d = ((w << shift) & present) - (0x00303030u & present);
                const unsigned v = (d & 0xFF) * 100 + ((d >> 8) & 0xFF) * 10 + ((d >> 16) & 0xFF);
                // p has not moved yet, so the slow path below reads the same characters again and
                // decides whether to refuse them.
                if (!ok || v > 255) break;
                bytes[count++] = static_cast<uint8_t>(v);
                p += k + 1;
            }
            while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
            // 0 to 255 in plain decimal: no sign, fraction, exponent or leading zero.
            if (!digit(p)) return std::nullopt;
            unsigned v = static_cast<unsigned>(*p++ - '0');
            // After a 0 no further digit is taken, so "07" is refused by the check below, as is
            // "1234" after its third digit.
            if (v != 0 && digit(p)) {
                v = v * 10 + static_cast<unsigned>(*p++ - '0');
                if (digit(p)) v = v * 10 + static_cast<unsigned>(*p++ - '0');
            }
            if (v > 255 || digit(p)) return std::nullopt;
            bytes[count++] = static_cast<uint8_t>(v);
            while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
            // A comma demands another value: "[1,]" goes round again and fails the digit test.
            if (p < end && *p == ',') {
                ++p;
                continue;
            }
            if (p < end && *p == ']') {
                ++p;
                break;
            }
            return std::nullopt;
        }
        i = static_cast<std::size_t>(p - text.data());
    }
    bytes.resize(count);
    if (!take("}")) return std::nullopt;
    skipSpace();
    // Anything but white space after the closing brace refuses the whole text.
    if (i != n) return std::nullopt;
    return bytes;
}

}  // namespace Varnok::Base

namespace Varnok::Base::Utils {

namespace {
// Invalid sequences become U+FFFD, as a text decoder reading foreign bytes would give.
std::string DecodeUtf8(const uint8_t* p, std::size_t n) {
    std::string out;
    out.reserve(n);
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::size_t i = 0;
    while (i < n) {
        // Runs of plain ASCII, eight bytes at a time, go over as they are.
        std::size_t run = i;
        while (run + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + run, 8);
            // A set top bit in any of the eight bytes means non-ASCII; the byte loop below then
            // finds where it starts.
            if (word & 0x8080808080808080ull) break;
            run += 8;
        }
        while (run < n && p[run] < 0x80) ++run;
        if (run > i) {
            out.append(reinterpret_cast<const char*>(p + i), run - i);
            i = run;
            if (i == n) break;
        }
        uint8_t c = p[i];
        // The lead byte's top bits give the sequence length; 0 marks a stray continuation byte or
        // an impossible lead.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
        if (ok && len > 1) {
            uint32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
            for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
            // Refuses overlong forms, surrogates and values past U+10FFFF, even when the byte
            // pattern fits. C0 80 decodes to 0, which is below 0x80, so it is refused.
            ok = !(len == 2 && cp < 0x80) && !(len == 3 && cp < 0x800) && !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
                 !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(reinterpret_cast<const char*>(p + i), len);
            i += len;
        } else {
            out += kReplacement;
            // Only one byte is skipped, so decoding can resume at the next valid lead: E4 B8 41
            // gives two replacements and then "A".
            ++i;
        }
    }
    return out;
}
}  // namespace

Encryptor::Encryptor(std::string_view keyText, int32_t bytesPerThread)
    : _bytesPerThread(bytesPerThread), _key(Common::Sha512(keyText)) {}

// The key starts at its first byte on every call, so data handled in pieces must be split at
// multiples of the key size. With 130 bytes the first loop does 128 and the tail uses key bytes 0
// and 1.
void Encryptor::EncodeBytes(uint8_t* bytes, std::size_t size) const {
    // Whole turns of the key first, which the compiler does many bytes at a time.
    std::size_t i = 0;
    for (; i + _key.size() <= size; i += _key.size())
        for (std::size_t k = 0; k < _key.size(); ++k) bytes[i + k] ^= _key[k];
    for (; i < size; ++i) bytes[i] ^= _key[i % _key.size()];
}

void Encryptor::EncodeBytes(std::vector<uint8_t>& bytes) const { EncodeBytes(bytes.data(), bytes.size()); }

std::vector<uint8_t> Encryptor::EncodeStringIntoByte(std::string_view text) const {
    std::vector<uint8_t> bytes = StringToByteLst(text);
    EncodeBytes(bytes);
    return bytes;
}

std::string Encryptor::EncodeString(std::string_view text) const { return BytesTo64String(EncodeStringIntoByte(text)); }

std::string Encryptor::DecodeString(std::string_view textForm) const { return DecodeByte(String64ToBytes(textForm)); }

// Works on a copy, so the caller's bytes stay enciphered. A wrong key raises no error here; it
// shows up as garbled text.
std::string Encryptor::DecodeByte(const std::vector<uint8_t>& bytes) const {
    std::vector<uint8_t> copy = bytes;
    EncodeBytes(copy);
    return ByteLstToString(copy);
}

// A second run restores the file, and nothing in it marks which state it is in, so callers must
// keep track.
void Encryptor::EncodeFile(const std::filesystem::path& path) const {
    auto bytes = Common::ReadFileBytes(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    EncodeBytes(*bytes);
    Common::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::vector<uint8_t> Encryptor::StringToByteLst(std::string_view text) { return {text.begin(), text.end()}; }

// Not for binary data: invalid UTF-8 is replaced, so the original bytes cannot be recovered from
// the result.
std::string Encryptor::ByteLstToString(const std::vector<uint8_t>& bytes) { return DecodeUtf8(bytes.data(), bytes.size()); }

std::vector<uint8_t> Encryptor::String64ToBytes(std::string_view base64) { return Common::Base64Decode(base64); }

std::string Encryptor::BytesTo64String(const std::vector<uint8_t>& bytes) { return Common::Base64Encode(bytes); }

std::string Encryptor::StringToString64(std::string_view text) { return BytesTo64String(StringToByteLst(text)); }

std::string Encryptor::String64ToString(std::string_view base64) { return ByteLstToString(String64ToBytes(base64)); }

}  // namespace Varnok::Base::Utils

namespace Varnok::Base::Utils {

namespace {
std::unique_ptr<Encryptor>& CipherSlot() {
    static std::unique_ptr<Encryptor> cipher;
    return cipher;
}
}  // namespace

Encryptor& SaveCipher() {
    if (!CipherSlot()) throw std::logic_error("the save cipher is not ready: the model root has not started");
    return *CipherSlot();
}
// Destroys the previous cipher, so references from SaveCipher must not be kept across this call.
// Setting null makes SaveCipher throw again.
void SetSaveCipher(std::unique_ptr<Encryptor> cipher) { CipherSlot() = std::move(cipher); }

}  // namespace Varnok::Base::Utils
