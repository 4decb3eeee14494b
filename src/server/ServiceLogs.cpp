// logg/: battle replays (uploaded, and those of the last seven days listed) and the players' log
// events.
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
constexpr int64_t kReplayKeepMs = 7LL * 24 * 60 * 60 * 1000;
constexpr int kReplayListSize = 30;
}  // namespace

Data ServiceCore::Impl::AddReport(const CallForm& f) {
    int64_t id = f.Int("customer_id", 1, INT32_MAX);
    std::string version = f.Text("version", Limits::ShortText);
    std::string content = f.Text("content", Limits::ReplayText);
    if (auto error = CheckEncipheredRecord(content, Limits::ReplayText); !error.empty())
        throw Refusal{Code::BadField, "录像数据不正确: " + error};
    RequireAccount(id);
    int64_t now = Now();
    Transaction tx(db);
    db.Prepare("DELETE FROM replays WHERE created_ms < ?1").Bind(1, now - kReplayKeepMs).Run();
    db.Prepare("INSERT INTO replays (account_id, version, content, created_ms) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, id)
        .Bind(2, version)
        .Bind(3, content)
        .Bind(4, now)
        .Run();
    tx.Commit();
    return "";
}

Data ServiceCore::Impl::Get7DayReport(const CallForm& f) {
    std::string version = f.Text("version", Limits::ShortText);
    auto s = db.Prepare(
        "SELECT content, account_id FROM replays WHERE version = ?1 AND created_ms >= ?2 "
        "ORDER BY created_ms DESC, id DESC LIMIT ?3");
    s.Bind(1, version).Bind(2, Now() - kReplayKeepMs).Bind(3, kReplayListSize);
    Data list = Data::array();
    while (s.Step()) {
        Data replay;
        replay["content"] = s.Text(0);
        replay["customer_id"] = std::to_string(s.Int(1));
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
    if (id > 0) RequireAccount(id);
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
