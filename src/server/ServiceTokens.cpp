// Who is calling. An account id is no secret (the ranking, the lent heroes and the replays show
// them to everyone), so a call that reads or changes an account's data must also carry the
// account's token ("contents[token]"). A login by the device's install id hands out the token. The
// store keeps only the hashes of both, so a copy of the database lets nobody act for a player.
#include <utility>
#include <vector>

#include "platform/base/Crypto.h"
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
// 256 bits from the system's generator.
constexpr std::size_t kTokenBytes = 32;

}  // namespace

// Both secrets are 128 bits or more of the system's generator: a plain digest is enough.
std::string SecretHash(std::string_view secret) {
    auto digest = Common::Sha512(secret);
    return Common::HexText(digest.data(), digest.size());
}

void HashStoredMachineCodes(Database& db) {
    std::vector<std::pair<int64_t, std::string>> accounts;
    auto s = db.Prepare("SELECT id, machine_code FROM accounts");
    while (s.Step()) accounts.emplace_back(s.Int(0), s.Text(1));
    for (const auto& [id, code] : accounts)
        db.Prepare("UPDATE accounts SET machine_code = ?2 WHERE id = ?1").Bind(1, id).Bind(2, SecretHash(code)).Run();
}

std::string ServiceCore::Impl::IssueToken(int64_t accountId) {
    auto bytes = Common::SecretRandomBytes(kTokenBytes);
    std::string token = Common::HexText(bytes.data(), bytes.size());
    db.Prepare("UPDATE accounts SET token_hash = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, SecretHash(token)).Run();
    return token;
}

int64_t ServiceCore::Impl::Caller(const CallForm& f) {
    std::string token = f.OptionalText("token", Limits::Token);
    if (token.empty()) throw Refusal{Code::Forbidden, "缺少字段 token"};
    auto s = db.Prepare("SELECT id FROM accounts WHERE token_hash = ?1");
    if (!s.Bind(1, SecretHash(token)).Step()) throw Refusal{Code::Forbidden, "token 无效，请重新登录"};
    return s.Int(0);
}

void ServiceCore::Impl::RequireOwner(const CallForm& f, int64_t accountId) {
    if (Caller(f) != accountId) throw Refusal{Code::Forbidden, "token 与账号不符"};
}

}  // namespace Varnok::Server
