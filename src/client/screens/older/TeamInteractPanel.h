// A roaming team of the older world map met by the player: its name, its armies, captives and
// carried items, and what the player may do (talk, attack or hunt it down, leave), or, when the
// team attacked first, meet its attack. Battles against such teams do not exist yet, so the
// fighting buttons only say so and leave the team as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/TeamInteractBtnItem.h"

namespace Varnok::Base {
class WorldMapTeam;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class NPCItem;

class TeamInteractPanel : public UIPanel {
public:
    static constexpr const char* kNoBattleYet = "暂时无法与该队伍交战";

    struct Args {
        std::shared_ptr<Base::WorldMapTeam> team;
        bool playerInteract = true;
    };
    Args args;

    NPCItem* left = nullptr;
    NPCItem* right = nullptr;
    Engine::Text* teamInfoText = nullptr;
    Engine::GameObject* dialogRoot = nullptr;
    Engine::Text* dialogText = nullptr;
    Engine::GameObject* actionRoot = nullptr;
    UIListRoot* btnRoot = nullptr;
    std::unique_ptr<UIList<TeamInteractDataPtr, TeamInteractBtnItem>> btnLst;
    std::shared_ptr<Base::WorldMapTeam> team;
    bool playerInteract = true;

    void OnOpen() override;
    void AddListeners() override;
    void Redraw();
    // The buttons as the screen shows them now.
    const std::vector<TeamInteractDataPtr>& Buttons() const { return buttons_; }
    void ClickButton(const TeamInteractData& data);
    // Only a hint: no battle against a world-map team exists, so the team is not marked as fighting.
    void StartBattle(bool canRetreat);
    // Only an interaction the player started can be left.
    void TryClosePanel();
    void ClickClose() { TryClosePanel(); }

    // The team's speed, each army with its siege armies (leader, soldiers), captives and items.
    static std::string GetTeamInfo(const Base::WorldMapTeam& shown);

private:
    std::vector<TeamInteractDataPtr> buttons_;
};

}  // namespace Varnok::Client
