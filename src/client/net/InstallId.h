// The device's identity towards the web service: a random id made once per installation and kept in
// the data folder. Nothing of the hardware goes into it.
#pragma once

#include <string>

namespace Varnok::Client {

// 32 lower-case hexadecimal digits, the same on every call; made and saved ("Data/InstallId.txt")
// on the first call, or again when the file was lost or damaged.
std::string InstallId();

}  // namespace Varnok::Client
