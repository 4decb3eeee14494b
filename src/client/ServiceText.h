// Texts that come from the web service or another player (mail, names, comments, titles): they are
// drawn as plain text by the screens (rich text off), and cut here to what a screen has room for,
// so a long or odd text can neither break a layout nor bring markup or control codes along.
#pragma once

#include <cstddef>
#include <string>

namespace Varnok::Client {

// Room, in characters, for the service's texts on the online screens.
inline constexpr std::size_t kServiceTitleLength = 40;
inline constexpr std::size_t kServiceNameLength = 24;
inline constexpr std::size_t kServiceBodyLength = 1000;

// The text with bytes that are no UTF-8 dropped, control characters dropped (line breaks kept
// when `multiline`, else turned into spaces) and at most `maxChars` characters, "…" marking a cut.
std::string ShownServiceText(const std::string& text, std::size_t maxChars, bool multiline = false);

}  // namespace Varnok::Client
