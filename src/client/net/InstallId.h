// The device's identity towards the web service: a random id made once per installation, and the
// token the service hands out at each login, both kept in the data folder. Nothing of the hardware
// goes into them. The token is the account's key: it is never written to the save or the log.
#pragma once

#include <string>

namespace Varnok::Client {

// 32 lower-case hexadecimal digits, the same on every call; made and saved ("Data/InstallId.txt")
// on the first call, or again when the file was lost or damaged.
std::string InstallId();

// The token of the device's account ("Data/AccountToken.txt"); empty when the device has none.
std::string AccountToken();
// Keeps a token a login reply gave (readable by the player alone); a text that is no token (32 to
// 128 letters and digits) is refused and the one before stays.
bool KeepAccountToken(const std::string& token);
// Whether a text has the form of an account token (what KeepAccountToken accepts).
bool IsAccountToken(const std::string& text);

}  // namespace Varnok::Client
