// The button row's less common actions: searching a gathering site, a trainer's lesson, sending
// for home-base roles with gems, a hero lent by another player, and the god's five buttons.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "client/screens/expedition/BuildingInteractShared.h"
#include "client/screens/expedition/StoryPanel.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "player/PlayerRecords.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/RewardDrop.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/WorldManager.h"

namespace Varnok::Client {

using namespace BuildingInteractDetail;

namespace {

using Base::AdventurerPtr;
using Base::CellBuildingPtr;
using Units = std::vector<std::shared_ptr<Base::Adventurer>>;

constexpr int32_t kGatherSkill = 10;  // the adventure skill that raises a search's yield by 10 % a level
const Config::ItemKVP kDispatchCost{30, 50};  // gems, from the score store, for one dispatch
constexpr int32_t kStrategyShopPool = 72;
constexpr int32_t kBlessShopPool = 73;
constexpr int32_t kShopDraws = 6;
constexpr int32_t kGreedReward = 45;
constexpr int32_t kSmallTestBattle = 72;
constexpr int32_t kSmallTestSoldiers = 6;
constexpr int32_t kBossTestBattle = 71;
constexpr int32_t kBossTestSoldiers = 5;

bool PayDispatch() {
    if (GameHelper::CostScoreItem(kDispatchCost)) return true;
    GameHelper::ShowHint("炫辉石不足!");
    return false;
}

// ---- borrowed heroes ----

// Buildings whose call for a shared hero waits for the web service's answer: one at a time each,
// so a second press cannot spend a second call on the same answer.
std::vector<std::weak_ptr<Base::CellBuilding>>& CallsUnderWay() {
    static std::vector<std::weak_ptr<Base::CellBuilding>> calls;
    return calls;
}

bool IsCallUnderWay(const CellBuildingPtr& b) {
    std::erase_if(CallsUnderWay(), [](const auto& call) { return call.expired(); });
    return std::any_of(CallsUnderWay().begin(), CallsUnderWay().end(),
                       [&](const auto& call) { return call.lock() == b; });
}

void EndCall(const CellBuildingPtr& b) {
    std::erase_if(CallsUnderWay(), [&](const auto& call) { return call.expired() || call.lock() == b; });
}

// A call spent on a hero who never came goes back to the building's store.
void GiveCallBack(const CellBuildingPtr& b) { b->warehouse.AddItem(Base::ItemData(kHeroCall, 1)); }

// The lent hero joins as a hired hand for one march, with the join notice, and the game is saved.
void JoinBorrowedHero(const AdventurerPtr& hero) {
    hero->IsHire = true;
    hero->isCitySoldier = false;
    hero->ToolsmanLife = 1;
    Player().MemberJoin(hero, true);
    Save();
}

std::string ProfessionName(int32_t professionId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    return row ? row->Name : std::string();
}

// The lender's hero announced by a one-line story; it joins when the story ends, while the party
// still stands at the building that called (else the call goes back).
void AnnounceBorrowedHero(const CellBuildingPtr& b, const Base::ServerHelpUserData& offer) {
    const Base::RoleDataPtr role = offer.choosedData->roleData;
    const std::string lender = offer.data ? offer.data->userName : std::string();
    StoryPanel::Args story;
    story.eventId = -1;
    story.customStory = GameHelper::MakeCustomStoryData(
        role->profession, lender + "大人麾下【" + ProfessionName(role->profession) + "】" + role->name + "前来支援。");
    story.todo = [b, role] {
        if (!StillHere(b)) {
            GiveCallBack(b);
            return;
        }
        if (auto hero = Base::Utils::GetAdventurerFromData(*role)) JoinBorrowedHero(hero);
    };
    if (!UIManager::Instance().Open<StoryPanel>(std::move(story))) GiveCallBack(b);
}

}  // namespace

// ---------------- gather ----------------

void BuildingInteract::Gather(const CellBuildingPtr& b) {
    SelectMultiRolePanel::Args args;
    args.roles = Base::Utils::AdventurerLstToRoleDataLst(Player().GetAllMember());
    args.limit = 1;
    args.action = WhileAlive(alive_, [this, b](const Units& chosen) {
        if (chosen.empty() || !chosen.front()) return;
        const std::string guid = chosen.front()->guid;
        GameHelper::ShowConfirmMessageBox("命令" + chosen.front()->Name + "进行搜索?(概率受伤)",
                                          WhileAlive(alive_, [this, b, guid] { GatherWith(b, guid); }));
    });
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(args));
}

void BuildingInteract::GatherWith(const CellBuildingPtr& b, const std::string& guid) {
    if (!StillHere(b) || !HasGoods(*b) || !b->goodsLst.front()) return;
    auto& player = Player();
    // The unit as the party holds it now: one that left meanwhile searches nothing.
    const AdventurerPtr unit = player.GetRoleCopy(guid);
    if (!unit) return;
    const Base::GoodsPtr goods = b->goodsLst.front();
    const float bonus = static_cast<float>(unit->GetAdventureSkillLevel(kGatherSkill)) * 0.1f + 1.0f;
    const auto amount = static_cast<int32_t>(bonus * static_cast<float>(goods->stock));
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(goods->itemId, amount);
    player.AddReward(reward);
    b->ClearGoodsLst();
    const int32_t change = Base::Utils::RandomTool::GetRoundTableRandomNoSync(gatherHpChanges, gatherHpRates);
    if (change != 0) {
        const int32_t damage = change * unit->GetFixedMaxHP() / 100;
        GameHelper::ShowHint(Common::StrFormat("{0}搜索过程中受到{1}伤害!", unit->Name, -damage));
        player.ChangeRoleHP(unit, damage);
    }
    Save();
    redraw();
}

// ---------------- teach ----------------

void BuildingInteract::Teach(const CellBuildingPtr& b) {
    ChooseRolePanel::Args args;
    for (const auto& entry : Player().EmbattleConfigs())
        if (entry && entry->role)
            if (auto unit = Base::Utils::GetAdventurerFromData(*entry->role)) args.roles.push_back(unit);
    args.onClick = WhileAlive(alive_, [this, b](const AdventurerPtr& unit, TavernRoleBtn*) {
        const Base::EquipPtr piece = TeachablePiece(*b);
        if (!unit || !piece) return;
        const std::string guid = unit->guid;
        const std::string name = unit->Name;
        GameHelper::ShowConfirmMessageBox(
            "向" + name + "传授" + piece->GetNameStr() + "?", WhileAlive(alive_, [this, b, piece, guid, name] {
                if (!StillHere(b) || TeachablePiece(*b) != piece) return;
                // Formation and reinforcement roles alike keep the piece for the rest of the run;
                // a role no longer in either learns nothing, and the trainer keeps its lesson.
                if (!Player().GiveMissionModify(guid, piece)) return;
                b->ClearGoodsLst();
                GameHelper::ShowHint(name + "的技巧得到了磨炼!");
                Save();
                redraw();
            }));
    });
    UIManager::Instance().Open<ChooseRolePanel>(std::move(args));
}

// ---------------- dispatch ----------------

void BuildingInteract::Dispatch(const CellBuildingPtr& b) {
    const std::string text = Common::StrFormat("消耗【炫辉石x50】调遣角色\r\n当前持有{0}(可从[许愿]获取)",
                                               Player().GetItemCountScoreWarehouse(kDispatchCost.itemId));
    auto hero = WhileAlive(alive_, [this, b] {
        if (StillHere(b)) DispatchHero(b);
    });
    auto soldiers = WhileAlive(alive_, [this, b] {
        if (StillHere(b)) DispatchSoldiers(b);
    });
    GameHelper::ShowMultiConfirmMessageBox(text, "调遣英雄", "调遣士兵", hero, soldiers);
}

void BuildingInteract::DispatchSoldiers(const CellBuildingPtr& b) {
    SelectMultiRolePanel::Args args;
    // Only roles still at home: one that set out with this expedition is already in the party.
    args.roles = Player().GetFreeCityRoleLst(false);
    if (args.roles.empty()) {
        GameHelper::ShowHint("没有可调遣的角色!");
        return;
    }
    args.limit = static_cast<int32_t>(args.roles.size());
    args.action = WhileAlive(alive_, [this, b](const Units& chosen) {
        if (!StillHere(b)) return;
        auto& player = Player();
        Units going;
        for (const auto& unit : chosen) {
            const auto role = unit ? player.GetCityRole(unit->guid) : nullptr;
            if (role && player.IsRoleFree(false, *role)) going.push_back(unit);
        }
        if (going.empty() || !PayDispatch()) return;
        for (const auto& unit : going) {
            player.DisbandRole(unit);
            player.MemberJoin(unit, false);
        }
        Save();
        redraw();
    });
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(args));
}

void BuildingInteract::DispatchHero(const CellBuildingPtr& b) {
    SelectMultiRolePanel::Args args;
    const std::string leading = Player().GetHeroGuid();
    for (const auto& hero : Player().GetHeroLst())
        if (hero && hero->guid != leading) args.roles.push_back(std::make_shared<Base::SerializableRoleData>(*hero));
    args.limit = 1;
    args.action = WhileAlive(alive_, [this, b](const Units& chosen) {
        if (chosen.empty() || !chosen.front() || !StillHere(b)) return;
        auto& player = Player();
        const std::string current = player.GetHeroGuid();
        if (chosen.front()->guid == current || !PayDispatch()) return;
        // The hero leading the party leaves, found by its guid, so no other member goes in its place.
        if (!current.empty()) player.RemoveMember(current, true);
        player.HeroJoin(chosen.front());
        Save();
        redraw();
    });
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(args));
}

// ---------------- borrowed hero ----------------

void BuildingInteract::OtherPlayerRole() {
    const CellBuildingPtr b = cellBuilding;
    if (!b) return;
    if (StoreCount(*b, kHeroCall) <= 0) {
        GameHelper::ShowHint("借调次数已用完");
        return;
    }
    if (IsCallUnderWay(b)) {
        GameHelper::ShowHint("信号已发出，请等待回应");
        return;
    }
    // The call is spent at the press and comes back when no hero answers it.
    if (!b->warehouse.CostItem(kHeroCall, 1)) return;
    CallsUnderWay().push_back(b);
    redraw();
    const auto& player = Player();
    // The call given back shows the button again while the row is still there.
    auto redrawn = WhileAlive(alive_, [this] { redraw(); });
    NetClientHelper::GetRandomHeroLst(
        player.userId, player.accountId,
        [b, redrawn](const std::vector<std::shared_ptr<Base::ServerHelpUserData>>& offers) mutable {
            EndCall(b);
            std::vector<std::shared_ptr<Base::ServerHelpUserData>> heroes;
            for (const auto& offer : offers)
                if (offer && offer->choosedData && offer->choosedData->roleData) heroes.push_back(offer);
            if (heroes.empty() || !IsHere(b)) {
                GiveCallBack(b);
                redrawn();
                return;
            }
            AnnounceBorrowedHero(b, *Base::Utils::RandomTool::GetRandomListItemNoSync(heroes));
        });
}

void BuildingInteract::ShowChooseOtherPlayerRole() {
    const CellBuildingPtr b = cellBuilding;
    const auto world = Base::WorldPlayerServices().CurWorld();
    if (!b || !world) return;
    SelectMultiRolePanel::Args args;
    for (const auto& offer : world->serverHelpDataLst)
        if (offer && offer->choosedData && offer->choosedData->roleData) args.roles.push_back(offer->choosedData->roleData);
    args.limit = 1;
    args.action = WhileAlive(alive_, [this, b](const Units& chosen) {
        if (chosen.empty() || !chosen.front() || !StillHere(b)) return;
        if (!b->warehouse.CostItem(kHeroCall, 1)) {
            GameHelper::ShowHint("借调次数已用完");
            return;
        }
        JoinBorrowedHero(chosen.front());
        redraw();
    });
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(args));
}

// ---------------- the god's buttons ----------------

void BuildingInteract::GMStrategyShop(const CellBuildingPtr& b) {
    b->RefreshGoodsLst(Base::EShopType::Shop);
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::Shop,
                                    Base::Utils::GetMergedRewardDrop(kStrategyShopPool, kShopDraws)->ToGoodsDataLst());
}

void BuildingInteract::GMBlessShop(const CellBuildingPtr&) {
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::Smith,
                                    Base::Utils::GetMergedRewardDrop(kBlessShopPool, kShopDraws)->ToGoodsDataLst());
}

void BuildingInteract::GMAllRoles(const CellBuildingPtr& b) {
    b->RefreshTestAll();
    UIManager::Instance().OpenPanel(UIPanelType::CampPanel, b);
}

void BuildingInteract::GMBattleTest(const CellBuildingPtr& b) {
    // The test building stands outside the stage's list: its march leaves the party where it is.
    auto fight = [this, b](int32_t buildingId, int32_t soldiers) {
        return WhileAlive(alive_, [b, buildingId, soldiers] {
            if (!StillHere(b)) return;
            auto building = Base::CellBuilding::Create(buildingId, soldiers, 0);
            Base::WorldManager::Instance().ApplyBuilding(Base::WorldPlayerServices().CurWorld().get(), *building);
            Base::MsgManager::Instance().DispatchMsg(Base::EEvent::PreBattleStart,
                                                     Base::MsgParam::Of(Base::BattleBuildingPtr(building)));
        });
    };
    GameHelper::ShowMultiConfirmMessageBox("进行战斗测试", "小怪战斗", "Boss战斗", fight(kSmallTestBattle, kSmallTestSoldiers),
                                           fight(kBossTestBattle, kBossTestSoldiers));
}

void BuildingInteract::GMGreedy(const CellBuildingPtr&) {
    GameHelper::ShowConfirmMessageBox("神很欣赏你的贪婪与野心，决定和你做一笔交易，时间换取大量金币", WhileAlive(alive_, [] {
        // The reward is the player's once the video was watched, whatever became of the row.
        ClientCore::Instance().WatchAds(
            [] {
                if (!Base::CurrentPlayerSlot()) return;
                Player().AddReward(Base::Utils::GetRewardDrop(kGreedReward, 0));
                Save();
            },
            -1);
    }));
}

}  // namespace Varnok::Client
