#pragma once

#include <string>

namespace Varnok::Base::Utils {

// A new random identifier (version 4) as 32 lower-case hexadecimal digits, no dashes.
std::string GetGuid();

}  // namespace Varnok::Base::Utils
