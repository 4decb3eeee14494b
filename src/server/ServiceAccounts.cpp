// login/: device login and account creation (each handing the device a fresh token), the nickname
// check, the online state with the play-time statistic, and the cloud save.
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
// Reports further apart than this are taken as a break, not as play time.
constexpr int64_t kMaxPlayGapMs = 15 * 60 * 1000;
constexpr int64_t kOnlineState = 2;

bool NickTaken(Database& db, const std::string& nick, int64_t exceptId) {
    if (nick.empty()) return false;
    auto s = db.Prepare("SELECT 1 FROM accounts WHERE nick_name = ?1 AND id <> ?2");
    return s.Bind(1, nick).Bind(2, exceptId).Step();
}

// Names are shown to other players: no line breaks or other control characters.
std::string NickName(const CallForm& f) {
    std::string nick = f.Text("nickName", Limits::NickName);
    for (unsigned char c : nick)
        if (c < 0x20 || c == 0x7F) throw Refusal{Code::BadField, "字段 nickName 含有控制字符"};
    return nick;
}

// The device's install id as the store keeps it: hashed, since it is what a login proves.
std::string MachineCode(const CallForm& f) {
    std::string code = f.Text("machinecode", Limits::MachineCode);
    if (code.empty()) throw Refusal{Code::BadField, "字段 machinecode 为空"};
    return SecretHash(code);
}
}  // namespace

Data ServiceCore::Impl::AccountData(int64_t id) {
    auto s = db.Prepare("SELECT nick_name, avatar FROM accounts WHERE id = ?1");
    if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "账号不存在"};
    Data data;
    // The game reads these three as texts.
    data["id"] = IdText(id);
    data["avatar"] = std::to_string(s.Int(1));
    data["nickName"] = s.Text(0);
    return data;
}

// The install id is the device's proof: every login by it hands the device a fresh token (one
// that was lost with the data folder, or taken from an older copy of it, stops working).
Data ServiceCore::Impl::LoginReply(int64_t id) {
    Data data = AccountData(id);
    data["token"] = IssueToken(id);
    return data;
}

Data ServiceCore::Impl::MachineCodeLogin(const CallForm& f) {
    std::string code = MachineCode(f);
    Transaction tx(db);
    auto s = db.Prepare("SELECT id FROM accounts WHERE machine_code = ?1");
    if (!s.Bind(1, code).Step()) throw Refusal{Code::NotFound, "账号不存在"};
    int64_t id = s.Int(0);
    NoteWatch(id, f.Request());
    Data data = LoginReply(id);
    tx.Commit();
    return data;
}

Data ServiceCore::Impl::NewLogin(const CallForm& f) {
    std::string uuid = f.Text("uuid", Limits::ShortText);
    int64_t id = f.Int("id", 0, INT32_MAX);
    std::string nick = NickName(f);
    int64_t avatar = f.Int("avatar", -1, 1'000'000);
    std::string code = MachineCode(f);

    Transaction tx(db);
    if (id > 0) {
        auto s = db.Prepare("SELECT machine_code FROM accounts WHERE id = ?1");
        if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "账号不存在"};
        // An account answers only to the device that made it.
        if (s.Text(0) != code) throw Refusal{Code::Forbidden, "账号与设备不符"};
    } else {
        auto s = db.Prepare("SELECT id FROM accounts WHERE machine_code = ?1");
        if (s.Bind(1, code).Step()) id = s.Int(0);
    }
    if (id == 0) {
        if (NickTaken(db, nick, 0)) throw Refusal{Code::Conflict, "昵称已被使用"};
        db.Prepare("INSERT INTO accounts (machine_code, uuid, nick_name, avatar, created_ms) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, code)
            .Bind(2, uuid)
            .Bind(3, nick)
            .Bind(4, avatar)
            .Bind(5, Now())
            .Run();
        id = db.LastInsertId();
    } else {
        // A name held by another player (a save brought over from another device, say) is not
        // taken over: the account keeps its own, and the reply tells the game which it is.
        bool keepName = nick.empty() || NickTaken(db, nick, id);
        db.Prepare("UPDATE accounts SET uuid = ?2, avatar = ?3, nick_name = CASE WHEN ?5 THEN nick_name ELSE ?4 END "
                   "WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, uuid)
            .Bind(3, avatar)
            .Bind(4, nick)
            .Bind(5, keepName ? 1 : 0)
            .Run();
    }
    NoteWatch(id, f.Request());
    Data data = LoginReply(id);
    tx.Commit();
    return data;
}

// A game carried to another device with its transfer code takes its account along: the account's
// token proves it, and the account answers to this device from now on. An account this device
// held before is let go (no install id matches it again), and the old device's token stops
// working with the fresh one handed out here.
Data ServiceCore::Impl::MoveDevice(const CallForm& f) {
    int64_t id = f.Int("id", 1, INT32_MAX);
    std::string code = MachineCode(f);
    Transaction tx(db);
    RequireOwner(f, id);
    db.Prepare("UPDATE accounts SET machine_code = 'released:' || id WHERE machine_code = ?1 AND id <> ?2")
        .Bind(1, code)
        .Bind(2, id)
        .Run();
    db.Prepare("UPDATE accounts SET machine_code = ?2 WHERE id = ?1").Bind(1, id).Bind(2, code).Run();
    NoteWatch(id, f.Request());
    Data data = LoginReply(id);
    tx.Commit();
    return data;
}

Data ServiceCore::Impl::CheckRepeatNickName(const CallForm& f) {
    std::string nick = NickName(f);
    if (nick.empty()) throw Refusal{Code::BadField, "昵称为空"};
    if (NickTaken(db, nick, 0)) throw Refusal{Code::Conflict, "昵称已被使用"};
    return "";
}

Data ServiceCore::Impl::LoginStatus(const CallForm& f) {
    std::string uuid = f.Text("uuid", Limits::ShortText);
    int64_t id = f.Int("id", 0, INT32_MAX);
    int64_t state = f.Int("loginstate", 0, 9);
    // A new player saves before the account is made: nothing to note yet, and nothing wrong.
    if (id == 0) return "";
    RequireOwner(f, id);
    auto s = db.Prepare("SELECT last_status_ms FROM accounts WHERE id = ?1");
    if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "账号不存在"};
    int64_t now = Now();
    int64_t gap = now - s.Int(0);
    // State 2 opens a session; every later report (each save, the quit) adds the time since the
    // one before it.
    int64_t played = state != kOnlineState && s.Int(0) > 0 && gap > 0 && gap <= kMaxPlayGapMs ? gap : 0;
    db.Prepare("UPDATE accounts SET uuid = ?2, login_state = ?3, last_status_ms = ?4, play_ms = play_ms + ?5 "
               "WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, uuid)
        .Bind(3, state)
        .Bind(4, now)
        .Bind(5, played)
        .Run();
    NoteWatch(id, f.Request());
    return "";
}

Data ServiceCore::Impl::GetGameTimeSatis(const CallForm& f) {
    f.Text("uuid", Limits::ShortText);
    int64_t id = f.Int("id", 1, INT32_MAX);
    RequireOwner(f, id);
    auto s = db.Prepare("SELECT play_ms FROM accounts WHERE id = ?1");
    if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "账号不存在"};
    Data data;
    data["game_time_satis"] = std::to_string(s.Int(0) / 1000);
    return data;
}

Data ServiceCore::Impl::UploadCustomerInfo(const CallForm& f) {
    int64_t id = f.Int("id", 1, INT32_MAX);
    std::string save = f.Text("savedata", Limits::SaveText);
    if (auto error = CheckEncipheredRecord(save, Limits::SaveText); !error.empty())
        throw Refusal{Code::BadField, "存档数据不正确: " + error};
    RequireOwner(f, id);
    db.Prepare("INSERT INTO saves (account_id, savedata, updated_ms) VALUES (?1, ?2, ?3) "
               "ON CONFLICT(account_id) DO UPDATE SET savedata = excluded.savedata, updated_ms = excluded.updated_ms")
        .Bind(1, id)
        .Bind(2, save)
        .Bind(3, Now())
        .Run();
    NoteWatch(id, f.Request());
    return "";
}

Data ServiceCore::Impl::GetCustomerInfo(const CallForm& f) {
    // The id the player typed; a cloud save goes back only to the account that made it.
    int64_t id = f.Int("id", 1, INT32_MAX);
    RequireOwner(f, id);
    auto s = db.Prepare("SELECT savedata FROM saves WHERE account_id = ?1");
    if (!s.Bind(1, id).Step()) throw Refusal{Code::NotFound, "没有找到该玩家的云存档"};
    Data data;
    data["savedata"] = s.Text(0);
    return data;
}

}  // namespace Varnok::Server
