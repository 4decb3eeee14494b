// The client core's plain-text downloads from the web service: the gift-code list and the
// activity rewards.
#include <nlohmann/json.hpp>

#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "core/DebugInfo.h"
#include "core/Encryptor.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/RewardDrop.h"
#include "world/WorldManager.h"

namespace Varnok::Client {
namespace {

// The text split at every CR and every LF, empty pieces kept.
std::vector<std::string> SplitLines(const std::string& text) {
    // Starts with one empty piece so that back() is valid from the first character. "a\r\nb" gives
    // "a", "" and "b", and an empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '\r' || c == '\n') pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

}  // namespace

void ClientCore::DoDownload(const std::string& url, std::function<void(const NetResponse&)> todo) {
    NetClient::Instance();  // drives the transport
    NetTransport().Get(url, [url, todo = std::move(todo)](const NetResponse& response) {
        if (!response.ok) {
            Base::DebugInfo::Warning(url + "下载失败");
            return;
        }
        if (todo) todo(response);
        Base::DebugInfo::Log(url + "下载成功");
    });
}

void ClientCore::DownloadRewardCode() {
    DoDownload(NetTransport().ServiceUrl("reward_new.txt"), [](const NetResponse& response) {
        // The core is looked up when the reply arrives, not captured, because it may have been
        // destroyed in the meantime.
        if (ClientCore* core = ClientCore::TryInstance()) core->ReadRewardCodes(response.body);
    });
}

void ClientCore::ReadRewardCodes(const std::string& text) {
    syncRewardCodeFlag = true;
    code2RewardDic.clear();
    const auto& cipher = Base::Utils::SaveCipher();
    for (const std::string& piece : SplitLines(text)) {
        if (piece.empty()) continue;
        // A line that does not read is skipped; the others still count.
        try {
            const std::string line = cipher.DecodeString(piece);
            const auto bar = line.find('|');
            // A line must hold exactly one bar: "ABC|12" is read on, while "ABC" and "A|1|2" are
            // passed over without a warning.
            if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) continue;
            std::size_t used = 0;
            const std::string idText = line.substr(bar + 1);
            const int id = std::stoi(idText, &used);
            // stoi stops at the first character that is no digit: "12x" gives 12 with used 2
            // against a size of 3, so the line is rejected. Text without a number, or one too
            // large for int, throws by itself and ends in the same catch.
            if (used != idText.size()) throw std::invalid_argument("not a number");
            // An id of 0 is not stored, and a repeated code takes the id of its last line.
            if (id != 0) code2RewardDic[line.substr(0, bar)] = id;
        } catch (const std::exception&) {
            Base::DebugInfo::Warning("跳过一行无法读取的激活码");
        }
    }
    GameHelper::ShowHint("拉取激活码列表结束!");
}

void ClientCore::DownloadServerActivityReward() {
    DoDownload(NetTransport().ServiceUrl("reward_activity.txt"), [](const NetResponse& response) {
        if (ClientCore* core = ClientCore::TryInstance()) core->ReadActivityRewards(response.body);
    });
}

void ClientCore::ReadActivityRewards(const std::string& text) {
    activityRewardLst.clear();
    auto& knights = Base::WorldManager::Instance().knightRewardLst;
    knights.clear();
    Base::PlayerData* player = Base::CurrentPlayerSlot().get();
    // Both lists are already cleared here, so an empty text or a missing player leaves no rewards
    // from an earlier download.
    if (text.empty() || !player) return;
    std::vector<Base::KnightReward> newKnights;
    try {
        nlohmann::json doc = nlohmann::json::parse(Base::Utils::SaveCipher().DecodeString(text));
        for (const auto& e : doc.value("data", nlohmann::json::array())) {
            ActivityReward reward;
            reward.rewardStr = e.at("rewardStr").get<std::string>();
            reward.rewardId = e.at("rewardId").get<int32_t>();
            reward.idLst = e.value("idLst", std::vector<int32_t>{});
            // True when the player's account id is in the list: account 7 matches [3, 7]. An id of
            // 0 never counts, so account 0 does not match [0], and a missing idLst matches nobody.
            bool forMe = false;
            for (int32_t id : reward.idLst) forMe = forMe || (id == player->accountId && id != 0);
            if (forMe && !player->easyStill->IsActivityCodeUsed(reward.rewardStr)) activityRewardLst.push_back(reward);
        }
        for (const auto& e : doc.value("knightLst", nlohmann::json::array())) {
            Base::KnightReward knight;
            knight.accountId = e.value("accountId", std::string());
            knight.portrait = e.value("portrait", 0);
            knight.name = e.value("name", std::string());
            knight.professionId = e.value("professionId", 0);
            knight.rateOverride = e.value("rateOverride", 0.0f);
            newKnights.push_back(knight);
        }
    } catch (const std::exception& e) {
        // Rewards gathered before the error are dropped as well, so a broken knight entry pays out
        // nothing.
        activityRewardLst.clear();
        Base::DebugInfo::Warning(std::string("活动奖励无法读取: ") + e.what());
        return;
    }
    knights = std::move(newKnights);
    for (const ActivityReward& reward : activityRewardLst) {
        auto drop = Base::Utils::GetRewardDrop(reward.rewardId, 0);
        // Skipped before the code is recorded, so a reward that yields no drop does not use up its
        // code.
        if (!drop) continue;
        player->SaveActivityCode(reward.rewardStr);
        player->AddGlobalReward(drop);
        // Saved after each reward, so the recorded code and what it gave are stored together
        // before the next one.
        SavePlayerData();
    }
}

}  // namespace Varnok::Client
