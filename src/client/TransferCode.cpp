/*
 * Turns an account id and token into one line of text and back again. ReadTransferCode strips
 * white space first, so the spaces ShownTransferCode puts into the token do no harm when the shown
 * form is typed back. Both directions apply the same token check and accept only ids above zero.
 */
#include "client/TransferCode.h"

#include <cctype>

#include "client/net/InstallId.h"

namespace Varnok::Client {

namespace {
constexpr const char* kPrefix = "VK-";
constexpr std::size_t kPrefixLength = 3;

constexpr std::size_t kGroup = 8;

std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}
}  // namespace

std::string MakeTransferCode(int32_t accountId, const std::string& token) {
    if (accountId <= 0 || !IsAccountToken(token)) return {};
    return kPrefix + std::to_string(accountId) + "-" + token;
}

std::optional<TransferCode> ReadTransferCode(const std::string& text) {
    const std::string code = WithoutSpaces(text);
    if (code.compare(0, kPrefixLength, kPrefix) != 0) return std::nullopt;
    const std::size_t dash = code.find('-', kPrefixLength);
    if (dash == std::string::npos) return std::nullopt;
    const std::string digits = code.substr(kPrefixLength, dash - kPrefixLength);
    // Ten digits are the most an int32_t can have, which also keeps the sum below far inside
    // int64_t. A leading zero is refused, so zero itself is too and each id has one spelling.
    if (digits.empty() || digits.size() > 10 || digits.front() == '0') return std::nullopt;
    int64_t id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    // Ten digits can still be too many: 2147483648 passes the length check and stops here.
    if (id > INT32_MAX) return std::nullopt;
    TransferCode result{static_cast<int32_t>(id), code.substr(dash + 1)};
    if (!IsAccountToken(result.token)) return std::nullopt;
    return result;
}

// Checks nothing: text without a second dash comes back unchanged. "VK-12-abcdefghij" becomes
// "VK-12-abcdefgh ij".
std::string ShownTransferCode(const std::string& code) {
    const std::size_t dash = code.find('-', kPrefixLength);
    if (dash == std::string::npos) return code;
    std::string shown = code.substr(0, dash + 1);
    for (std::size_t i = dash + 1; i < code.size(); i += kGroup) {
        if (i > dash + 1) shown += ' ';
        shown += code.substr(i, kGroup);
    }
    return shown;
}

}  // namespace Varnok::Client
