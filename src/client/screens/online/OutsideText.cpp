#include "client/screens/online/OutsideText.h"

#include <cstdint>

#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace {

// The length of the UTF-8 sequence starting at s[i], 0 when it is none.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string BoundedOutsideText(const std::string& text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            i += n;
            continue;
        }
        if (chars == maxChars) {
            out += "…";
            break;
        }
        out.append(text, i, n);
        ++chars;
        i += n;
    }
    return out;
}

void SetOutsideText(Engine::Text* element, const std::string& text, std::size_t maxChars) {
    if (!element) return;
    element->richText = false;
    element->SetText(BoundedOutsideText(text, maxChars));
}

}  // namespace Varnok::Client
