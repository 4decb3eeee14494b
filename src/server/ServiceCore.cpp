/*
 * Answers the service's requests. Handle matches the path against the form-post handlers, then the
 * console test path, then the downloads. A handler reads its fields through CallForm while a
 * Store::Use is open, and either returns the data of a good reply or throws a Refusal; both are
 * written as the same JSON envelope, while routing errors are plain text with a real HTTP status.
 * The constructor must have brought the database to version 2 before any handler runs, since the
 * handlers rely on the columns and tables that version adds.
 */
#include "server/ServiceCore.h"

#include <algorithm>
#include <chrono>

#include "platform/base/Log.h"
#include "server/ServiceChecks.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
// The keys of PostHandlers leave this prefix out: Handle strips it before the lookup and Paths
// puts it back.
constexpr std::string_view kApiPrefix = "api.php/";
// The developers' console test posts here (a multipart form, which the service does not read): the
// answer only shows that a post reached the service; it reads and changes nothing.
constexpr std::string_view kTestLoginPath = "api/test/logintest";

// Version 1 of the store. The ids of accounts start at 1: 0 means "no account" to the game.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  machine_code TEXT NOT NULL UNIQUE,
  uuid TEXT NOT NULL DEFAULT '0',
  nick_name TEXT NOT NULL DEFAULT '',
  avatar INTEGER NOT NULL DEFAULT 0,
  watch INTEGER NOT NULL DEFAULT 0,
  play_ms INTEGER NOT NULL DEFAULT 0,
  login_state INTEGER NOT NULL DEFAULT 0,
  last_status_ms INTEGER NOT NULL DEFAULT 0,
  invited_count INTEGER NOT NULL DEFAULT 0,
  created_ms INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS accounts_nick ON accounts(nick_name);
CREATE TABLE IF NOT EXISTS saves (
  account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
  savedata TEXT NOT NULL,
  updated_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS hero_offers (
  account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
  upload_heros TEXT NOT NULL,
  upload_num INTEGER NOT NULL,
  updated_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS replays (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  version TEXT NOT NULL,
  content TEXT NOT NULL,
  created_ms INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS replays_version ON replays(version, created_ms);
CREATE TABLE IF NOT EXISTS log_events (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id INTEGER NOT NULL,
  type INTEGER NOT NULL,
  ob_key INTEGER NOT NULL,
  ob_values INTEGER NOT NULL,
  extra_data TEXT NOT NULL,
  created_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS mails (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  title TEXT NOT NULL,
  content TEXT NOT NULL,
  reward TEXT NOT NULL,
  create_ms INTEGER NOT NULL,
  expire_ms INTEGER NOT NULL DEFAULT 0,
  received INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS mails_account ON mails(account_id, received);
)sql";

// Version 2: each account's secret token, the device's install id kept as a hash like the token,
// the hires of each day, and the size of each replay for the quotas. A store of version 1 gains
// them on opening; its accounts get a token at their next login.
constexpr const char* kSchemaV2 = R"sql(
ALTER TABLE accounts ADD COLUMN token_hash TEXT;
CREATE UNIQUE INDEX accounts_token ON accounts(token_hash);
CREATE TABLE hires (
  hirer_id INTEGER NOT NULL,
  lender_id INTEGER NOT NULL,
  day INTEGER NOT NULL,
  PRIMARY KEY (hirer_id, lender_id, day)
);
ALTER TABLE replays ADD COLUMN content_bytes INTEGER NOT NULL DEFAULT 0;
UPDATE replays SET content_bytes = length(content);
CREATE INDEX replays_account ON replays(account_id, created_ms);
PRAGMA user_version = 2;
)sql";

// SQLite reports 0 until something sets user_version, and kSchema does not, so a new store and one
// of version 1 both read as below 2 and take the same upgrade.
int64_t StoreVersion(Database& db) {
    auto s = db.Prepare("PRAGMA user_version");
    return s.Step() ? s.Int(0) : 0;
}

// This is wall-clock time, so it can step backwards when the system's clock is set.
int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Called while the database member is being initialised, because SQLite creates a missing file but
// not a missing folder. An existing folder is fine; one that cannot be created throws and ends the
// construction.
std::filesystem::path PrepareFolder(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    return dir / "service.db";
}

ServiceReply Plain(int status, std::string body) {
    return ServiceReply{status, "text/plain; charset=utf-8", std::move(body)};
}

// Texts were checked as UTF-8 when they came in; anything else is replaced, never thrown.
std::string Dumped(const Data& node) { return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Appends the text as a quoted JSON string. Printable ASCII without a quote or backslash needs no
// escaping and is copied whole; the unsigned char matters, as UTF-8 bytes from 0x80 up could
// otherwise compare as negative. The empty text counts as plain and gives "".
void WriteText(const std::string& text, std::string& out) {
    bool plain = std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        // The library's dump brings its own quotes, so this branch returns before the ones below
        // are added.
        out += Dumped(Data(text));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// Compact JSON exactly as the library writes it, with plain texts copied whole: a cloud save goes
// out as one text of some megabytes.
void WriteJson(const Data& node, std::string& out) {
    if (node.is_string()) {
        WriteText(node.get_ref<const std::string&>(), out);
    } else if (node.is_object()) {
        out += '{';
        // Data is an ordered_json, so members go out in the order the handler set them, not sorted
        // by name.
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it != node.begin()) out += ',';
            WriteText(it.key(), out);
            out += ':';
            WriteJson(it.value(), out);
        }
        out += '}';
    } else if (node.is_array()) {
        out += '[';
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it != node.begin()) out += ',';
            WriteJson(*it, out);
        }
        out += ']';
    } else {
        // Numbers, booleans and null end up here, such as the bare count that GetSatisByUserId
        // returns.
        out += Dumped(node);
    }
}

// The HTTP status is 200 even for a refusal; the outcome is in the body. The console test's
// answer, for example, is {"code":200,"msg":"成功","data":"logintest","result":true}.
ServiceReply EnvelopeReply(int code, std::string_view msg, const Data& data, bool result) {
    std::string body = "{\"code\":" + std::to_string(code) + ",\"msg\":";
    WriteText(std::string(msg), body);
    body += ",\"data\":";
    WriteJson(data, body);
    body += result ? ",\"result\":true}" : ",\"result\":false}";
    return ServiceReply{200, "application/json; charset=utf-8", std::move(body)};
}
}  // namespace

// The form's names are wrapped, so the key "id" is looked up as "contents[id]". Null means the
// field was not sent. The pointer leads into the request's own form and must not outlive the
// request.
const std::string* CallForm::Find(const char* key) const {
    auto it = request_.form.find(std::string("contents[") + key + "]");
    return it == request_.form.end() ? nullptr : &it->second;
}

std::string CallForm::Text(const char* key, std::size_t maxBytes) const {
    const std::string* value = Find(key);
    if (!value) throw Refusal{Code::BadField, std::string("缺少字段 ") + key};
    if (auto error = CheckUtf8Text(*value, maxBytes); !error.empty())
        throw Refusal{Code::BadField, std::string("字段 ") + key + " " + error};
    return *value;
}

// Only absence is forgiven: a field that was sent but is too long or malformed still refuses the
// call through Text.
std::string CallForm::OptionalText(const char* key, std::size_t maxBytes) const {
    return Find(key) ? Text(key, maxBytes) : std::string();
}

int64_t CallForm::Int(const char* key, int64_t min, int64_t max) const {
    const std::string* value = Find(key);
    if (!value) throw Refusal{Code::BadField, std::string("缺少字段 ") + key};
    int64_t out = 0;
    // Both bounds are included and the whole text must be a number: with 0 and 50, "50" passes
    // while "51" and "5x" are refused.
    if (!ParseInteger(*value, min, max, out))
        throw Refusal{Code::BadField, std::string("字段 ") + key + " 不是有效的整数"};
    return out;
}

// Members are initialised in the order Impl declares them, and db reads dataDir, so dataDir has to
// stay declared before it. The schema runs at every opening, which its IF NOT EXISTS clauses
// allow.
ServiceCore::Impl::Impl(Options options)
    : dataDir(std::move(options.dataDir)),
      nowMs(options.nowMs ? std::move(options.nowMs) : std::function<int64_t()>(SystemNowMs)),
      db(PrepareFolder(dataDir), {"PRAGMA journal_mode = WAL", "PRAGMA foreign_keys = ON", kSchema}) {
    // Stores made before accounts had tokens: install ids hashed, the token columns added.
    Store::Use use(db);
    // Both steps may happen only once per store: adding a column a second time fails, and hashing
    // again would turn the stored hashes into hashes of hashes that no longer match. The script's
    // last statement sets the version to 2, which closes this branch at later openings.
    if (StoreVersion(db) < 2) {
        db.ExecFixed(kSchemaV2);
        HashStoredMachineCodes(db);
    }
    use.Finish(true);
}

bool ServiceCore::Impl::AccountExists(int64_t id) {
    auto s = db.Prepare("SELECT 1 FROM accounts WHERE id = ?1");
    return s.Bind(1, id).Step();
}

void ServiceCore::Impl::NoteWatch(int64_t accountId, const ServiceRequest& request) {
    const std::string* header = request.Header("watch");
    int64_t watch = 0;
    // Unlike a form field, a missing or malformed header does not refuse the call; the stored
    // count just stays. With 12 stored, a header of 5 leaves 12 and one of 15 raises it to 15.
    if (!header || !ParseInteger(*header, 0, INT32_MAX, watch)) return;
    // A new game starts counting again; the contribution it already made stays.
    db.Prepare("UPDATE accounts SET watch = max(watch, ?2) WHERE id = ?1").Bind(1, accountId).Bind(2, watch).Run();
}

ServiceReply ServiceCore::Impl::Handle(const ServiceRequest& request) {
    std::string_view path = request.path;
    if (path.starts_with(kApiPrefix)) {
        const auto& handlers = PostHandlers();
        // The map's transparent comparison lets the string_view be looked up without building a
        // string. "api.php/login/newLogin" is looked up as "login/newLogin", and letter case
        // counts.
        auto it = handlers.find(path.substr(kApiPrefix.size()));
        if (it == handlers.end()) return Plain(404, "not found");
        if (request.method != "POST") return Plain(405, "method not allowed");
        if (request.formUnreadable) return EnvelopeReply(Code::BadField, "表单无法读取", "表单无法读取", false);
        // The reply is written out after the store is let go, and once what the call wrote is on
        // the disk.
        Data data;
        // A Refusal thrown by the handler leaves this block before Finish(true) is reached.
        try {
            Store::Use use(db);
            data = (this->*(it->second))(CallForm(request));
            // A failed commit is turned into an exception, so the caller is never told of success
            // for writes that were not kept.
            if (!use.Finish(true)) throw SqliteError("commit failed");
        } catch (const Refusal& refusal) {
            // Refusal does not derive from std::exception, so it needs a catch of its own. Its
            // message is sent as both msg and data.
            return EnvelopeReply(refusal.code, refusal.message, refusal.message, false);
        } catch (const std::exception& e) {
            // The cause goes to the log only; the caller gets a general message.
            Common::LogWrite(Common::LogLevel::Error, "web service: " + std::string(path) + " failed: " + e.what());
            return EnvelopeReply(Code::Failed, "服务器内部错误", "服务器内部错误", false);
        }
        return EnvelopeReply(Code::Ok, "成功", data, true);
    }
    if (path == kTestLoginPath) {
        if (request.method != "POST") return Plain(405, "method not allowed");
        return EnvelopeReply(Code::Ok, "成功", Data("logintest"), true);
    }
    if (request.method != "GET" && request.method != "HEAD") {
        // IsDownloadPath judges the path alone, so posting to a well-formed table path gives 405
        // even when the operators have no such file.
        return IsDownloadPath(path) ? Plain(405, "method not allowed") : Plain(404, "not found");
    }
    // An empty result means the path is no download at all; a known download whose file is missing
    // comes back as a 404 reply of its own.
    if (auto reply = Download(std::string(path))) return *reply;
    return Plain(404, "not found");
}

ServiceCore::ServiceCore(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the public header only
// declares that type.
ServiceCore::~ServiceCore() = default;

ServiceReply ServiceCore::Handle(const ServiceRequest& request) { return impl_->Handle(request); }

// Exceptions pass to the caller here instead of becoming an envelope as in Handle. The id is
// returned only once the commit has succeeded.
int64_t ServiceCore::AddMail(const MailDraft& mail) {
    Store::Use use(impl_->db);
    int64_t id = impl_->AddMail(mail);
    if (!use.Finish(true)) throw SqliteError("commit failed");
    return id;
}

std::vector<std::string> ServiceCore::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, handler] : PostHandlers()) paths.push_back(std::string(kApiPrefix) + path);
    for (const auto& path : DownloadPaths()) paths.push_back(path);
    paths.emplace_back(kTestLoginPath);
    return paths;
}

// The table is built at the first call, which C++ keeps to one thread even when several requests
// arrive together, and is only read afterwards. An entry added here is both routed by Handle and
// listed by Paths.
const std::map<std::string, Handler, std::less<>>& PostHandlers() {
    using I = ServiceCore::Impl;
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"login/machineCodeLogin", &I::MachineCodeLogin},
        {"login/newLogin", &I::NewLogin},
        {"login/moveDevice", &I::MoveDevice},
        {"login/checkRepeatNickName", &I::CheckRepeatNickName},
        {"login/loginStatus", &I::LoginStatus},
        {"login/getgametimesatis", &I::GetGameTimeSatis},
        {"login/uploadcustomerinfo", &I::UploadCustomerInfo},
        {"login/getcustomerinfo", &I::GetCustomerInfo},
        {"index/newgettime", &I::NewGetTime},
        {"index/contributionList/p/20", &I::ContributionList},
        {"index/uploadUserHerosInfo", &I::UploadUserHerosInfo},
        {"index/getRandomHeroList", &I::GetRandomHeroList},
        {"index/getHerosById", &I::GetHerosById},
        {"index/hireHeroById", &I::HireHeroById},
        {"index/getSatisByUserId", &I::GetSatisByUserId},
        {"index/clearGiftByUserId", &I::ClearGiftByUserId},
        {"logg/addReport", &I::AddReport},
        {"logg/get7DayReport", &I::Get7DayReport},
        {"logg/putLog", &I::PutLog},
        {"Gift/getGift", &I::GetGift},
        {"gift/valigift.html", &I::ValiGift},
    };
    return handlers;
}

}  // namespace Varnok::Server
