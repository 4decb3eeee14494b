// Gift/ and gift/: the mail of one account with its enciphered rewards, and the confirmation that a
// mail's reward was received. Mails are written by the service's operators (AddMail).
#include <stdexcept>

#include "platform/base/Log.h"
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
// The game reads an expiry date from the text; a mail that never expires shows 2100-01-01.
constexpr int64_t kNeverExpiresMs = 4'102'444'800'000;

// The reward member as the game reads it: the text of a JSON array of {"rewardCode"}, or empty.
bool RewardIsSound(const std::string& reward) {
    if (reward.empty()) return true;
    auto node = nlohmann::json::parse(reward, nullptr, false);
    if (!node.is_array()) return false;
    for (const auto& e : node) {
        auto code = e.is_object() ? e.find("rewardCode") : e.end();
        if (code == e.end() || !code->is_string() || !CheckRewardCode(code->get<std::string>()).empty()) return false;
    }
    return true;
}
}  // namespace

Data ServiceCore::Impl::GetGift(const CallForm& f) {
    int64_t id = f.Int("customer_id", 1, INT32_MAX);
    RequireOwner(f, id);
    auto s = db.Prepare(
        "SELECT id, title, content, reward, create_ms, expire_ms FROM mails "
        "WHERE account_id = ?1 AND received = 0 AND expire_ms > ?2 ORDER BY id");
    s.Bind(1, id).Bind(2, Now());
    Data list = Data::array();
    while (s.Step()) {
        std::string reward = s.Text(3);
        if (!RewardIsSound(reward)) {
            Common::LogWrite(Common::LogLevel::Warning, "web service: mail " + std::to_string(s.Int(0)) +
                                                            " has an unreadable reward and is held back");
            continue;
        }
        Data mail;
        mail["id"] = std::to_string(s.Int(0));
        mail["title"] = s.Text(1);
        mail["content"] = s.Text(2);
        mail["create_time"] = std::to_string(s.Int(4));
        mail["expiretime"] = std::to_string(s.Int(5));
        mail["reward"] = std::move(reward);
        list.push_back(std::move(mail));
    }
    return list;
}

Data ServiceCore::Impl::ValiGift(const CallForm& f) {
    // The mail's id travels in the address ("gift/valigift.html?id=5"); the form holds the token.
    const auto& query = f.Request().query;
    auto it = query.find("id");
    int64_t mailId = 0;
    if (it == query.end()) throw Refusal{Code::BadField, "缺少参数 id"};
    if (!ParseInteger(it->second, 1, INT64_MAX, mailId)) throw Refusal{Code::BadField, "参数 id 不是有效的整数"};
    int64_t owner = Caller(f);
    // Only a mail the list would show its owner now can be confirmed.
    Transaction tx(db);
    auto s = db.Prepare("SELECT reward FROM mails WHERE id = ?1 AND account_id = ?2 AND received = 0 AND expire_ms > ?3");
    if (!s.Bind(1, mailId).Bind(2, owner).Bind(3, Now()).Step() || !RewardIsSound(s.Text(0)))
        throw Refusal{Code::NotFound, "邮件不存在或已领取"};
    db.Prepare("UPDATE mails SET received = 1 WHERE id = ?1").Bind(1, mailId).Run();
    tx.Commit();
    return "";
}

int64_t ServiceCore::Impl::AddMail(const MailDraft& mail) {
    if (!AccountExists(mail.accountId)) throw std::invalid_argument("no account " + std::to_string(mail.accountId));
    if (!CheckUtf8Text(mail.title, Limits::MailTitle).empty()) throw std::invalid_argument("bad mail title");
    if (!CheckUtf8Text(mail.content, Limits::MailContent).empty()) throw std::invalid_argument("bad mail content");
    nlohmann::json codes = nlohmann::json::array();
    for (const auto& code : mail.rewardCodes) {
        if (auto error = CheckRewardCode(code); !error.empty()) throw std::invalid_argument("bad reward code");
        codes.push_back({{"rewardCode", code}});
    }
    db.Prepare("INSERT INTO mails (account_id, title, content, reward, create_ms, expire_ms) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, mail.accountId)
        .Bind(2, mail.title)
        .Bind(3, mail.content)
        .Bind(4, codes.empty() ? std::string() : codes.dump())
        .Bind(5, Now())
        .Bind(6, mail.expireMs > 0 ? mail.expireMs : kNeverExpiresMs)
        .Run();
    return db.LastInsertId();
}

}  // namespace Varnok::Server
