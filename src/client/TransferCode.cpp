#include "client/TransferCode.h"

#include <cctype>

#include "client/net/InstallId.h"

namespace Varnok::Client {

namespace {
constexpr const char* kPrefix = "VK-";
constexpr std::size_t kPrefixLength = 3;

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}
}  // namespace

std::string MakeTransferCode(int32_t accountId, const std::string& token) {
    if (accountId <= 0 || !IsAccountToken(token)) return {};
    return kPrefix + std::to_string(accountId) + "-" + token;
}

std::optional<TransferCode> ReadTransferCode(const std::string& text) {
    const std::string code = Trimmed(text);
    if (code.compare(0, kPrefixLength, kPrefix) != 0) return std::nullopt;
    const std::size_t dash = code.find('-', kPrefixLength);
    if (dash == std::string::npos) return std::nullopt;
    const std::string digits = code.substr(kPrefixLength, dash - kPrefixLength);
    if (digits.empty() || digits.size() > 10 || digits.front() == '0') return std::nullopt;
    int64_t id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    if (id > INT32_MAX) return std::nullopt;
    TransferCode result{static_cast<int32_t>(id), code.substr(dash + 1)};
    if (!IsAccountToken(result.token)) return std::nullopt;
    return result;
}

}  // namespace Varnok::Client
