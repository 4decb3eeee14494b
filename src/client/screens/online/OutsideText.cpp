#include "client/screens/online/OutsideText.h"

#include "client/ServiceText.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

// Control characters are dropped here rather than shown as spaces, so a name split by a line break
// reads as one word.
std::string BoundedOutsideText(const std::string& text, std::size_t maxChars) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) kept += c;
    }
    return ShownServiceText(kept, maxChars);
}

void SetOutsideText(Engine::Text* element, const std::string& text, std::size_t maxChars) {
    if (!element) return;
    element->richText = false;
    element->SetText(BoundedOutsideText(text, maxChars));
}

}  // namespace Varnok::Client
