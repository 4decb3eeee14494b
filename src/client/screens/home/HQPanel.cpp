/*
 * Refresh rebuilds both rosters and the technology texts from the player's data, on opening and on
 * each technology change through the base class. City roles carry only a profession id that is
 * looked up in the table, while heroes already hold their config row. Each technology constant
 * drives a text, a button's visibility and the target of a click, so these must stay on the same
 * constant. The click handlers pass player data or a technology id on to the next screen.
 */
#include "client/screens/home/HQPanel.h"

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/RoleCards.h"
#include "client/screens/home/RoleListPanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/ProfessionConfig.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

}  // namespace

void HQPanel::Refresh() {
    // The base draws the building's description, which this override would otherwise leave out.
    HQBuildingPanel::Refresh();
    // Created on the first draw and kept, since Refresh runs again while the screen is open.
    if (!soldierLst_) soldierLst_ = UIList<const Config::ProfessionConfig*, RolePoolUpItem>::Create(soldierLstRoot, false);
    if (!heroLst_) heroLst_ = UIList<const Config::ProfessionConfig*, RolePoolUpItem>::Create(heroLstRoot, false);
    // These stay empty without a player, and the lists are then still set up with nothing in them.
    std::vector<const Config::ProfessionConfig*> soldiers, heroes;
    auto* player = Player();
    if (player) {
        // One entry for each role and not for each profession: two roles of one profession add the
        // same row twice. Null records and unknown professions are skipped, so the list can be
        // shorter than cityRoleLst.
        for (const auto& role : player->cityRoleLst)
            if (role)
                if (const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(role->profession))
                    soldiers.push_back(row);
        for (const auto& hero : player->heroLst)
            if (hero && hero->professionConfig) heroes.push_back(hero->professionConfig);
    }
    const auto reset = [](RolePoolUpItem* item) { item->ResetPos(); };
    soldierLst_->Init(soldiers, reset);
    heroLst_->Init(heroes, reset);
    battleSoliderCountText->SetText(GameHelper::GetTechnologyDesc(kLeadershipTech));
    soliderCountText->SetText(GameHelper::GetTechnologyDesc(kBarracksTech));
    // The upgrade button disappears once the technology is at its maximum, and stays hidden
    // without a player.
    battleSoliderBtnObj->SetActive(player && !player->IsTechnologyMax(kLeadershipTech));
    soliderBtnObj->SetActive(player && !player->IsTechnologyMax(kBarracksTech));
}

void HQPanel::ClickLeaderShip() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel, kLeadershipTech); }

void HQPanel::ClickSoldierCount() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel, kBarracksTech); }

void HQPanel::ClickHero() {
    auto* player = Player();
    // The empty test must come before front(), which is undefined on an empty vector. Only the
    // first hero is passed on, so a null first entry also counts as having none.
    if (!player || player->heroLst.empty() || !player->heroLst.front()) {
        GameHelper::ShowHint("没有英雄！");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::HeroLevelUpPanel, player->heroLst.front());
}

void HQPanel::ClickBarracks() {
    auto* player = Player();
    if (!player || player->cityRoleLst.empty()) {
        GameHelper::ShowHint("兵营空无一人!");
        return;
    }
    // The records are converted to units before they are handed over, and the list type travels as
    // a plain int32_t.
    UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel, static_cast<int32_t>(ERoleListType::City), std::string(),
                                    Base::Utils::RoleDataLstToAdventurerLst(player->cityRoleLst));
}

void HQPanel::ClickWarzoneBattle() { UIManager::Instance().OpenPanel(UIPanelType::WarzoneSelectPanel); }

VARNOK_SCREEN(HQPanel) {
    // Describe binds the shared text and buttons and returns the builder, so this screen's own
    // fields follow in the same chain.
    HQBuildingPanel::Describe(screen)
        .Field("soldierLstRoot", &HQPanel::soldierLstRoot).Required()
        .Field("heroLstRoot", &HQPanel::heroLstRoot).Required()
        .Field("battleSoliderCountText", &HQPanel::battleSoliderCountText).Required()
        .Field("soliderCountText", &HQPanel::soliderCountText).Required()
        .Field("battleSoliderBtnObj", &HQPanel::battleSoliderBtnObj).Required()
        .Field("soliderBtnObj", &HQPanel::soliderBtnObj).Required()
        .Bind("ClickLeaderShip", &HQPanel::ClickLeaderShip)
        .Bind("ClickSoldierCount", &HQPanel::ClickSoldierCount)
        .Bind("ClickHero", &HQPanel::ClickHero)
        .Bind("ClickBarracks", &HQPanel::ClickBarracks)
        .Bind("ClickWarzoneBattle", &HQPanel::ClickWarzoneBattle);
}

}  // namespace Varnok::Client
