/*
 * Each opening asks the service for the ranking; the reply goes to Bind, which hands the rows to
 * the UIList, and the rows are drawn by DrawToDo. The session_ token ties a reply to the opening
 * that asked: OnClose drops it, so a late reply finds it expired and draws nothing. Bind needs the
 * list that Awake creates and does nothing without it.
 */
#include "client/screens/online/RankListPanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/ServiceText.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

std::string ContributionPlayerRankItem::RoundedWatch(int32_t watch) {
    // A count below zero says only that it is below zero.
    if (watch < 0) return "-0";
    std::string digits = std::to_string(watch);
    // Starting at 1 keeps the leading digit, so a count is only rounded down and the "+" drawn
    // after it stays true: 987 gives "900+", 7 gives "7+".
    for (std::size_t i = 1; i < digits.size(); ++i) digits[i] = '0';
    return digits;
}

void ContributionPlayerRankItem::DrawToDo(const RankRow& row) {
    if (!row) return;
    name->SetText(ShownServiceText(row->nickName, kServiceNameLength));
    uuid->SetText(ShownServiceText(row->id, kServiceNameLength));
    // Index counts from 0, the shown rank from 1.
    rank->SetText(std::to_string(Index + 1));
    playTime->SetText(Common::StrFormat("游玩时间:{0}小时", row->game_time_satis));
    if (headIcon) {
        const auto* portrait = GameHelper::GetOtherPlayerPortrait(row->avatar, true);
        headIcon->SetSprite(portrait);
        // Without a portrait the icon is hidden, not left as an empty image.
        headIcon->gameObject()->SetActive(portrait != nullptr);
    }
    watchTime->SetText("贡献次数:" + RoundedWatch(row->watch) + "+");
}

void RankListPanel::Awake() {
    UIPanel::Awake();
    contributionRankLst_ = UIList<RankRow, ContributionPlayerRankItem>::Create(rankLstRoot, false);
}

void RankListPanel::Bind(const std::vector<PlayerContributionRank>& rows) {
    std::vector<RankRow> shown;
    for (const auto& row : rows) shown.push_back(std::make_shared<PlayerContributionRank>(row));
    if (contributionRankLst_) contributionRankLst_->Init(shown);
}

void RankListPanel::OnOpen() {
    // A new token for each opening: after a quick close and reopen IsOpen() is true again, but the
    // first opening's reply still fails the session check.
    session_ = std::make_shared<char>();
    std::weak_ptr<char> session = session_;
    NetClientHelper::GetContributionRankLst([this, session](const std::vector<PlayerContributionRank>& rows) {
        if (!session.expired() && IsOpen()) Bind(rows);
    });
}

void RankListPanel::OnClose() { session_.reset(); }

VARNOK_CLASSES(RankListPanel) {
    Engine::Registry::Register<BasePlayerRankItem>("BasePlayerRankItem");
    Engine::Registry::Register<ContributionPlayerRankItem>("ContributionPlayerRankItem", "BaseUIItem")
        .Field("name", &ContributionPlayerRankItem::name).Required()
        .Field("uuid", &ContributionPlayerRankItem::uuid).Required()
        .Field("rank", &ContributionPlayerRankItem::rank).Required()
        .Field("playTime", &ContributionPlayerRankItem::playTime).Required()
        .Field("watchTime", &ContributionPlayerRankItem::watchTime).Required()
        .Field("headIcon", &ContributionPlayerRankItem::headIcon);
}

VARNOK_SCREEN(RankListPanel) {
    screen.Field("rankLstRoot", &RankListPanel::rankLstRoot).Required().Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
