// Moving a game to another device: the cloud save answers only to its own account, proven by the
// account's token, so the code a player carries over holds both the account id and the token. It
// is a secret like the token itself: shown only when asked for, never logged or saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Varnok::Client {

struct TransferCode {
    int32_t accountId = 0;
    std::string token;
};

// "VK-<account id>-<token>"; empty when there is no account or no token to carry.
std::string MakeTransferCode(int32_t accountId, const std::string& token);
// The code as typed (white space anywhere in it ignored); none unless it has exactly that form.
std::optional<TransferCode> ReadTransferCode(const std::string& text);
// The code as the screen shows it: the token in groups of eight, so it wraps and reads off.
std::string ShownTransferCode(const std::string& code);

}  // namespace Varnok::Client
