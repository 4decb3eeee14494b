// Texts that come from the web service or from another player (names, comments, replay titles):
// drawn as they are, never read as text tags, and cut to the room their screen has.
#pragma once

#include <cstddef>
#include <string>

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

// The text without control characters and bytes that are no UTF-8, at most maxChars characters
// (a cut text ends in "…").
std::string BoundedOutsideText(const std::string& text, std::size_t maxChars);
// Shows it on the element with the element's text tags switched off.
void SetOutsideText(Engine::Text* element, const std::string& text, std::size_t maxChars);

}  // namespace Varnok::Client
