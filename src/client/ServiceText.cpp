/*
 * Cleans and shortens text for display in one pass over its bytes. SequenceLength measures the
 * next UTF-8 sequence, and ShownServiceText drops, replaces or copies it whole, so a cut never
 * splits a sequence.
 */
#include "client/ServiceText.h"

namespace Varnok::Client {

namespace {

// The length of the UTF-8 sequence that starts at text[i], 0 when none starts there.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 0;
    if (n == 2 && b < 0xC2) return 0;  // an overlong form
    return n;
}

}  // namespace

std::string ShownServiceText(const std::string& text, std::size_t maxChars, bool multiline) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) {
            // Skips one byte only, so a valid sequence right after a bad byte is still found.
            ++i;
            continue;
        }
        std::string piece = text.substr(i, n);
        i += n;
        if (n == 1) {
            const char c = piece[0];
            if (c == '\n' || c == '\r') {
                if (c == '\r') continue;
                if (!multiline) piece = " ";
            } else if (c == '\t') {
                piece = " ";
            } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                continue;
            }
        } else if (n == 2 && static_cast<unsigned char>(piece[0]) == 0xC2 && static_cast<unsigned char>(piece[1]) < 0xA0) {
            continue;  // the C1 control characters
        }
        // Tested only when another kept character turns up: with maxChars 3, "abc" stays whole and
        // "abcd" becomes "abc…", the mark coming on top of the limit. Dropped characters at the
        // end cause no cut.
        if (chars == maxChars) {
            out += "…";
            return out;
        }
        out += piece;
        ++chars;
    }
    return out;
}

}  // namespace Varnok::Client
