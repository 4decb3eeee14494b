/*
 * Checks a typed code against the downloaded table code2RewardDic and pays out the matching drop.
 * Confirm turns down a used, empty or unknown code with a hint and changes nothing; otherwise it
 * marks the code, adds the reward and saves.
 */
#include "client/screens/online/RewardCodePanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/RewardDrop.h"

namespace Varnok::Client {

std::string RewardCodePanel::GetBoolStr(bool flag) { return flag ? "【是】" : "<color=red>【否】</color>"; }

void RewardCodePanel::OnOpen() {
    inputField->SetTextWithoutNotify("");
    // Reads the flag as it stands at this opening; SyncRewardCode only starts the download and
    // does not redraw this line.
    stateText->SetText("已拉取奖励列表:" + GetBoolStr(ClientCore::Instance().syncRewardCodeFlag));
}

void RewardCodePanel::SyncRewardCode() { ClientCore::Instance().DownloadRewardCode(); }

void RewardCodePanel::Confirm() {
    auto player = Base::CurrentPlayerSlot();
    if (!player) return;
    const std::string code = inputField->text();
    if (player->IsRewardCodeUsed(code)) {
        GameHelper::ShowHint("该激活码已使用！");
        return;
    }
    if (code.empty()) {
        GameHelper::ShowHint("请输入激活码！");
        return;
    }
    const auto& table = ClientCore::Instance().code2RewardDic;
    // The code is looked up just as typed, with no trimming.
    const auto it = table.find(code);
    if (it == table.end()) {
        GameHelper::ShowHint("该激活码不存在或已失效！");
        return;
    }
    // Recorded before the draw, so the code counts as used whatever the draw gives.
    player->SaveRewardCode(code);
    if (auto reward = Base::Utils::GetRewardDrop(it->second, 0)) player->AddGlobalReward(reward);
    // One save after both steps, so the used code and its reward are written together; a draw that
    // gives nothing is saved too.
    ClientCore::Instance().SavePlayerData();
}

VARNOK_SCREEN(RewardCodePanel) {
    screen.Field("inputField", &RewardCodePanel::inputField).Required()
        .Field("stateText", &RewardCodePanel::stateText).Required()
        .Bind("SyncRewardCode", &RewardCodePanel::SyncRewardCode)
        .Bind("Confirm", &RewardCodePanel::Confirm)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
