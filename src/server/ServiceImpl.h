// Inside the service core: the database, the reading of form fields and the handlers of each
// group of paths (accounts, heroes, logs, mail, downloads), each group in its own file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/ServiceCore.h"
#include "server/Sqlite.h"

namespace Varnok::Server {

using Data = nlohmann::ordered_json;

// Envelope codes (the game reads `result` and `data`; `code` and `msg` help whoever reads a reply).
namespace Code {
inline constexpr int Ok = 200;
inline constexpr int BadField = 400;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int Conflict = 409;
inline constexpr int Failed = 500;
}  // namespace Code

// A request the service turns down: the reply is an envelope with `result` false and the message
// as its data. A handler that returns answers with `result` true and what it returned as data.
struct Refusal {
    int code;
    std::string message;
};

// The form of one call, read field by field; a missing or malformed field refuses the call.
class CallForm {
public:
    explicit CallForm(const ServiceRequest& request) : request_(request) {}
    std::string Text(const char* key, std::size_t maxBytes) const;
    std::string OptionalText(const char* key, std::size_t maxBytes) const;
    int64_t Int(const char* key, int64_t min, int64_t max) const;
    const ServiceRequest& Request() const { return request_; }

private:
    const std::string* Find(const char* key) const;
    const ServiceRequest& request_;
};

struct ServiceCore::Impl {
    explicit Impl(Options options);

    ServiceReply Handle(const ServiceRequest& request);
    int64_t Now() const { return nowMs(); }

    // Shared by the handlers.
    bool AccountExists(int64_t id);
    // A fresh token for the account, replacing the one before; only its hash is kept.
    std::string IssueToken(int64_t accountId);
    // The account whose token the call carries; refuses a call without one or with an unknown one.
    int64_t Caller(const CallForm& f);
    // Refuses the call unless it carries the token of that account.
    void RequireOwner(const CallForm& f, int64_t accountId);
    // The "watch" header: rewarded videos the player has watched, kept as the account's contribution.
    void NoteWatch(int64_t accountId, const ServiceRequest& request);
    static std::string IdText(int64_t id) { return std::to_string(id); }

    // login/
    Data MachineCodeLogin(const CallForm& f);
    Data NewLogin(const CallForm& f);
    Data MoveDevice(const CallForm& f);
    Data CheckRepeatNickName(const CallForm& f);
    Data LoginStatus(const CallForm& f);
    Data GetGameTimeSatis(const CallForm& f);
    Data UploadCustomerInfo(const CallForm& f);
    Data GetCustomerInfo(const CallForm& f);
    // index/
    Data NewGetTime(const CallForm& f);
    Data ContributionList(const CallForm& f);
    Data UploadUserHerosInfo(const CallForm& f);
    Data GetRandomHeroList(const CallForm& f);
    Data GetHerosById(const CallForm& f);
    Data HireHeroById(const CallForm& f);
    Data GetSatisByUserId(const CallForm& f);
    Data ClearGiftByUserId(const CallForm& f);
    // logg/
    Data AddReport(const CallForm& f);
    Data Get7DayReport(const CallForm& f);
    Data PutLog(const CallForm& f);
    // Gift/ and gift/
    Data GetGift(const CallForm& f);
    Data ValiGift(const CallForm& f);
    int64_t AddMail(const MailDraft& mail);
    // The text downloads; nothing when the path is none of them.
    std::optional<ServiceReply> Download(const std::string& path);
    static bool IsDownloadPath(std::string_view path);

    Data AccountData(int64_t id);
    // The account's data with a fresh token, as the logins answer.
    Data LoginReply(int64_t id);
    std::optional<Data> HeroOffer(int64_t accountId);

    std::filesystem::path dataDir;
    std::function<int64_t()> nowMs;
    // Taken at a request's first use: the checks of what came in that need no store come before it.
    Store db;
};

// What the store keeps of a secret (a token, an install id): its SHA-512 in hexadecimal digits.
std::string SecretHash(std::string_view secret);
// Stores of the first version kept install ids as sent; they keep their hashes from then on.
void HashStoredMachineCodes(Database& db);

using Handler = Data (ServiceCore::Impl::*)(const CallForm&);
// The form-post paths under "api.php/" and their handlers.
const std::map<std::string, Handler, std::less<>>& PostHandlers();
// The fixed download paths.
const std::vector<std::string>& DownloadPaths();

}  // namespace Varnok::Server
