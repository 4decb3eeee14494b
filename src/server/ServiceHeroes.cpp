// index/: the server time, the contribution ranking, and heroes lent between players with the
// count of their hires and the reward for them.
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
constexpr int kRankSize = 20;
constexpr int kRandomOffers = 10;
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

constexpr const char* kOfferColumns =
    "SELECT o.upload_heros, a.play_ms, a.invited_count, a.nick_name, a.id FROM hero_offers o "
    "JOIN accounts a ON a.id = o.account_id ";

// One lender's offer; the game reads every member as text.
Data OfferData(const Statement& s) {
    Data offer;
    offer["upload_heros"] = s.Text(0);
    offer["game_time_satis"] = std::to_string(s.Int(1) / 1000);
    offer["satis"] = std::to_string(s.Int(2));
    offer["nickName"] = s.Text(3);
    offer["customer_id"] = std::to_string(s.Int(4));
    return offer;
}
}  // namespace

Data ServiceCore::Impl::NewGetTime(const CallForm&) { return std::to_string(Now()); }

Data ServiceCore::Impl::ContributionList(const CallForm&) {
    auto s = db.Prepare(
        "SELECT id, uuid, nick_name, play_ms, avatar, watch FROM accounts WHERE nick_name <> '' "
        "ORDER BY watch DESC, id ASC LIMIT ?1");
    s.Bind(1, kRankSize);
    Data list = Data::array();
    while (s.Step()) {
        Data rank;
        rank["id"] = std::to_string(s.Int(0));
        rank["uuid"] = s.Text(1);
        rank["nickName"] = s.Text(2);
        rank["game_time_satis"] = s.Int(3) / 1000;
        rank["avatar"] = s.Int(4);
        rank["watch"] = s.Int(5);
        list.push_back(std::move(rank));
    }
    Data data;
    data["herolist"] = std::move(list);
    return data;
}

Data ServiceCore::Impl::UploadUserHerosInfo(const CallForm& f) {
    int64_t id = f.Int("id", 1, INT32_MAX);
    std::string heroes = f.Text("upload_heros", Limits::HeroText);
    int64_t count = f.Int("upload_num", 0, Limits::HeroesPerOffer);
    if (auto error = CheckHeroOffer(heroes, IdText(id), static_cast<int>(count)); !error.empty())
        throw Refusal{Code::BadField, "英雄数据不正确: " + error};
    RequireOwner(f, id);
    db.Prepare("INSERT INTO hero_offers (account_id, upload_heros, upload_num, updated_ms) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(account_id) DO UPDATE SET upload_heros = excluded.upload_heros, "
               "upload_num = excluded.upload_num, updated_ms = excluded.updated_ms")
        .Bind(1, id)
        .Bind(2, heroes)
        .Bind(3, count)
        .Bind(4, Now())
        .Run();
    return "";
}

std::optional<Data> ServiceCore::Impl::HeroOffer(int64_t accountId) {
    auto s = db.Prepare(std::string(kOfferColumns) + "WHERE o.account_id = ?1 AND o.upload_num > 0");
    if (!s.Bind(1, accountId).Step()) return std::nullopt;
    return OfferData(s);
}

Data ServiceCore::Impl::GetRandomHeroList(const CallForm& f) {
    f.Text("uuid", Limits::ShortText);
    // 0 before the player has an account: every offer may be drawn.
    int64_t id = f.Int("id", 0, INT32_MAX);
    auto s = db.Prepare(std::string(kOfferColumns) +
                        "WHERE o.account_id <> ?1 AND o.upload_num > 0 ORDER BY random() LIMIT ?2");
    s.Bind(1, id).Bind(2, kRandomOffers);
    Data list = Data::array();
    while (s.Step()) list.push_back(OfferData(s));
    return list;
}

Data ServiceCore::Impl::GetHerosById(const CallForm& f) {
    int64_t id = f.Int("id", 1, INT32_MAX);
    auto offer = HeroOffer(id);
    if (!offer) throw Refusal{Code::NotFound, "该玩家没有上传英雄"};
    return *offer;
}

// The hirer is the caller (the form names only the lender). Hires count towards the lender's
// reward once per hirer and day of the server's clock (UTC), so the reward cannot be farmed by
// hiring the same heroes again and again; hiring again the same day still goes through.
Data ServiceCore::Impl::HireHeroById(const CallForm& f) {
    int64_t lender = f.Int("id", 1, INT32_MAX);
    int64_t hirer = Caller(f);
    if (hirer == lender) throw Refusal{Code::Forbidden, "不能雇佣自己的英雄"};
    if (!HeroOffer(lender)) throw Refusal{Code::NotFound, "该玩家没有上传英雄"};
    const int64_t day = Now() / kDayMs;
    Transaction tx(db);
    // Yesterday's rows stay: a clock set back over midnight must not count that day again.
    db.Prepare("DELETE FROM hires WHERE day < ?1").Bind(1, day - 1).Run();
    db.Prepare("INSERT OR IGNORE INTO hires (hirer_id, lender_id, day) VALUES (?1, ?2, ?3)")
        .Bind(1, hirer)
        .Bind(2, lender)
        .Bind(3, day)
        .Run();
    if (db.Changes() == 1)
        db.Prepare("UPDATE accounts SET invited_count = invited_count + 1 WHERE id = ?1").Bind(1, lender).Run();
    tx.Commit();
    return "";
}

Data ServiceCore::Impl::GetSatisByUserId(const CallForm& f) {
    f.Text("uuid", Limits::ShortText);
    int64_t id = f.Int("id", 1, INT32_MAX);
    RequireOwner(f, id);
    auto s = db.Prepare("SELECT invited_count FROM accounts WHERE id = ?1");
    if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "账号不存在"};
    return s.Int(0);
}

Data ServiceCore::Impl::ClearGiftByUserId(const CallForm& f) {
    f.Text("uuid", Limits::ShortText);
    int64_t id = f.Int("id", 1, INT32_MAX);
    RequireOwner(f, id);
    auto s = db.Prepare("SELECT invited_count FROM accounts WHERE id = ?1");
    if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "账号不存在"};
    // The reward for hires is claimed once per hire: nothing to claim twice.
    if (s.Int(0) == 0) throw Refusal{Code::Conflict, "没有可领取的奖励"};
    db.Prepare("UPDATE accounts SET invited_count = 0 WHERE id = ?1").Bind(1, id).Run();
    return "";
}

}  // namespace Varnok::Server
