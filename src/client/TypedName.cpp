/*
 * Cleans and measures typed names by code point rather than by byte. Text is decoded from UTF-8
 * into code points, filtered and trimmed there, then encoded again, so a multi-byte character is
 * never cut in half. The length check counts the name as it is passed in, without cleaning it
 * first.
 */
#include "client/TypedName.h"

#include <cstdint>
#include <vector>

#include "platform/base/Format.h"

namespace Varnok::Client {
namespace {

// The text as code points; a byte that starts no well-formed sequence is dropped.
std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char lead = s[i];
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an impossible lead.
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > n) {
            // Only one byte is skipped, so a valid character right after a broken one still
            // decodes.
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // E4 BD A0 gives 0x4, then 0x13D, then 0x4F60.
        char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        bool good = true;
        for (std::size_t k = 1; k < len && good; ++k) {
            good = (s[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Over-long forms, surrogates and values past the last plane are no characters.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: C0 AF would give 0x2F, below the 0x80 that two bytes
        // must reach.
        if (!good || cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Does no checking of its own; it relies on Decode having let through only valid code points.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }
bool IsSpace(char32_t cp) { return cp == U' ' || cp == 0xA0 || cp == 0x3000; }

}  // namespace

std::string CleanTypedName(const std::string& typed) {
    std::vector<char32_t> kept;
    for (char32_t cp : Decode(typed))
        if (!IsControl(cp)) kept.push_back(cp == U'<' ? U'＜' : cp);
    // Trimming follows the control filter, so a space that stood behind a leading tab is trimmed
    // too. Spaces inside the name stay, and a name of spaces alone ends up empty.
    std::size_t from = 0, to = kept.size();
    while (from < to && IsSpace(kept[from])) ++from;
    while (to > from && IsSpace(kept[to - 1])) --to;
    std::string out;
    for (std::size_t i = from; i < to; ++i) Encode(kept[i], out);
    return out;
}

std::size_t TypedNameLength(const std::string& name) { return Decode(name).size(); }

std::string TypedNameRefusal(const std::string& name) {
    if (TypedNameLength(name) <= kMaxTypedNameLength) return {};
    return Common::StrFormat("名字不能超过{0}个字", static_cast<int32_t>(kMaxTypedNameLength));
}

}  // namespace Varnok::Client
