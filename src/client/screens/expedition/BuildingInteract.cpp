/*
 * Chooses the buttons for the building the party stands at and carries out what a pressed button
 * does. Init stores the building and its host, then redraw has ChooseButtons build the list from
 * the building's owner, events, stores and room; a click runs the closure held by the entry. Fixed
 * buttons come from a table filled once, while those naming a message, event, item or room state
 * are made anew at each redraw. Actions that change the building end in redraw, because the shown
 * list is a snapshot. A dialog's answer arrives later, so the answers that change a building ask
 * StillHere again, and callbacks that use this screen are tied to alive_.
 */
#include "client/screens/expedition/BuildingInteract.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/expedition/BuildingInteractShared.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/ItemConfig.h"
#include "config/RefreshEventConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WorldEventConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerEnums.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldData.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {

using namespace BuildingInteractDetail;

namespace {

using Base::CellBuilding;
using Base::CellBuildingPtr;
using Base::EBuildingEvent;

// Heal quotes and checks this price but does not deduct it itself; the charge is left to
// Expedition::HealAtBuilding, so a change here alone alters just the check and the text.
constexpr int32_t kHealGold = 100;
constexpr int32_t kBribeGold = 30;
// An upper bound on the goods ForceLoot picks, with one unit taken of each.
constexpr int32_t kForceLootCount = 3;
// This and the next value go to AdventurerSkillChange once per forced looting, however many goods
// were taken.
constexpr int32_t kForceLootSkill = 5;
constexpr int32_t kForceLootSkillLevels = 20;
constexpr int32_t kRestModify = 135;
constexpr int32_t kRescueLimit = 2;

// Items of a building's store and the player's.
constexpr int32_t kHealCharge = 2;
// Ship upgrades pay these from the shown building's own warehouse, while a room repair pays them
// from PartsStore.
constexpr int32_t kParts = 43;
constexpr int32_t kScienceCore = 44;
constexpr int32_t kMagicCore = 45;
constexpr int32_t kHealPoint = 50;
constexpr int32_t kGuildTaskToken = 80;

// Parts, like every plain item the party gains, are kept in the ship's store: repairs are paid
// from there, where the refunds of a demolition go.
Base::Warehouse* PartsStore() {
    // The result is null without a ship or without its building, and the repair treats that like
    // too few parts. The pointer leads into the ship building's own store, so fetch it anew
    // instead of keeping it.
    auto& ship = Player().shipData;
    return ship && ship->shipBuilding ? &ship->shipBuilding->warehouse : nullptr;
}

// A missing config row yields the id as text, so item 43 without a row is shown as "43" and the
// caption still says something.
std::string ItemName(int32_t itemId) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    return row ? row->Name : Common::ToText(itemId);
}

std::string WorldEventName(int32_t worldEventId) {
    const auto* row = Config::GetConfig<Config::WorldEventConfig>(worldEventId);
    return row ? row->Name : Common::ToText(worldEventId);
}

// Health is stored as a rate, so the points shown are worked out from the fixed maximum each time.
std::string HpText(const Base::Adventurer& unit) {
    const int32_t maxHp = unit.GetFixedMaxHP();
    return Common::StrFormat("(HP:{0}/{1})", Base::Formulas::GetCurHP(maxHp, unit.HPRate), maxHp);
}

}  // namespace

// ---------------- the button table ----------------

void BuildingInteract::Awake() { initInteractData(); }

// Registering a type twice replaces the earlier entry in the table; a list already shown keeps its
// own shared pointer to the old one.
void BuildingInteract::AddInteractEvent(const std::string& name, EBuildingInteractType interactType,
                                        std::function<void()> clickEvent) {
    name2InteractDic[interactType] = std::make_shared<TeamInteractData>(name, std::move(clickEvent));
}

void BuildingInteract::initInteractData() {
    // Awake and Init can both get here, in either order. The first call fills the table and later
    // ones return before touching it or the gather lists.
    if (!name2InteractDic.empty()) return;
    // Each action acts on the building shown when it was pressed, and only while the party still
    // stands there.
    auto here = [this](void (BuildingInteract::*action)(const CellBuildingPtr&)) {
        return [this, action] {
            // The local copy keeps the same building alive for the whole action, even if the
            // action leads to Init replacing cellBuilding.
            const CellBuildingPtr building = cellBuilding;
            if (StillHere(building)) (this->*action)(building);
        };
    };
    using T = EBuildingInteractType;
    AddInteractEvent("宣夺", T::NextStage, here(&BuildingInteract::NextStage));
    AddInteractEvent("招募", T::Recruit, here(&BuildingInteract::Recruit));
    AddInteractEvent("解救", T::RecruitEx, here(&BuildingInteract::Rescue));
    AddInteractEvent("搜刮", T::Loot, here(&BuildingInteract::Loot));
    AddInteractEvent("讨伐", T::Attack, here(&BuildingInteract::Attack));
    AddInteractEvent("离开", T::Leave, [this] {
        if (StillHere(cellBuilding) && builidngInfo) builidngInfo->TempLeave();
    });
    AddInteractEvent("治疗", T::Heal, here(&BuildingInteract::Heal));
    AddInteractEvent("交易", T::Trade, here(&BuildingInteract::Trade));
    AddInteractEvent("占领", T::Occupy, [] { GameHelper::ShowHint("不该出现"); });
    AddInteractEvent("掠夺", T::ForceLoot, here(&BuildingInteract::ForceLoot));
    AddInteractEvent("收买", T::Bribe, here(&BuildingInteract::Bribe));
    AddInteractEvent("占卜", T::Divination, [this] {
        if (StillHere(cellBuilding)) UIManager::Instance().OpenPanel(UIPanelType::DivinationPanel);
    });
    AddInteractEvent("任务", T::Task, here(&BuildingInteract::GuildTask));
    AddInteractEvent("空投治疗", T::Heal2, here(&BuildingInteract::AirDropHeal));
    AddInteractEvent("学习", T::TechUpgrade, here(&BuildingInteract::Teach));
    AddInteractEvent("信号", T::Advertisement, [this] {
        if (StillHere(cellBuilding)) OtherPlayerRole();
    });
    AddInteractEvent("随机计策", T::GMTrade1, here(&BuildingInteract::GMStrategyShop));
    AddInteractEvent("随机祝福", T::GMTrade2, here(&BuildingInteract::GMBlessShop));
    AddInteractEvent("全部角色", T::GMTrade3, here(&BuildingInteract::GMAllRoles));
    AddInteractEvent("战斗测试", T::GMTrade4, here(&BuildingInteract::GMBattleTest));
    AddInteractEvent("贪得无厌", T::ExtraMoney, here(&BuildingInteract::GMGreedy));
    AddInteractEvent("兵营调遣", T::Tavern, here(&BuildingInteract::Dispatch));
    AddInteractEvent("搜索", T::GatherRes, here(&BuildingInteract::Gather));
    // The gather hazard: a health change in percent of the unit's fixed maximum, by weight.
    gatherHpChanges = {0, -10, -25, -50};
    // Paired by index with the changes above, so both lists must keep the same length. The weights
    // add up to 1: half the weight is on no change, and 0.1 is on losing 50 percent, which is 100
    // points for a unit with a fixed maximum of 200.
    gatherHpRates = {0.5f, 0.25f, 0.15f, 0.1f};
}

// ---------------- showing a building ----------------

void BuildingInteract::Init(std::shared_ptr<Base::CellBuilding> building, BuildingInteractHost* buildingInfo) {
    // Covers the case where a building is shown before Awake has run; with an empty table the
    // fixed buttons would be left out silently.
    if (name2InteractDic.empty()) initInteractData();
    cellBuilding = std::move(building);
    builidngInfo = buildingInfo;
    // Must come before redraw, which skips the buttons while btnLst is null.
    if (btnRoot) btnLst = UIList<TeamInteractDataPtr, TeamInteractBtnItem>::Create(btnRoot, false);
    redraw();
}

// A type without a table entry adds nothing and reports nothing, so a new button type needs its
// AddInteractEvent line as well.
void BuildingInteract::AddFromTable(InteractList& lst, EBuildingInteractType type) const {
    const auto it = name2InteractDic.find(type);
    if (it != name2InteractDic.end()) lst.push_back(it->second);
}

// Entries are appended in the order of the checks, so moving a check moves its button. The
// conditions are mostly independent, and one building can offer many buttons at once. The flag
// nothingHere is set when no check added anything, and Leave is then the single button.
BuildingInteract::InteractList BuildingInteract::ChooseButtons(bool& nothingHere) {
    using T = EBuildingInteractType;
    InteractList lst;
    nothingHere = false;
    // Without a building the list stays empty and nothingHere stays false, so redraw shows neither
    // the "nothing here" text nor a Leave button.
    if (!cellBuilding) return lst;
    CellBuilding& b = *cellBuilding;
    const int32_t owner = b.owner;
    const bool allied = Base::WorldData::IsAlliesOwner(owner);
    auto& player = Player();

    // Owner 0 counts along with the allies here, though the branch below gives owner 0 none of the
    // allied buttons.
    if ((owner == 0 || allied) && b.HasReward()) AddFromTable(lst, T::Loot);
    if (allied) {
        if (Base::Expedition::OffersHire(b)) AddFromTable(lst, T::Recruit);
        if (HasEvent(b, EBuildingEvent::HireEx) && b.HasRecruitSoldier()) AddFromTable(lst, T::RecruitEx);
        if (HasEvent(b, EBuildingEvent::Tavern)) AddFromTable(lst, T::Tavern);
        if (StoreCount(b, kHealCharge) > 0) AddFromTable(lst, T::Heal);
        // Goods can be seized from a trader on the allied side once no soldier stands in the
        // building.
        if (HasEvent(b, EBuildingEvent::Trader) && !b.HasSoldier() && HasGoods(b)) AddFromTable(lst, T::ForceLoot);
        if (HasEvent(b, EBuildingEvent::Gather) && HasGoods(b)) AddFromTable(lst, T::GatherRes);
        // One message is offered at a time, the first in the list. ReadMessage removes it and
        // redraws, which brings up the next one.
        if (!b.messageLst.empty()) {
            const int32_t messageId = b.messageLst.front();
            const auto* row = Config::GetConfig<Config::MessageConfig>(messageId);
            // This button does not go through the table's wrapper, so it holds its building itself
            // and asks StillHere on its own.
            const CellBuildingPtr building = cellBuilding;
            lst.push_back(std::make_shared<TeamInteractData>(
                "[" + (row ? row->Name : Common::ToText(messageId)) + "]", [this, building] {
                    if (StillHere(building)) ReadMessage(building);
                }));
        }
        if (player.GetItemCountScoreWarehouse(kHealPoint) > 0) AddFromTable(lst, T::Heal2);
    } else if (b.HasSoldier()) {
        // Any non-zero owner outside the alliance can be attacked while soldiers are present. With
        // owner 0 the building must also be a trader with goods: soldiers at owner 0 without a
        // Trader event bring no Attack button.
        if (owner != 0 || (HasEvent(b, EBuildingEvent::Trader) && HasGoods(b))) AddFromTable(lst, T::Attack);
    }
    // From here on the owner is not looked at by this function, so these buttons can join either
    // branch above.
    if (Base::Expedition::OffersTrade(b)) AddFromTable(lst, T::Trade);
    if (HasEvent(b, EBuildingEvent::Divination)) AddFromTable(lst, T::Divination);
    // Only while there is a piece to teach: after a lesson the trainer has nothing left to pass on.
    if (HasEvent(b, EBuildingEvent::Upgrade) && TeachablePiece(b)) AddFromTable(lst, T::TechUpgrade);
    if (StoreCount(b, kHeroCall) > 0) AddFromTable(lst, T::Advertisement);
    // Two separate conditions: the player has a Guild building, and this building's own store
    // holds a task token, which GuildTask later spends.
    if (player.GetBuildingByType(Base::EHQBuildingType::Guild) && StoreCount(b, kGuildTaskToken) > 0)
        AddFromTable(lst, T::Task);
    if (HasEvent(b, EBuildingEvent::GM))
        for (T t : {T::GMTrade1, T::GMTrade2, T::GMTrade3, T::GMTrade4, T::ExtraMoney}) AddFromTable(lst, t);

    const auto world = Base::WorldPlayerServices().CurWorld();
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    // The stage's boss building, once completed, leads to the next stage and therefore skips the
    // forward button of the else branch, even if refresh events are waiting.
    if (stage && b.id == stage->bossBuilding && HasEvent(b, EBuildingEvent::Completed)) {
        AddFromTable(lst, T::NextStage);
    } else if (!HasEvent(b, EBuildingEvent::Ship) && !b.refreshEventLst.empty()) {
        // The first waiting refresh event gives the button its name; pressing it just asks the
        // host to leave the building.
        const int32_t refreshId = b.refreshEventLst.front();
        const auto* row = Config::GetConfig<Config::RefreshEventConfig>(refreshId);
        const CellBuildingPtr building = cellBuilding;
        lst.push_back(std::make_shared<TeamInteractData>(
            "前进[" + (row ? row->Name : Common::ToText(refreshId)) + "]", [this, building] {
                if (StillHere(building) && builidngInfo) builidngInfo->LeaveCurBuilding();
            }));
    }

    // These four append buttons of their own and must run before the empty check, or a building
    // with nothing but a room to build on would be reported as holding nothing.
    SetupShip(lst);
    SetupTriggerEventLst(lst);
    SetupItemEventLst(lst);
    SetupSimpleBuilding(lst);

    if (lst.empty()) {
        nothingHere = true;
        AddFromTable(lst, T::Leave);
    }
    return lst;
}

// Call this after each change to the building or the player's stores. The whole list is rebuilt,
// and the description is set to an empty text again once there is something to do.
void BuildingInteract::redraw() {
    bool nothingHere = false;
    shown_ = ChooseButtons(nothingHere);
    if (descText) descText->SetText(nothingHere ? "这里什么也没有" : "");
    if (btnLst)
        btnLst->Init(shown_, nullptr, [](const TeamInteractDataPtr& data, TeamInteractBtnItem*) {
            if (data && data->clickToDoEvent) {
                auto action = data->clickToDoEvent;  // a redraw may replace the list meanwhile
                action();
            }
        });
}

std::string BuildingInteract::getTeamInfo() const {
    if (!cellBuilding) return {};
    const auto* row = Config::GetConfig<Config::BuildingConfig>(cellBuilding->id);
    return row ? row->Name : std::string();
}

// ---------------- the main road's actions ----------------

void BuildingInteract::Loot(const CellBuildingPtr& b) {
    b->GatherRewardLst();
    Save();
    redraw();
}

// Nothing is changed or saved here; the camp panel is given the building itself to work on.
void BuildingInteract::Recruit(const CellBuildingPtr& b) {
    redraw();
    UIManager::Instance().OpenPanel(UIPanelType::CampPanel, b);
}

void BuildingInteract::Rescue(const CellBuildingPtr& b) {
    redraw();
    SelectMultiRolePanel::Args args;
    args.roles = b->nonBattleRoles;
    args.limit = kRescueLimit;
    args.action = WhileAlive(alive_, [this, b](const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
        if (!StillHere(b)) return;
        // Everyone waiting is removed, not just those chosen: with five waiting and two picked,
        // two join and the other three are gone. The chosen units stay alive through the pointers
        // in the list passed to this callback.
        b->nonBattleRoles.clear();
        auto reward = std::make_shared<Base::CommonReward>();
        for (const auto& unit : chosen)
            if (unit) reward->AddMember(*unit);
        Player().AddReward(reward);
        Save();
        redraw();
    });
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(args));
}

void BuildingInteract::Heal(const CellBuildingPtr& b) {
    // An early check that spares the player the role list when the gold is short. It is repeated
    // after the confirmation, because the gold may have changed by then.
    if (Player().Gold() < kHealGold) {
        GameHelper::ShowHint(Common::StrFormat("金币不足{0}！", kHealGold));
        return;
    }
    ChooseRolePanel::Args args;
    args.roles = Player().GetNeedHealAdventurers();
    // Captures the building rather than a number, so the count of charges is read each time the
    // panel fills in its text.
    args.fillInfo = [b](Engine::Text* text) {
        if (text) text->SetText(Common::StrFormat("剩余治疗次数:{0}", StoreCount(*b, kHealCharge)));
    };
    args.onClick = WhileAlive(alive_, [this, b](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn*) {
        if (!unit) return;
        const std::string question = Common::StrFormat("花费{0}金币对{1}{2}\n", kHealGold, unit->Name, HpText(*unit));
        GameHelper::ShowConfirmMessageBox(question, WhileAlive(alive_, [this, b, unit] {
            // Checked before anything is paid: the party may have moved on while the question was
            // open.
            if (!StillHere(b)) return;
            // Gold and medicine are paid together or not at all.
            if (Player().Gold() < kHealGold) {
                GameHelper::ShowHint(Common::StrFormat("金币不足{0}！", kHealGold));
            } else if (StoreCount(*b, kHealCharge) < 1) {
                GameHelper::ShowHint("药品不足!");
            } else if (Base::Expedition::HealAtBuilding(Player(), *b, *unit)) {
                GameHelper::ShowHint(unit->Name + "的HP完全回复了！");
                // Saved just when HealAtBuilding reports success; the redraw below follows in each
                // of the cases, including a refusal.
                Save();
            }
            redraw();
        }));
    });
    UIManager::Instance().Open<ChooseRolePanel>(std::move(args));
}

void BuildingInteract::AirDropHeal(const CellBuildingPtr& b) {
    ChooseRolePanel::Args args;
    args.roles = Player().GetNeedHealAdventurers();
    args.fillInfo = [](Engine::Text* text) {
        if (text) text->SetText(Common::StrFormat("剩余治疗点:{0}", Player().GetItemCountScoreWarehouse(kHealPoint)));
    };
    args.onClick = WhileAlive(alive_, [this, b](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn*) {
        if (!unit) return;
        const int32_t maxHp = unit->GetFixedMaxHP();
        const int32_t cur = Base::Formulas::GetCurHP(maxHp, unit->HPRate);
        // The smaller of the missing health and the points in store. With 150 of 200 HP and 80
        // points the amount is 50; with 30 points it is 30. It is fixed here so that the question
        // and the healing use the same number.
        const int32_t amount = std::min(maxHp - cur, Player().GetItemCountScoreWarehouse(kHealPoint));
        const std::string question = Common::StrFormat("对{0}{1}治疗{2}点HP\n", unit->Name, HpText(*unit), amount);
        GameHelper::ShowConfirmMessageBox(question, WhileAlive(alive_, [this, b, unit, amount] {
            if (!StillHere(b)) return;
            const int32_t before = Player().GetItemCountScoreWarehouse(kHealPoint);
            if (amount > 0) GameHelper::HealPointHealRole(unit->guid, amount);
            // The healing call's outcome is judged by the store: an unchanged count of points
            // means there is nothing to save.
            if (Player().GetItemCountScoreWarehouse(kHealPoint) != before) Save();
            redraw();
        }));
    });
    UIManager::Instance().Open<ChooseRolePanel>(std::move(args));
}

void BuildingInteract::Trade(const CellBuildingPtr& b) {
    Base::EShopType shop = Base::EShopType::Shop;
    // Trader is tested first, so a building with both events opens the ordinary shop and not the
    // smith. With neither event the player gets a hint and no panel opens.
    if (HasEvent(*b, EBuildingEvent::Trader)) {
        shop = Base::EShopType::Shop;
    } else if (HasEvent(*b, EBuildingEvent::Train)) {
        shop = Base::EShopType::Smith;
    } else {
        GameHelper::ShowHint("未知交易");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, shop, b->goodsLst);
}

void BuildingInteract::ForceLoot(const CellBuildingPtr& b) {
    auto reward = std::make_shared<Base::CommonReward>();
    // Keeps the draw within the stock: two goods give a count of two, and five give three.
    const int32_t count = std::min<int32_t>(kForceLootCount, static_cast<int32_t>(b->goodsLst.size()));
    for (int32_t i : Base::Utils::RandomTool::GetRandomIndexNoSync(static_cast<int32_t>(b->goodsLst.size()), count))
        if (const auto& goods = b->goodsLst[static_cast<std::size_t>(i)]) reward->AddGoods(*goods, 1);
    // Goods that were not drawn are lost too. The clearing must follow the loop, since the drawn
    // indexes refer to this list.
    b->ClearGoodsLst();
    Player().AdventurerSkillChange(kForceLootSkill, kForceLootSkillLevels);
    Player().AddReward(reward);
    Save();
    redraw();
}

void BuildingInteract::Bribe(const CellBuildingPtr& b) {
    // The gold is checked in the answer and not before the question, so a player who is short
    // still sees the price first.
    GameHelper::ShowConfirmMessageBox(Common::StrFormat("是否花费{0}金币收买？", kBribeGold), WhileAlive(alive_, [this, b] {
        if (!StillHere(b)) return;
        if (Player().Gold() < kBribeGold) {
            GameHelper::ShowMessageBox("金币不足！");
            return;
        }
        Player().GoldChange(-kBribeGold);
        // The building passes to the player's guild after the payment, and the redraw then chooses
        // the buttons by the new owner.
        b->Occupy(Base::GameConsts::PlayerGuild);
        Save();
        redraw();
    }));
}

void BuildingInteract::Attack(const CellBuildingPtr& b) {
    // The fight is left to whoever handles PreBattleStart; no state is saved or redrawn here. The
    // building is passed as a BattleBuildingPtr.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::PreBattleStart, Base::MsgParam::Of(Base::BattleBuildingPtr(b)));
}

void BuildingInteract::ReadMessage(const CellBuildingPtr& b) {
    if (b->messageLst.empty()) return;
    // Copied out because the erase below removes the element, while the id is still needed to look
    // up the message's events.
    const int32_t messageId = b->messageLst.front();
    UIManager::Instance().OpenPanel(UIPanelType::MessagePanel, messageId);
    // A message is used up as soon as it is opened, unlike a world event, which waits until an
    // option is taken. The events it adds to the building appear as buttons at the redraw below.
    b->messageLst.erase(b->messageLst.begin());
    if (const auto* row = Config::GetConfig<Config::MessageConfig>(messageId))
        for (int32_t worldEventId : row->eventLst) b->AddTriggerEvent(worldEventId);
    Save();
    redraw();
}

void BuildingInteract::GuildTask(const CellBuildingPtr& b) {
    // One closure serves both paths, run at once or as the answer to the question.
    auto take = [this, b] {
        // The token is counted again because the confirmation may come long after the button was
        // drawn.
        if (!StillHere(b) || StoreCount(*b, kGuildTaskToken) < 1) return;
        // The token pays for a task only when one was given: with every task under way nothing is.
        if (!Player().GenerateGuildTask(-1)) {
            GameHelper::ShowHint("没有可以刷新的任务!");
            return;
        }
        b->warehouse.CostItem(kGuildTaskToken, 1);
        GameHelper::ShowHint("已接取新任务!");
        Save();
        redraw();
    };
    // The lower bound of zero matters for the cast: a maximum of -1 would turn into a huge
    // unsigned number and the list would never count as full.
    if (Player().guildTaskLst.size() < static_cast<std::size_t>(std::max(0, Player().shipData->MaxGuildTaskCount())))
        take();
    else
        GameHelper::ShowConfirmMessageBox("已无法追踪更多的任务!是否刷新任务？", WhileAlive(alive_, take));
}

void BuildingInteract::NextStage(const CellBuildingPtr& b) {
    auto& player = Player();
    const int32_t next = Base::Expedition::GetNextStageId(player);
    // A next id of -1 means there is no further stage, and the code goes on to the win below.
    // Otherwise the player chooses between going on and retreating.
    if (next != -1) {
        GameHelper::ShowMultiConfirmMessageBox(
            "暂时安全了，继续前进或者现在就撤离", "前进", "撤退",
            WhileAlive(alive_, [this, b, next] {
                if (!StillHere(b)) return;
                // A stage that cannot be built is undone whole: the party stays at this building.
                if (!Base::Expedition::StartNextStage(next).empty()) {
                    GameHelper::ShowHint("关卡数据错误！");
                    return;
                }
                // The screen is left after the new stage has been built, and the save comes last
                // so that it records the party in that stage.
                if (builidngInfo) builidngInfo->TempLeave();
                Save();
            }),
            WhileAlive(alive_, [this] {
                if (builidngInfo) builidngInfo->TempLeave();
                // Retreat ends the run through the same GameOver message as the win, told apart by
                // its type.
                Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GameOver,
                                                         Base::MsgParam::Of(Base::EGameOverType::Retreat));
            }));
        return;
    }
    // The callback announces the win, while the returned flag tells whether something was marked
    // that belongs in the global data, which is saved separately from the run.
    const bool marked = Base::Expedition::WinLastStage([] {
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GameOver, Base::MsgParam::Of(Base::EGameOverType::Win));
    });
    if (marked) ClientCore::Instance().SaveGlobalData();
}

// ---------------- the ship's buttons ----------------

void BuildingInteract::SetupShip(InteractList& lst) {
    if (!cellBuilding || !HasEvent(*cellBuilding, EBuildingEvent::Ship)) return;
    const CellBuildingPtr b = cellBuilding;
    // A core's level is simply how many of its items lie in the ship building's store, which is
    // why an upgrade adds one item and no level is stored.
    const int32_t science = StoreCount(*b, kScienceCore);
    const int32_t magic = StoreCount(*b, kMagicCore);
    const int32_t parts = StoreCount(*b, kParts);
    lst.push_back(std::make_shared<TeamInteractData>("飞艇详情", [b] {
        if (!StillHere(b)) return;
        // Counted again at the press, since the values above date from when the button was drawn.
        const int32_t s = StoreCount(*b, kScienceCore);
        const int32_t m = StoreCount(*b, kMagicCore);
        GameHelper::ShowConfirmMessageBox(
            Common::StrFormat("【飞艇】\r\n科技核心Lv.{0}每次行军获得{1}点影响力。\r\n魔法核心Lv.{2}", s, s, m) +
            Common::StrFormat("每次行军刷新{0}位(最大10)征召兵", m));
    }));
    // Builds both upgrade buttons. The caption's placeholders are level, parts held and price, in
    // that order; just the core item is captured, so the press works from current values.
    auto upgrade = [this, b](const char* caption, int32_t coreItem, int32_t level, int32_t held) {
        const int32_t cost = Base::Formulas::CalcShipResItemCost(level);
        return std::make_shared<TeamInteractData>(Common::StrFormat(caption, level, held, cost), [this, b, coreItem] {
            if (!StillHere(b)) return;
            // The price follows the level at the moment of the press, which may differ from the
            // one in the caption.
            const int32_t price = Base::Formulas::CalcShipResItemCost(StoreCount(*b, coreItem));
            // Payment comes first, and a refusal ends the action before the core is added.
            if (!b->warehouse.CostItem(kParts, price)) {
                GameHelper::ShowHint(ItemName(kParts) + "不足!");
                return;
            }
            b->warehouse.AddItem(Base::ItemData(coreItem, 1));
            Save();
            redraw();
        });
    };
    lst.push_back(upgrade("影响力Lv.{0}({1}/{2})", kScienceCore, science, parts));
    lst.push_back(upgrade("征召Lv.{0}({1}/{2})", kMagicCore, magic, parts));
    // A plain listing of the player's CityItem stacks; the confirm box is given no callback and
    // serves to show the text.
    lst.push_back(std::make_shared<TeamInteractData>("简易仓库", [b] {
        if (!StillHere(b)) return;
        std::string text = "【物品列表】\r\n";
        for (const auto& stack : Player().warehouse->GetItemLst(Base::ItemType::CityItem))
            if (stack) text += Common::StrFormat("{0}x{1} ", ItemName(stack->ID()), stack->count);
        GameHelper::ShowConfirmMessageBox(text);
    }));
}

// ---------------- world events and event items ----------------

// The event and the item are used up when an option is taken in the world-event screen, so
// closing it leaves them waiting here.
void BuildingInteract::SetupTriggerEventLst(InteractList& lst) {
    if (!cellBuilding) return;
    const CellBuildingPtr b = cellBuilding;
    // Wrapped apart from the rest of the closures: if this screen is gone when an option is taken,
    // the event must still be removed, and just the redraw depends on the screen.
    auto redrawn = WhileAlive(alive_, [this] { redraw(); });
    for (int32_t worldEventId : b->triggerEventLst)
        lst.push_back(std::make_shared<TeamInteractData>(WorldEventName(worldEventId), [b, worldEventId, redrawn] {
            if (!StillHere(b)) return;
            std::function<void()> consume = [b, worldEventId, redrawn]() mutable {
                b->RemoveTriggerEvent(worldEventId);
                redrawn();
            };
            UIManager::Instance().OpenPanel(UIPanelType::TriggerEventPanel, worldEventId, consume);
        }));
}

void BuildingInteract::SetupItemEventLst(InteractList& lst) {
    if (!cellBuilding) return;
    const CellBuildingPtr b = cellBuilding;
    for (const auto& stack : b->warehouse.GetWorldEventItemLst()) {
        if (!stack) continue;
        const auto* row = Config::ItemConfigManager::GetConfig(stack->ID());
        // Items without a config row or with world event 0 have no event to open and get no
        // button.
        if (!row || row->worldEventId == 0) continue;
        const int32_t worldEventId = row->worldEventId;
        // The id is copied instead of the stack, which may change or vanish before the button is
        // pressed.
        const int32_t itemId = stack->ID();
        auto redrawn = WhileAlive(alive_, [this] { redraw(); });
        lst.push_back(std::make_shared<TeamInteractData>(WorldEventName(worldEventId), [b, worldEventId, itemId, redrawn] {
            if (!StillHere(b)) return;
            std::function<void()> consume = [b, itemId, redrawn]() mutable {
                // Takes a single item, so a stack of three has one button but can be used three
                // times.
                b->warehouse.RemoveItem(itemId, 1);
                redrawn();
            };
            UIManager::Instance().OpenPanel(UIPanelType::TriggerEventPanel, worldEventId, consume);
        }));
    }
}

// ---------------- the room ----------------

void BuildingInteract::SetupSimpleBuilding(InteractList& lst) {
    if (!cellBuilding) return;
    const CellBuildingPtr b = cellBuilding;
    // The reference is for this setup alone; the closures capture the building and read the room
    // again when pressed.
    auto& room = b->RoomData;
    // Terrain None means the building has no room, so neither building nor demolishing is offered.
    if (room.TerrainType == Base::ETerrainType::None) return;
    if (room.IsEmpty()) {
        lst.push_back(std::make_shared<TeamInteractData>("建造", [b] {
            // The pointer given to the panel addresses RoomData but shares ownership of the
            // building, so the room stays valid for as long as the panel holds it.
            if (StillHere(b))
                UIManager::Instance().OpenPanel(UIPanelType::SimpleBuildingSelectPanel,
                                                std::shared_ptr<Base::FuncRoomData>(b, &b->RoomData));
        }));
        // An empty site has nothing to repair, demolish or use, so the checks below are skipped.
        return;
    }
    const auto* cfg = room.GetRoomConfig();
    if (!cfg) return;
    if (room.RoomState == Base::EFuncRoomState::Ruins)
        lst.push_back(std::make_shared<TeamInteractData>("维修", [this, b] {
            if (!StillHere(b)) return;
            const auto* row = b->RoomData.GetRoomConfig();
            // Half the building cost, rounded down: a cost of 25 asks for 12 parts. The value is
            // captured below, so the player pays what the question named.
            const int32_t repair = row ? row->cost / 2 : 0;
            GameHelper::ShowConfirmMessageBox(Common::StrFormat("是否花费零件x{0}进行维修?", repair), WhileAlive(alive_, [this, b, repair] {
                if (!StillHere(b)) return;
                auto& player = Player();
                // The engineering point and the parts are paid together or not at all.
                if (!player.HasEnginePoint(1)) {
                    GameHelper::ShowHint("工程点不足！");
                } else if (!PartsStore() || !PartsStore()->CostItem(kParts, repair)) {
                    GameHelper::ShowHint("零件不足!");
                } else {
                    // The engine point was merely tested above and is spent here, once the parts
                    // have been taken, so a shortage of parts costs no point.
                    player.CostEnginePoint(1);
                    b->RoomData.Repair();
                    Save();
                }
                redraw();
            }));
        }));
    // Independent of the room's state, so ruins can be demolished as well as repaired unless the
    // config forbids it.
    if (!cfg->disableRecycle)
        lst.push_back(std::make_shared<TeamInteractData>("拆除", [this, b] {
            if (!StillHere(b)) return;
            const int32_t refund = b->RoomData.GetRecyclePoint();
            GameHelper::ShowConfirmMessageBox(Common::StrFormat("是否拆除获得零件x{0}?", refund), WhileAlive(alive_, [this, b] {
                // The emptiness check keeps a second confirmation from charging another point for
                // a room that is already gone.
                if (!StillHere(b) || b->RoomData.IsEmpty()) return;
                auto& player = Player();
                if (!player.CostEnginePoint(1)) {
                    GameHelper::ShowHint("工程点不足！");
                    return;
                }
                // Worked out again and read before Recycle changes the room; the earlier figure
                // served the question. A refund of zero adds no item.
                const int32_t points = b->RoomData.GetRecyclePoint();
                b->RoomData.Recycle();
                if (points > 0) player.AddOneItem({kParts, points});
                Save();
                redraw();
            }));
        }));
    // Ruins offer none of the room's functions until they are repaired.
    if (room.RoomState == Base::EFuncRoomState::Normal) SetupRoomEvent(lst);
}

void BuildingInteract::SetupRoomEvent(InteractList& lst) {
    if (!cellBuilding) return;
    const CellBuildingPtr b = cellBuilding;
    const auto& room = b->RoomData;
    const auto* cfg = room.GetRoomConfig();
    if (!cfg) return;
    // Resting and changing roles share one flag, so using either takes both buttons away. The
    // search below does not depend on it.
    if (!room.interactFlag) {
        if (cfg->HasTag("Func.Healing"))
            lst.push_back(std::make_shared<TeamInteractData>("休息", [this, b] {
                if (StillHere(b)) CampRelax();
            }));
        if (cfg->HasTag("Func.ChangeRole"))
            lst.push_back(std::make_shared<TeamInteractData>("调遣", [this, b] {
                if (StillHere(b)) ChangeRoleFunc();
            }));
    }
    if (!room.rewardLst.empty())
        lst.push_back(std::make_shared<TeamInteractData>("搜查", [this, b] {
            if (StillHere(b)) GetRoomReward();
        }));
}

void BuildingInteract::CampRelax() {
    // Repeats the flag check made when the button was drawn, so a second press cannot grant the
    // rest again.
    if (!cellBuilding || cellBuilding->RoomData.interactFlag) return;
    const CellBuildingPtr b = cellBuilding;
    Player().AllTeamModify(kRestModify, Base::EModifyLifeType::Immediately);
    // Set before the save, so that loading the game does not bring the rest back.
    b->RoomData.SetInteract(true);
    Save();
    redraw();
}

void BuildingInteract::GetRoomReward() {
    if (!cellBuilding) return;
    const CellBuildingPtr b = cellBuilding;
    auto reward = std::make_shared<Base::CommonReward>();
    // The room's rewards are collected first, and the room's own GetRoomReward is called after the
    // list has been read.
    for (const auto& single : b->RoomData.rewardLst)
        if (single) reward->AddSingleReward(*single);
    Player().AddReward(reward);
    b->RoomData.GetRoomReward();
    Save();
    redraw();
}

void BuildingInteract::ChangeRoleFunc() {
    if (!cellBuilding) return;
    const CellBuildingPtr b = cellBuilding;
    std::vector<Base::RoleDataPtr> hired;
    // Just members marked as hired can be exchanged; without one the player gets a hint and no
    // panel opens.
    for (const auto& entry : Player().embattleConfigs)
        if (entry && entry->role && entry->role->isHire) hired.push_back(entry->role);
    if (hired.empty()) {
        GameHelper::ShowHint("没有可调换的角色!");
        return;
    }
    // The exchange takes two choices, first the newcomer from the free city roles and then the
    // member to replace. Stopping before the last one changes nothing, as the swap and the flag
    // are both left to the final callback.
    SelectMultiRolePanel::Args pickNew;
    pickNew.roles = Player().GetFreeCityRoleLst(false);
    pickNew.limit = 1;
    pickNew.action = WhileAlive(alive_, [this, b, hired](const std::vector<std::shared_ptr<Base::Adventurer>>& chosenNew) {
        if (chosenNew.empty() || !chosenNew.front()) return;
        const auto newRole = chosenNew.front();
        GameHelper::ShowMessageBox("选择要替换的角色", WhileAlive(alive_, [this, b, hired, newRole] {
            SelectMultiRolePanel::Args pickOld;
            pickOld.roles = hired;
            pickOld.limit = 1;
            pickOld.action = WhileAlive(alive_, [this, b, newRole](const std::vector<std::shared_ptr<Base::Adventurer>>& chosenOld) {
                if (chosenOld.empty() || !chosenOld.front() || !StillHere(b) || b->RoomData.interactFlag) return;
                auto& player = Player();
                // Both roles are checked again: a role that left meanwhile is not swapped.
                if (!player.IsMemberEmbattle(chosenOld.front()->guid) || !player.GetCityRole(newRole->guid)) return;
                // The old member leaves before the new one joins, so the team does not grow by one
                // in between.
                player.RemoveMember(chosenOld.front()->guid, false);
                player.SetRoleEnterMission(*newRole);
                player.MemberJoin(newRole, false);
                // The swap uses up the room's single interaction, and with it the rest.
                b->RoomData.SetInteract(true);
                Save();
                redraw();
            });
            UIManager::Instance().Open<SelectMultiRolePanel>(std::move(pickOld));
        }));
    });
    UIManager::Instance().Open<SelectMultiRolePanel>(std::move(pickNew));
}

// Makes the class and its two fields known to the engine by name. The strings are separate from
// the identifiers, so renaming a member in code does not rename its field; the button list itself
// is built at run time and is not registered.
VARNOK_CLASSES(BuildingInteract) {
    Engine::Registry::Register<BuildingInteract>("BuildingInteract")
        .Field("descText", &BuildingInteract::descText)
        .Field("btnRoot", &BuildingInteract::btnRoot);
}

}  // namespace Varnok::Client
