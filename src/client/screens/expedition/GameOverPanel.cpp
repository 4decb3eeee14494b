/*
 * Shows the outcome of a landed expedition and, on leaving, ends the run. Draw reads the current
 * player and fills the title, the offer buttons, the items with their scores, the two party
 * columns and the statistics. The plain button, a watched ad and paid gems all meet in Leave,
 * which closes the screen and hands EndTheRun to the trip home. Ads and the scene change finish
 * later, so their callbacks test the state again and do not rely on what held at the click.
 */
#include "client/screens/expedition/GameOverPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/common/RoleReviewItem.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/ItemConfig.h"
#include "config/StageConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "units/BaseItem.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {
namespace {

using Base::EGameOverType;

// A missing player or ship counts as no run, so callers need no null checks before using the
// answer.
bool RunIsOn() {
    const auto& player = Base::CurrentPlayerSlot();
    return player && player->shipData && player->shipData->shipState == Base::EShipState::LandMission;
}

// Run after the scene change home. Only a run still on is ended: a game-over left twice (two
// screens over two raised events) finds the crew home already the second time.
void EndTheRun(EGameOverType type) {
    if (!RunIsOn()) return;
    Base::Expedition::GameEnd(*Base::CurrentPlayerSlot(), type);
}

// Outcomes without a title here, WinDouble among them, get an empty one.
std::string TitleOf(EGameOverType type) {
    switch (type) {
        case EGameOverType::Defeat: return "全军覆没";
        case EGameOverType::Retreat_AD: return "飞艇救援";
        case EGameOverType::Retreat: return "凯旋而归";
        case EGameOverType::Win: return "战役胜利";
        case EGameOverType::Surrender: return "战术撤离";
        default: return "";
    }
}

// The result is an index into the groups of AdsSelect: 1 for a defeat, 2 for a surrender, 0 for
// the rest, so the groups must keep that order.
int32_t OfferGroup(EGameOverType type) {
    if (type == EGameOverType::Defeat) return 1;
    if (type == EGameOverType::Surrender) return 2;
    return 0;
}

}  // namespace

void GameOverResItem::DrawToDo(const Base::ItemDataPtr& stack) {
    // The base draws first so that the text set below has the last word.
    ResItem::DrawToDo(stack);
    if (!stack || !resText) return;
    // Shows the score earned next to the amount held: a stack of 10 that scores 6 reads "6/10".
    // The outcome used for the score comes from the setup callback Draw passes to the list.
    resText->SetText(Common::StrFormat("{0}/{1}", Base::Utils::CalcDefaultScore(stack->count, gameOverType), stack->count));
}

// Draw uses these three lists without testing them, so they have to exist before the first OnOpen.
void GameOverPanel::Awake() {
    gameOverResLst_ = UIList<Base::ItemDataPtr, GameOverResItem>::Create(rewardItemLstRoot, false);
    roleLeftLst_ = UIList<std::shared_ptr<Base::Adventurer>, RoleReviewItem>::Create(roleLeftLstRoot, false);
    roleRightLst_ = UIList<std::shared_ptr<Base::Adventurer>, RoleReviewItem>::Create(roleRightLstRoot, false);
}

// The flag is shared with pending ad callbacks; clearing it tells one that returns late not to
// touch this panel.
void GameOverPanel::OnDestroy() {
    *alive_ = false;
    UIPanel::OnDestroy();
}

void GameOverPanel::OnOpen() {
    // Once left, this screen only waits for the scene change to take it away.
    if (!left_) gameOverType = args.type;
    Draw();
}

// The mission's score items come first, followed by the city items the warehouse holds, in config
// order.
std::vector<Base::ItemDataPtr> GameOverPanel::RunItems(const Base::PlayerData& player) {
    auto items = player.GetLandMissionScoreItemLst();
    if (player.warehouse)
        for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::CityItem))
            if (auto stack = player.warehouse->GetItemData(row->ID)) items.push_back(stack);
    return items;
}

std::pair<std::vector<std::shared_ptr<Base::Adventurer>>, std::vector<std::shared_ptr<Base::Adventurer>>>
GameOverPanel::PartyHalves(const Base::PlayerData& player) {
    std::vector<Base::RoleDataPtr> records;
    for (const auto& role : player.cityRoleLst)
        if (role && role->enterMission) records.push_back(role);
    // Puts the first formation role that is not hired at the head of the records, ahead of the
    // soldiers, and stops there so that one such role is added.
    for (const auto& slot : player.embattleConfigs)
        if (slot && slot->role && !slot->role->isHire) {
            records.insert(records.begin(), slot->role);
            break;
        }
    std::vector<std::shared_ptr<Base::Adventurer>> units;
    for (const auto& record : records)
        if (auto unit = Base::Utils::GetAdventurerFromData(*record)) units.push_back(unit);
    // Integer division gives the odd unit to the right column: five units split into 2 and 3, and
    // a single unit stands on the right.
    const auto half = static_cast<std::ptrdiff_t>(units.size() / 2);
    return {{units.begin(), units.begin() + half}, {units.begin() + half, units.end()}};
}

std::string GameOverPanel::StatisticsText(const Base::PlayerData& player) {
    // A player without a career record gets a default one, so the text below needs no special
    // case.
    const Base::AreaCareer career = player.areaCareer ? *player.areaCareer : Base::AreaCareer{};
    const auto world = Base::WorldPlayerServices().CurWorld();
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    int32_t entered = 0;
    for (const auto& role : player.cityRoleLst)
        if (role && role->enterMission) ++entered;
    int32_t standing = 0;
    bool heroStands = false;
    for (const auto& slot : player.embattleConfigs) {
        if (!slot || !slot->role) continue;
        if (slot->role->isCitySoldier) ++standing;
        if (!slot->role->isHire) heroStands = true;
    }
    // Soldiers who entered minus those still in the formation, plus one if the hero is no longer
    // there. With 5 entered and 3 standing this is 2, or 3 without the hero.
    const int32_t retreated = entered - standing + (heroStands ? 0 : 1);
    return "【" + (stage ? stage->Name : std::string()) + "】\r\n" + Common::StrFormat("战斗:{0}\r\n", career.battle) +
           Common::StrFormat("击杀:{0}\r\n", career.kill) + Common::StrFormat("事件:{0}\r\n", career.eventCount) +
           Common::StrFormat("战斗回合:{0}\r\n", career.battleRound) + Common::StrFormat("Boss战回合:{0}\r\n", career.bossRound) +
           Common::StrFormat("撤退:{0}\r\n", retreated) + Common::StrFormat("获得经验:{0}", stage ? stage->exp : 0);
}

void GameOverPanel::Draw() {
    titleText->SetText(TitleOf(gameOverType));
    AdsSelect->SetSelectIdx(OfferGroup(gameOverType));
    // Sets the buttons in all groups, not just the selected one; a group lacking either button is
    // passed over.
    for (auto* group : AdsSelect->objs) {
        if (auto* cancel = GameHelper::FindEx(group, "CancelBtn")) cancel->SetActive(CanCancel());
        if (auto* doubling = GameHelper::FindEx(group, "ScoreDoubleBtn")) doubling->SetActive(DoubleAllowed());
    }
    const auto& player = Base::CurrentPlayerSlot();
    // Without a player the lists and statistics are emptied, so nothing from an earlier opening
    // stays visible.
    if (!player) {
        gameOverResLst_->Init({});
        roleLeftLst_->Init({});
        roleRightLst_->Init({});
        statisticsText->SetText("");
        return;
    }
    // A local copy lets the setup callback capture the outcome itself and not the panel.
    const auto type = gameOverType;
    gameOverResLst_->Init(RunItems(*player), [type](GameOverResItem* item) { item->SetupGameOver(type); });
    auto [left, right] = PartyHalves(*player);
    roleLeftLst_->Init(left);
    roleRightLst_->Init(right);
    statisticsText->SetText(StatisticsText(*player));
}

// Both the ad and the gem rescue depend on this. Once Leave has stored Retreat_AD it turns false,
// so a rescue cannot be asked for twice.
bool GameOverPanel::RescueAllowed() const {
    return gameOverType == EGameOverType::Defeat || gameOverType == EGameOverType::Surrender;
}

bool GameOverPanel::DoubleAllowed() const { return gameOverType == EGameOverType::Win; }

// A lost battle leaves no run to go back to; every other outcome was chosen from the landed
// expedition, which goes on under this screen.
bool GameOverPanel::CanCancel() const { return !left_ && gameOverType != EGameOverType::Defeat && RunIsOn(); }

// All four conditions must hold: not left yet, still open, no scene change under way, and a return
// event set for the trip home.
bool GameOverPanel::CanLeave() const {
    const auto& core = ClientCore::Instance();
    return !left_ && IsOpen() && !core.IsChangingScene() && core.battleEndBackEvent != nullptr;
}

void GameOverPanel::Leave(EGameOverType type) {
    if (!CanLeave()) return;
    // Set before closing and changing scene, so a click or ad callback that arrives during either
    // finds CanLeave false.
    left_ = true;
    gameOverType = type;
    ClosePanel();
    // Captures only the outcome, since the panel may be gone by the time the scene change
    // completes.
    ClientCore::Instance().BattleBackToWorld([type] { EndTheRun(type); });
}

void GameOverPanel::ClickLeave() { Leave(gameOverType); }

void GameOverPanel::ClickCancel() {
    if (CanCancel()) ClosePanel();
}

// Takes the condition as a member pointer so that the rescue and the doubling share one path. It
// is tested at the click and again when the ad ends, because the screen may have been left in
// between.
void GameOverPanel::WatchAdsFor(bool (GameOverPanel::*allowed)() const, EGameOverType outcome) {
    if (!CanLeave() || !(this->*allowed)()) return;
    ClientCore::Instance().WatchAds(
        [alive = alive_, this, allowed, outcome] {
            // The flag must be read first: only while it is true may the panel be touched, and the
            // short circuit ensures that order. Leave then repeats the CanLeave test itself.
            if (*alive && (this->*allowed)()) Leave(outcome);
        },
        -1);
}

void GameOverPanel::ClickWatchAds() { WatchAdsFor(&GameOverPanel::RescueAllowed, EGameOverType::Retreat_AD); }

void GameOverPanel::ClickScoreDouble() { WatchAdsFor(&GameOverPanel::DoubleAllowed, EGameOverType::WinDouble); }

// The gems go only with a leave that goes ahead: checked first, paid, then left at once.
void GameOverPanel::ClickGem() {
    if (!CanLeave() || !RescueAllowed()) return;
    // A payment that fails ends here, with the screen still open and the outcome unchanged.
    if (!GameHelper::CostPlayerGem(kGameOverRescueGems)) return;
    Leave(EGameOverType::Retreat_AD);
}

VARNOK_CLASSES(GameOverPanel) {
    Engine::Registry::Register<GameOverResItem>("GameOverResItem", "ResItem")
        .Field("resImg", &GameOverResItem::resImg).Required()
        .Field("resText", &GameOverResItem::resText).Required()
        .Field("nameText", &GameOverResItem::nameText);
}

VARNOK_SCREEN(GameOverPanel) {
    // The outcome is a required argument because OnOpen copies it into gameOverType, from which
    // title, offers and scores follow.
    screen.Arg("type", &GameOverPanel::Args::type).Required()
        .Field("titleText", &GameOverPanel::titleText).Required()
        .Field("statisticsText", &GameOverPanel::statisticsText).Required()
        .Field("AdsSelect", &GameOverPanel::AdsSelect).Required()
        .Field("rewardItemLstRoot", &GameOverPanel::rewardItemLstRoot).Required()
        .Field("roleLeftLstRoot", &GameOverPanel::roleLeftLstRoot).Required()
        .Field("roleRightLstRoot", &GameOverPanel::roleRightLstRoot).Required()
        .Bind("ClickLeave", &GameOverPanel::ClickLeave)
        .Bind("ClickCancel", &GameOverPanel::ClickCancel)
        .Bind("ClickWatchAds", &GameOverPanel::ClickWatchAds)
        .Bind("ClickGem", &GameOverPanel::ClickGem)
        .Bind("ClickScoreDouble", &GameOverPanel::ClickScoreDouble)
        // A run of the first area (started when none is on), lost in battle.
        .Preview([] {
            (void)PreBattlePreviewBuilding();
            // Defeat previews the screen with offer group 1, where the cancel and doubling buttons
            // are hidden.
            return PanelArgs{Base::EGameOverType::Defeat};
        });
}

}  // namespace Varnok::Client
