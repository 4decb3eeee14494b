#include "client/NetClientHelper.h"

#include <nlohmann/json.hpp>

#include "client/GameHelper.h"
#include "client/TransferCode.h"
#include "client/net/InstallId.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "core/Encryptor.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "units/CommonReward.h"

namespace Varnok::Client::NetClientHelper {
namespace {

using json = nlohmann::json;

std::string Dec(int64_t v) { return std::to_string(v); }

std::shared_ptr<Base::PlayerData> Player() { return Base::CurrentPlayerSlot(); }

// Parses without throwing. Every valid JSON value passes, a bare number too, so callers still test
// for the kind they need.
std::optional<json> ParseObjectOrArray(const std::string& text) {
    json node = json::parse(text, nullptr, false);
    if (node.is_discarded()) return std::nullopt;
    return node;
}

std::string Base64Text(const std::string& text) {
    return Common::Base64Encode(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Turns the decoder's exception into an empty optional, so that bad text from the service cannot
// throw through a reply handler.
std::optional<std::string> FromBase64(const std::string& text) {
    try {
        std::vector<uint8_t> bytes = Common::Base64Decode(text);
        return std::string(bytes.begin(), bytes.end());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The number must fill the text to its end and fit 32 bits: "15" gives 15, while "15x", "" and
// "3000000000" give 0. A caller cannot tell a bad text from a real zero.
int32_t ToInt32(const std::string& text) {
    try {
        std::size_t used = 0;
        long long v = std::stoll(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return 0;
        return static_cast<int32_t>(v);
    } catch (const std::exception&) {
        return 0;
    }
}

// The contents of a call that reads or changes the player's own account: the account's token goes
// with them, taken when the request is built.
NetFields Own(NetFields contents) {
    // Without a stored token the field is left out altogether and the call still goes out.
    if (std::string token = AccountToken(); !token.empty()) contents.emplace_back("token", std::move(token));
    return contents;
}

// A login's reply gives the device's token for the account; it is kept before the caller runs, so
// every request the caller makes carries it.
std::optional<Base::AccountInfo> LoggedInAccount(const SHttpResult& r) {
    if (!r.IsSuccess()) return std::nullopt;
    std::optional<Base::AccountInfo> account = ReadAccount(r.data);
    if (!account) return std::nullopt;
    auto node = ParseObjectOrArray(r.data);
    // The node can be dereferenced because ReadAccount has just parsed the same text as an object.
    // A missing token, or one that cannot be kept, does not undo the login: the account is still
    // returned.
    if (auto token = TextMember(*node, "token"); token && !KeepAccountToken(*token))
        Base::DebugInfo::Warning("登录返回的 token 无法读取");
    return account;
}

// A lent role is usable only when it names a profession that exists, at a level in range.
bool RoleIsSound(const Base::RoleDataPtr& role) {
    return role && role->level >= 1 && role->level <= 200 &&
           Config::ProfessionConfigManager::Instance().GetConfig(role->profession) != nullptr;
}

}  // namespace

// Before a player is loaded, as during login, the advert count goes out as 0.
NetFields GetHeaders() {
    auto player = Player();
    return ServiceHeaders(player ? player->watchAdsCount : 0);
}

// Headers and form are built now, not when the request leaves the queue, so a waiting request
// keeps the token and values of the moment it was posted.
void Post(const std::string& path, const NetFields& contents, HttpResultHandler handler) {
    SHttpRequest request{"api.php/" + path, GetHeaders(), ServiceForm(contents)};
    NetClient::Instance().Post(std::move(request), std::move(handler));
}

// Three layers, in this order: the cipher gives bytes, the bytes are written as a JSON ByteData,
// and that text goes into Base64. DecipherRecord takes them off in reverse, so a change to one
// needs the same change in the other.
std::string EncipheredRecord(const std::string& jsonText) {
    Base::ByteData bytes(Base::Utils::SaveCipher().EncodeStringIntoByte(jsonText));
    return Base64Text(Json::ToJson(bytes));
}

// Empty when any layer fails: bad Base64, JSON that is no ByteData, or bytes that the cipher
// rejects with an exception.
std::optional<std::string> DecipherRecord(const std::string& base64) {
    std::optional<std::string> text = FromBase64(base64);
    if (!text) return std::nullopt;
    try {
        auto bytes = Json::FromJson<Base::ByteData>(*text);
        return Base::Utils::SaveCipher().DecodeByte(bytes.dataLst);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void DownloadSaveData(std::function<void(const std::string&, const TransferCode&)> todo) {
    // The save answers only to its account's token: the player brings the transfer code the
    // settings screen of the other device shows.
    GameHelper::ShowInputText(
        [todo](const std::string& typed) {
            const std::optional<TransferCode> code = ReadTransferCode(typed);
            if (!code) {
                GameHelper::ShowHint("转移码格式不正确!");
                return;
            }
            const TransferCode carried = *code;
            DownloadSaveDataByCode(
                code->accountId, code->token, [todo, carried](const std::string& data) { if (todo) todo(data, carried); },
                [] { GameHelper::ShowHint("转移码无效或已过期，请在原设备上重新查看!"); });
        },
        160, "输入转移码", "");
}

void DownloadSaveDataByCode(int32_t accountId, const std::string& token, std::function<void(const std::string&)> todo,
                            std::function<void()> refused) {
    // The token is the one typed in with the transfer code, not this device's own, so the fields
    // do not go through Own.
    Post("login/getcustomerinfo", {{"id", Dec(accountId)}, {"token", token}}, [todo, refused](const SHttpResult& r) {
        if (!r.IsSuccess()) {
            if (refused) refused();
            return;
        }
        if (todo) todo(r.data);
    });
}

void MoveAccountHere(const TransferCode& code, std::function<void(bool)> done) {
    Post("login/moveDevice", {{"id", Dec(code.accountId)}, {"token", code.token}, {"machinecode", InstallId()}},
         [done](const SHttpResult& r) {
             // True when the reply holds a readable account. LoggedInAccount has by then tried to
             // store the new token, so requests made inside done can already use it.
             const bool moved = LoggedInAccount(r).has_value();
             if (done) done(moved);
         });
}

void DownloadSaveDataById(const std::string& id, std::function<void(const std::string&)> todo) {
    Post("login/getcustomerinfo", Own({{"id", id}}), [todo](const SHttpResult& r) {
        if (!r.IsSuccess()) {
            Base::DebugInfo::Error("同步服务器状态失败");
            return;
        }
        if (todo) todo(r.data);
    });
}

void GetContributionRankLst(std::function<void(const std::vector<PlayerContributionRank>&)> todo) {
    Post("index/contributionList/p/20", {}, [todo](const SHttpResult& r) {
        std::vector<PlayerContributionRank> list;
        if (r.IsSuccess()) {
            auto node = ParseObjectOrArray(r.data);
            // The contains test has to come before the index: on a non-const JSON object, [] would
            // insert a missing key as null.
            if (node && node->is_object() && node->contains("herolist") && (*node)["herolist"].is_array()) {
                for (const json& e : (*node)["herolist"]) {
                    if (!e.is_object()) continue;
                    PlayerContributionRank rank;
                    // Missing or unreadable members fall back to "" or 0, so an incomplete row
                    // still gets its place in the list.
                    rank.id = TextMember(e, "id").value_or("");
                    rank.uuid = TextMember(e, "uuid").value_or("");
                    rank.nickName = TextMember(e, "nickName").value_or("");
                    rank.game_time_satis = static_cast<int32_t>(IntMember(e, "game_time_satis").value_or(0));
                    rank.avatar = static_cast<int32_t>(IntMember(e, "avatar").value_or(0));
                    rank.watch = static_cast<int32_t>(IntMember(e, "watch").value_or(0));
                    list.push_back(std::move(rank));
                }
            }
        }
        // Runs after a failure too, with an empty list.
        if (todo) todo(list);
    });
}

void GetServerHelpTimeReward(int32_t userId, int32_t accountId, std::function<void(bool)> todo) {
    Post("index/clearGiftByUserId", Own({{"uuid", Dec(userId)}, {"id", Dec(accountId)}}), [todo](const SHttpResult& r) {
        if (todo) todo(r.IsSuccess());
    });
}

void GetUserPlaySeconds(int32_t userId, int32_t accountId, std::function<void(int32_t)> todo) {
    Post("login/getgametimesatis", Own({{"uuid", Dec(userId)}, {"id", Dec(accountId)}}), [todo](const SHttpResult& r) {
        if (!r.IsSuccess()) {
            Base::DebugInfo::Error("发送失败");
            return;
        }
        int32_t seconds = 0;
        if (auto node = ParseObjectOrArray(r.data); node && node->is_object())
            seconds = static_cast<int32_t>(IntMember(*node, "game_time_satis").value_or(0));
        if (todo) todo(seconds);
    });
}

void UploadSaveData(std::function<void(bool)> todo) {
    auto player = Player();
    if (!player) {
        // Nothing to upload: the caller still hears of it.
        if (todo) todo(false);
        return;
    }
    // The save is written out here, so an upload that waits in the queue carries the state of this
    // moment, not of the time it is sent.
    const std::string savedata = Base64Text(Base::SaveStore::SaveText(*player));
    Post("login/uploadcustomerinfo", Own({{"id", Dec(player->accountId)}, {"savedata", savedata}}),
         [todo](const SHttpResult& r) {
             if (todo) todo(r.IsSuccess());
         });
}

void ConfirmHireRole(const std::string& accountId, std::function<void(bool)> todo) {
    // The hirer is the account whose token goes with the call.
    Post("index/hireHeroById", Own({{"id", accountId}}), [todo](const SHttpResult& r) {
        if (todo) todo(r.IsSuccess());
    });
}

// The roles travel as Base64 over the JSON of a ServerHelpData, which is the form ReadHeroOffer
// unpacks from "upload_heros".
void UploadRole(int32_t accountId, const std::string& userName, const std::vector<Base::ServerHelpRolePtr>& roles,
                std::function<void(bool)> todo) {
    Base::ServerHelpData data;
    data.userId = Dec(accountId);
    data.userName = userName;
    data.newRoleLst = roles;
    Post("index/uploadUserHerosInfo",
         Own({{"id", Dec(accountId)}, {"upload_heros", Base64Text(Json::ToJson(data))}, {"upload_num", Dec(roles.size())}}),
         [todo](const SHttpResult& r) {
             if (todo) todo(r.IsSuccess());
         });
}

// Reads one lent-hero row into an offer, or gives null. It is all or nothing: a single role that
// fails RoleIsSound refuses the whole offer, so users of the offer need not check its roles again.
std::shared_ptr<Base::ServerHelpUserData> ReadHeroOffer(const json& node, const char* logPrefix) {
    if (!node.is_object()) return nullptr;
    const std::string heroes = TextMember(node, "upload_heros").value_or("");
    const std::string time = TextMember(node, "game_time_satis").value_or("");
    const std::string satis = TextMember(node, "satis").value_or("");
    Base::DebugInfo::Log(std::string(logPrefix) + time);
    std::optional<std::string> text = FromBase64(heroes);
    if (!text) return nullptr;
    auto data = std::make_shared<Base::ServerHelpData>();
    try {
        Json::FromJson(*text, *data);
    } catch (const std::exception&) {
        return nullptr;
    }
    // Roles can come in two lists: here each entry wraps its role and may itself be null, while
    // roleLst holds the roles directly. Both are checked.
    for (const auto& entry : data->newRoleLst)
        if (!entry || !RoleIsSound(entry->roleData)) return nullptr;
    for (const auto& role : data->roleLst)
        if (!RoleIsSound(role)) return nullptr;
    if (data->newRoleLst.empty() && data->roleLst.empty()) return nullptr;
    // The id and name from the reply's row replace whatever the lender's own data said.
    data->userId = TextMember(node, "customer_id").value_or("");
    data->userName = TextMember(node, "nickName").value_or("");
    auto offer = std::make_shared<Base::ServerHelpUserData>(data, time, satis);
    offer->GenerateRandomUser();
    return offer;
}

void GetRandomHeroLst(int32_t userId, int32_t accountId,
                      std::function<void(const std::vector<std::shared_ptr<Base::ServerHelpUserData>>&)> todo) {
    Post("index/getRandomHeroList", {{"uuid", Dec(userId)}, {"id", Dec(accountId)}}, [todo](const SHttpResult& r) {
        std::vector<std::shared_ptr<Base::ServerHelpUserData>> list;
        if (r.IsSuccess()) {
            if (auto node = ParseObjectOrArray(r.data); node && node->is_array())
                for (const json& e : *node) {
                    // One unreadable offer costs just that row; the others are still listed.
                    if (auto offer = ReadHeroOffer(e, "时间=")) list.push_back(offer);
                    else Base::DebugInfo::Warning("跳过一个无法读取的英雄");
                }
        }
        if (todo) todo(list);
    });
}

void RequestRoleHelp(int32_t accountId, std::function<void(std::shared_ptr<Base::ServerHelpUserData>)> todo) {
    Post("index/getHerosById", {{"id", Dec(accountId)}}, [todo](const SHttpResult& r) {
        std::shared_ptr<Base::ServerHelpUserData> offer;
        if (r.IsSuccess())
            if (auto node = ParseObjectOrArray(r.data)) offer = ReadHeroOffer(*node, "时间2=");
        if (todo) todo(offer);
    });
}

void GetRoleInvitedTime(int32_t userId, int32_t accountId, std::function<void(int32_t)> todo) {
    Post("index/getSatisByUserId", Own({{"uuid", Dec(userId)}, {"id", Dec(accountId)}}), [todo](const SHttpResult& r) {
        // The reply's data is the bare number as text, not JSON with members. Zero may thus mean
        // none, a failed call or an unreadable number.
        if (todo) todo(r.IsSuccess() ? ToInt32(r.data) : 0);
    });
}

void CheckPlayerName(const std::string& nickName, std::function<void(bool)> todo) {
    Post("login/checkRepeatNickName", {{"nickName", nickName}}, [todo](const SHttpResult& r) {
        if (todo) todo(r.IsSuccess());
    });
}

std::optional<Base::AccountInfo> ReadAccount(const std::string& data) {
    auto node = ParseObjectOrArray(data);
    if (!node || !node->is_object()) return std::nullopt;
    auto id = IntMember(*node, "id");
    auto avatar = IntMember(*node, "avatar");
    // The members are read as wider integers, so the range is checked before the casts below: an
    // id of 2147483648 is refused instead of wrapping to a negative one. Ids start at 1, while an
    // avatar may be negative. The nickname is optional.
    if (!id || !avatar || *id <= 0 || *id > INT32_MAX || *avatar < INT32_MIN || *avatar > INT32_MAX) return std::nullopt;
    Base::AccountInfo account;
    account.id = static_cast<int32_t>(*id);
    account.portrait = static_cast<int32_t>(*avatar);
    account.nickName = TextMember(*node, "nickName").value_or("");
    return account;
}

void GetAccountInfo(const std::string& machineCode, std::function<void(std::optional<Base::AccountInfo>)> todo) {
    Post("login/machineCodeLogin", {{"machinecode", machineCode}}, [todo](const SHttpResult& r) {
        std::optional<Base::AccountInfo> account = LoggedInAccount(r);
        if (todo) todo(account);
    });
}

void LoginOrCreateAccount(int32_t accountId, const std::string& userId, const std::string& name, int32_t avatar,
                          const std::string& machineCode, std::function<void(std::optional<Base::AccountInfo>)> todo,
                          std::function<void(const std::string&)> onRefused) {
    Post("login/newLogin",
         {{"uuid", userId}, {"id", Dec(accountId)}, {"nickName", name}, {"avatar", Dec(avatar)}, {"machinecode", machineCode}},
         [todo, onRefused](const SHttpResult& r) {
             std::optional<Base::AccountInfo> account = LoggedInAccount(r);
             if (!r.IsSuccess()) Base::DebugInfo::Error(r.data);
             if (!account && onRefused) onRefused(!r.IsSuccess() ? (r.msg.empty() ? r.data : r.msg) : std::string("账号信息无法读取"));
             if (todo) todo(account);
         });
}

void SyncTimer(std::function<void(const std::string&)> todo) {
    Post("index/newgettime", {}, [todo](const SHttpResult& r) {
        // On failure nothing is called or logged here.
        if (r.IsSuccess() && todo) todo(r.data);
    });
}

void GetBattleReplayLst(const std::string& version, std::function<void(const std::vector<ServerReplay>&)> todo) {
    Post("logg/get7DayReport", {{"version", version}}, [todo](const SHttpResult& r) {
        std::vector<ServerReplay> list;
        if (r.IsSuccess()) list = ReadReplays(r.data);
        if (todo) todo(list);
    });
}

// Each row's "content" is a record in EncipheredRecord's form around the replay's own JSON. Rows
// that fail to decipher or parse are skipped, and the rest keep their order.
std::vector<ServerReplay> ReadReplays(const std::string& data) {
    std::vector<ServerReplay> list;
    auto node = ParseObjectOrArray(data);
    if (!node || !node->is_array()) return list;
    for (const json& e : *node) {
        if (!e.is_object()) continue;
        std::optional<std::string> text = DecipherRecord(TextMember(e, "content").value_or(""));
        auto replay = text ? ParseObjectOrArray(*text) : std::nullopt;
        if (!replay || !replay->is_object()) {
            Base::DebugInfo::Warning("跳过一个无法读取的回放");
            continue;
        }
        // Marks the replay as already uploaded, where it has an info object to hold the mark. The
        // owner's id is written into the replay as well, so the text dumped below carries it
        // along.
        if ((*replay).contains("info") && (*replay)["info"].is_object()) (*replay)["info"]["uploadFlag"] = true;
        (*replay)["accountId"] = TextMember(e, "customer_id").value_or("");
        list.push_back({replay->dump(), TextMember(e, "customer_id").value_or("")});
    }
    return list;
}

// The content is sent as given. ReadReplays deciphers this field, so it has to be
// EncipheredRecord's result to be readable again.
void UploadBattleReplay(int32_t accountId, const std::string& version, const std::string& content,
                        std::function<void(bool)> todo) {
    Post("logg/addReport", Own({{"customer_id", Dec(accountId)}, {"version", version}, {"content", content}}),
         [todo](const SHttpResult& r) {
             if (todo) todo(r.IsSuccess());
         });
}

void ConfirmReceiveMail(int32_t mailId, std::function<void(bool)> todo) {
    // The mail's id travels in the path; the contents hold no more than the account's token.
    Post("gift/valigift.html?id=" + Dec(mailId), Own({}), [todo](const SHttpResult& r) {
        if (todo) todo(r.IsSuccess());
    });
}

// Gives null as soon as one item is unknown or its count lies outside 1 to 1000000, so a reward is
// taken whole or not at all: counts 5 and 0 together give null. An empty list is no fault and
// gives an empty reward.
std::shared_ptr<Base::CommonReward> CheckedReward(const std::vector<Config::ItemKVP>& items) {
    auto reward = std::make_shared<Base::CommonReward>();
    for (const auto& item : items) {
        if (item.count < 1 || item.count > 1000000 || !Config::ItemConfigManager::GetConfig(item.itemId)) return nullptr;
        reward->AddItem(item.itemId, item.count);
    }
    return reward;
}

// Reads the mailbox reply row by row. A mail with a bad id or an unreadable reward is left out
// with a warning, and the others still arrive.
std::vector<Base::MailPtr> ReadMails(const std::string& data) {
    std::vector<Base::MailPtr> mails;
    auto node = ParseObjectOrArray(data);
    if (!node || !node->is_array()) return mails;
    for (const json& e : *node) {
        if (!e.is_object()) continue;
        auto id = IntMember(e, "id");
        if (!id || *id < 0 || *id > INT32_MAX) {
            Base::DebugInfo::Warning("跳过一封无法读取的邮件");
            continue;
        }
        auto mail = std::make_shared<Base::MailData>();
        mail->mailId = static_cast<int32_t>(*id);
        mail->title = TextMember(e, "title").value_or("");
        mail->content = TextMember(e, "content").value_or("");
        // Both times are kept as ticks; a missing or malformed stamp becomes the minimum date's
        // ticks.
        mail->expiretime = GameHelper::ConvertToDateTime(TextMember(e, "expiretime").value_or("")).ticks;
        mail->time = GameHelper::ConvertToDateTime(TextMember(e, "create_time").value_or("")).ticks;
        mail->reward = std::make_shared<Base::CommonReward>();
        // Stays true for a mail without reward text, which is delivered with an empty reward.
        bool sound = true;
        const std::string rewardText = TextMember(e, "reward").value_or("");
        if (!rewardText.empty()) {
            auto codes = ParseObjectOrArray(rewardText);
            sound = codes && codes->is_array();
            // Falls back to an empty array when the codes are no array, so the loop is skipped and
            // codes is not dereferenced while empty.
            for (const json& c : sound ? *codes : json::array()) {
                const std::string code = c.is_object() ? TextMember(c, "rewardCode").value_or("") : "";
                // An entry with no code is passed over and does not spoil the mail, unlike a code
                // that is present but unreadable.
                if (code.empty()) continue;
                std::shared_ptr<Base::CommonReward> part;
                try {
                    const std::string text = Base::Utils::SaveCipher().DecodeString(code);
                    json reward = json::parse(text);
                    std::vector<Config::ItemKVP> items;
                    // at and get throw on a missing member or a wrong type; the catch below turns
                    // that into a null part.
                    for (const json& kv : reward.at("itemLst"))
                        items.emplace_back(kv.at("itemId").get<int32_t>(), kv.at("count").get<int32_t>());
                    part = CheckedReward(items);
                } catch (const std::exception&) {
                    part = nullptr;
                }
                if (!part) {
                    // One bad code drops the whole mail. Parts merged before it are lost with the
                    // mail, so a player is not handed half a reward.
                    sound = false;
                    break;
                }
                mail->reward->Merge(*part);
            }
        }
        if (!sound) {
            Base::DebugInfo::Warning("跳过一封奖励无法读取的邮件: " + std::to_string(mail->mailId));
            continue;
        }
        mails.push_back(mail);
    }
    return mails;
}

void SyncMailLst(int32_t accountId, std::function<void(const std::vector<Base::MailPtr>&)> todo) {
    Post("Gift/getGift", Own({{"customer_id", Dec(accountId)}}), [todo](const SHttpResult& r) {
        if (!r.IsSuccess()) return;
        if (todo) todo(ReadMails(r.data));
    });
}

void SyncChange(int32_t accountId, int32_t type, int32_t key, int32_t value, const std::string& extra,
                std::function<void(bool)> todo) {
    Post("logg/putLog",
         Own({{"customer_id", Dec(accountId)}, {"type", Dec(type)}, {"ob_key", Dec(key)}, {"ob_values", Dec(value)}, {"extraData", extra}}),
         [todo](const SHttpResult& r) {
             if (todo) todo(r.IsSuccess());
         });
}

void SendRoleStatus(const std::string& userId, int32_t accountId, int32_t state) {
    // Goes round Post to reach PostQuiet, so it has to add the "api.php/" prefix, headers and form
    // itself. A failure is logged without troubling the player.
    SHttpRequest request{"api.php/login/loginStatus", GetHeaders(),
                         ServiceForm(Own({{"uuid", userId}, {"id", Dec(accountId)}, {"loginstate", Dec(state)}}))};
    NetClient::Instance().PostQuiet(std::move(request), [](const SHttpResult& r) {
        if (!r.IsSuccess()) Base::DebugInfo::Error("同步服务器状态失败");
    });
}

void Resend() { NetClient::Instance().Resend(); }

}  // namespace Varnok::Client::NetClientHelper
