// Names the player types (the leader's name, a unit's new name): other players and every screen
// show them, so they are cleaned once where they are typed, before anything keeps them.
#pragma once

#include <cstddef>
#include <string>

namespace Varnok::Client {

// The longest name, in characters: what the name plates and the role lists have room for.
inline constexpr std::size_t kMaxTypedNameLength = 12;

// The typed text trimmed of white space at both ends (the full-width space included), without
// control characters (a pasted line break, a tab), and with "<" as the full-width "＜", so no
// screen ever reads a name as a text tag. Bytes that are no UTF-8 are dropped.
std::string CleanTypedName(const std::string& typed);
// Its length in characters.
std::size_t TypedNameLength(const std::string& name);
// The hint for a name over kMaxTypedNameLength, empty when it fits.
std::string TypedNameRefusal(const std::string& name);

}  // namespace Varnok::Client
