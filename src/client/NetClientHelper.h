// One operation per call of the game's web service. Each builds its form ("contents[key]" fields)
// and the "watch" header, posts through the network client and turns the reply's data into game
// records before the caller's completion runs. Everything received is checked before use: a
// record that does not parse, or names rows that do not exist, is refused with a clear message
// (the caller sees a failure) and nothing local changes. A login keeps the token its reply gives
// (client/net/InstallId.h), and every call that reads or changes the player's own account sends it
// as one more field, "contents[token]".
#pragma once

#include <cstdint>
#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/TransferCode.h"
#include "client/NetClient.h"
#include "player/PlayerRecords.h"

namespace Varnok::Base {
class PlayerData;
class CommonReward;
}

namespace Varnok::Client {

struct BasePlayerRank {
    std::string id;
    std::string uuid;
    std::string nickName;
    int32_t game_time_satis = 0;
    int32_t avatar = 0;
};
struct PlayerContributionRank : BasePlayerRank {
    int32_t watch = 0;
};

// A replay from the service: its record's JSON text (deciphered and checked as a JSON object) and
// the uploader's account id.
struct ServerReplay {
    std::string replayJson;
    std::string accountId;
};

namespace NetClientHelper {

// The header every request carries: the rewarded videos watched, now.
NetFields GetHeaders();
// Posts "api.php/" + path with the given contents and the header.
void Post(const std::string& path, const NetFields& contents, HttpResultHandler handler);

// The shared encodings.
std::string EncipheredRecord(const std::string& json);        // JSON -> cipher bytes -> ByteData -> Base64
std::optional<std::string> DecipherRecord(const std::string& base64);  // the reverse; none when it does not decode

void DownloadSaveData(std::function<void(const std::string&, const TransferCode&)> todo);
// Moves the code's account to this device (its install id): the service checks the code's token
// and hands this device a fresh one, kept before `done` runs; false when refused or unanswered.
void MoveAccountHere(const TransferCode& code, std::function<void(bool)> done);
// The posting part of DownloadSaveData, without the input box.
void DownloadSaveDataById(const std::string& id, std::function<void(const std::string&)> todo);
void GetContributionRankLst(std::function<void(const std::vector<PlayerContributionRank>&)> todo);
void GetServerHelpTimeReward(int32_t userId, int32_t accountId, std::function<void(bool)> todo);
void GetUserPlaySeconds(int32_t userId, int32_t accountId, std::function<void(int32_t)> todo);
void UploadSaveData(std::function<void(bool)> todo);
// The hire goes through only when the service agreed (the action gets the result).
void ConfirmHireRole(const std::string& accountId, std::function<void(bool)> todo);
void UploadRole(int32_t accountId, const std::string& userName, const std::vector<Base::ServerHelpRolePtr>& roles,
                std::function<void(bool)> todo);
void GetRandomHeroLst(int32_t userId, int32_t accountId,
                      std::function<void(const std::vector<std::shared_ptr<Base::ServerHelpUserData>>&)> todo);
void RequestRoleHelp(int32_t accountId, std::function<void(std::shared_ptr<Base::ServerHelpUserData>)> todo);
void GetRoleInvitedTime(int32_t userId, int32_t accountId, std::function<void(int32_t)> todo);
void CheckPlayerName(const std::string& nickName, std::function<void(bool)> todo);
void GetAccountInfo(const std::string& machineCode, std::function<void(std::optional<Base::AccountInfo>)> todo);
// onRefused, when given, hears why no account came back (the service's refusal, "网络错误") before todo.
void LoginOrCreateAccount(int32_t accountId, const std::string& userId, const std::string& name, int32_t avatar,
                          const std::string& machineCode, std::function<void(std::optional<Base::AccountInfo>)> todo,
                          std::function<void(const std::string&)> onRefused = nullptr);
void SyncTimer(std::function<void(const std::string&)> todo);
void GetBattleReplayLst(const std::string& version, std::function<void(const std::vector<ServerReplay>&)> todo);
void UploadBattleReplay(int32_t accountId, const std::string& version, const std::string& content,
                        std::function<void(bool)> todo);
void ConfirmReceiveMail(int32_t mailId, std::function<void(bool)> todo);
void SyncMailLst(int32_t accountId, std::function<void(const std::vector<Base::MailPtr>&)> todo);
void SyncChange(int32_t accountId, int32_t type, int32_t key, int32_t value, const std::string& extra,
                std::function<void(bool)> todo);
// Quiet: beside the queue, no overlay; a failure only writes its log line.
void SendRoleStatus(const std::string& userId, int32_t accountId, int32_t state);
void Resend();

// The cloud save of the account a transfer code names, fetched with the code's token (another
// device's game moving here); refused says why nothing came.
void DownloadSaveDataByCode(int32_t accountId, const std::string& token, std::function<void(const std::string&)> todo,
                            std::function<void()> refused);

// Readers of the replies' data, also used by the tests.
std::optional<Base::AccountInfo> ReadAccount(const std::string& data);
std::vector<Base::MailPtr> ReadMails(const std::string& data);
std::shared_ptr<Base::ServerHelpUserData> ReadHeroOffer(const nlohmann::json& node, const char* logPrefix);
// The replay list's entries whose content deciphers to a JSON object.
std::vector<ServerReplay> ReadReplays(const std::string& data);
// A reward that names only existing items with counts from 1 to 1,000,000; none otherwise.
std::shared_ptr<Base::CommonReward> CheckedReward(const std::vector<Config::ItemKVP>& items);

}  // namespace NetClientHelper

}  // namespace Varnok::Client
