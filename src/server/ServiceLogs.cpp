// logg/: battle replays (uploaded, and those of the last seven days listed) and the players' log
// events.
#include <vector>

#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
constexpr int64_t kReplayKeepMs = 7LL * 24 * 60 * 60 * 1000;
constexpr int kReplayListSize = 30;
static_assert(Limits::ReplayListBytes + kReplayListSize * 1024 < MaxReplyBytes);
}  // namespace

Data ServiceCore::Impl::AddReport(const CallForm& f) {
    int64_t id = f.Int("customer_id", 1, INT32_MAX);
    std::string version = f.Text("version", Limits::ShortText);
    std::string content = f.Text("content", Limits::ReplayText);
    if (auto error = CheckEncipheredRecord(content, Limits::ReplayText); !error.empty())
        throw Refusal{Code::BadField, "录像数据不正确: " + error};
    RequireOwner(f, id);
    int64_t now = Now();
    Transaction tx(db);
    db.Prepare("DELETE FROM replays WHERE created_ms < ?1").Bind(1, now - kReplayKeepMs).Run();
    // What one player keeps shared at a time: the store cannot be filled from one account, and one
    // account cannot push everyone else's replays off the list.
    auto kept = db.Prepare("SELECT count(*), coalesce(sum(content_bytes), 0) FROM replays WHERE account_id = ?1");
    kept.Bind(1, id).Step();
    if (kept.Int(0) >= Limits::ReplaysPerAccount) throw Refusal{Code::Conflict, "上传的录像数量已达上限"};
    if (kept.Int(1) + static_cast<int64_t>(content.size()) > static_cast<int64_t>(Limits::ReplayBytesPerAccount))
        throw Refusal{Code::Conflict, "上传的录像总大小已达上限"};
    db.Prepare("INSERT INTO replays (account_id, version, content, content_bytes, created_ms) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, id)
        .Bind(2, version)
        .Bind(3, content)
        .Bind(4, static_cast<int64_t>(content.size()))
        .Bind(5, now)
        .Run();
    tx.Commit();
    return "";
}

// The newest replays of the version, as many as fit in the list's share of the reply the game
// reads: the list stops before the first one that would not fit.
Data ServiceCore::Impl::Get7DayReport(const CallForm& f) {
    std::string version = f.Text("version", Limits::ShortText);
    auto s = db.Prepare(
        "SELECT id, content_bytes FROM replays WHERE version = ?1 AND created_ms >= ?2 "
        "ORDER BY created_ms DESC, id DESC LIMIT ?3");
    s.Bind(1, version).Bind(2, Now() - kReplayKeepMs).Bind(3, kReplayListSize);
    std::vector<int64_t> ids;
    int64_t bytes = 0;
    while (s.Step()) {
        bytes += s.Int(1);
        if (bytes > static_cast<int64_t>(Limits::ReplayListBytes)) break;
        ids.push_back(s.Int(0));
    }
    Data list = Data::array();
    for (int64_t replayId : ids) {
        auto r = db.Prepare("SELECT content, account_id FROM replays WHERE id = ?1");
        if (!r.Bind(1, replayId).Step()) continue;
        Data replay;
        replay["content"] = r.Text(0);
        replay["customer_id"] = std::to_string(r.Int(1));
        list.push_back(std::move(replay));
    }
    return list;
}

Data ServiceCore::Impl::PutLog(const CallForm& f) {
    int64_t id = f.Int("customer_id", 0, INT32_MAX);
    int64_t type = f.Int("type", INT32_MIN, INT32_MAX);
    int64_t key = f.Int("ob_key", INT32_MIN, INT32_MAX);
    int64_t value = f.Int("ob_values", INT32_MIN, INT32_MAX);
    std::string extra = f.Text("extraData", Limits::LogExtra);
    if (!extra.empty() && nlohmann::json::parse(extra, nullptr, false).is_discarded())
        throw Refusal{Code::BadField, "字段 extraData 不是JSON"};
    // Account 0 is a player who has none yet: the event is kept in nobody's name.
    if (id > 0) RequireOwner(f, id);
    db.Prepare("INSERT INTO log_events (account_id, type, ob_key, ob_values, extra_data, created_ms) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, id)
        .Bind(2, type)
        .Bind(3, key)
        .Bind(4, value)
        .Bind(5, extra)
        .Bind(6, Now())
        .Run();
    return "";
}

}  // namespace Varnok::Server
