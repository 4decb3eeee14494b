// Who is calling. An account id is no secret (the ranking, the lent heroes and the replays show
// them to everyone), so a call that reads or changes an account's data must also carry the
// account's token ("contents[token]"). A login by the device's install id hands out the token; the
// store keeps only its hash, so a copy of the database lets nobody act for a player.
#include "platform/base/Crypto.h"
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
// 256 bits from the system's generator.
constexpr std::size_t kTokenBytes = 32;

std::string TokenHash(std::string_view token) {
    auto digest = Common::Sha512(token);
    return Common::HexText(digest.data(), digest.size());
}
}  // namespace

std::string ServiceCore::Impl::IssueToken(int64_t accountId) {
    auto bytes = Common::SecretRandomBytes(kTokenBytes);
    std::string token = Common::HexText(bytes.data(), bytes.size());
    db.Prepare("UPDATE accounts SET token_hash = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, TokenHash(token)).Run();
    return token;
}

int64_t ServiceCore::Impl::Caller(const CallForm& f) {
    std::string token = f.OptionalText("token", Limits::Token);
    if (token.empty()) throw Refusal{Code::Forbidden, "缺少字段 token"};
    auto s = db.Prepare("SELECT id FROM accounts WHERE token_hash = ?1");
    if (!s.Bind(1, TokenHash(token)).Step()) throw Refusal{Code::Forbidden, "token 无效，请重新登录"};
    return s.Int(0);
}

void ServiceCore::Impl::RequireOwner(const CallForm& f, int64_t accountId) {
    if (Caller(f) != accountId) throw Refusal{Code::Forbidden, "token 与账号不符"};
}

}  // namespace Varnok::Server
