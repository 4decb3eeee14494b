// The contribution ranking of the web service: the players who watched the most videos for the
// game, fetched at every opening. Names come from other players: plain text, cut to the row.
#pragma once

#include <memory>
#include <string>

#include "client/NetClientHelper.h"
#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Engine {
class Image;
class Text;
}

namespace Varnok::Client {

using RankRow = std::shared_ptr<PlayerContributionRank>;

// A component of the ranking rows of other kinds; it does nothing of its own.
class BasePlayerRankItem : public Engine::Component {};

class ContributionPlayerRankItem : public UIListItem<RankRow> {
public:
    Engine::Text* name = nullptr;
    Engine::Text* uuid = nullptr;
    Engine::Text* rank = nullptr;
    Engine::Text* playTime = nullptr;
    Engine::Text* watchTime = nullptr;
    Engine::Image* headIcon = nullptr;

    void DrawToDo(const RankRow& row) override;
    // The count's first character kept and every later one shown as 0 (1234 -> "1000").
    static std::string RoundedWatch(int32_t watch);
};

class RankListPanel : public UIPanel {
public:
    UIListRoot* rankLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void Bind(const std::vector<PlayerContributionRank>& rows);

private:
    std::unique_ptr<UIList<RankRow, ContributionPlayerRankItem>> contributionRankLst_;
    std::shared_ptr<char> session_;
};

}  // namespace Varnok::Client
