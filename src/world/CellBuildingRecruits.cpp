// A building's shops and recruits: the row's own goods, the smith and the common shop, and the
// recruits of the hire, extra-hire, special-hire, other-player and test services.
#include <stdexcept>

#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/ItemData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/RewardDrop.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Base {

namespace {

using ProfessionLst = std::vector<const Config::ProfessionConfig*>;

const Config::ProfessionConfig& ProfessionRow(int32_t professionId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!row) throw std::invalid_argument("recruit of profession " + std::to_string(professionId) + ": no row");
    return *row;
}

// A shop's goods of a drawn bundle: each stack an item in the shop's currency, each piece of
// equipment, each strategy card with stock 1 (members are no shop goods).
void AppendGoods(std::vector<GoodsPtr>& list, const CommonReward& bundle, EPriceType itemPriceType) {
    for (const auto& stack : bundle.items) list.push_back(std::make_shared<GoodsData>(ItemData(stack), itemPriceType));
    for (const auto& equip : bundle.equipDatas) list.push_back(std::make_shared<GoodsData>(equip));
    for (int32_t cardId : bundle.strategyLst) {
        const auto* card = Config::GetConfig<Config::CardConfig>(cardId);
        if (!card) throw std::invalid_argument("goods of card " + std::to_string(cardId) + ": no card row");
        list.push_back(std::make_shared<GoodsData>(*card, 1));
    }
}

}  // namespace

void CellBuilding::AddRecruit(const Config::ProfessionConfig& profession) {
    AddNonBattleRole(*Utils::GetAdventurer(profession, 1, 1, true));
}

void CellBuilding::RefreshConfigGoodsLst() {
    const auto& row = Row();
    if (row.goodRewardId == 0 && row.extraGoodItemLst.empty()) return;
    if (row.goodRewardId != 0) {
        auto bundle = Utils::GetMergedRewardDrop(row.goodRewardId, row.goodCount);
        AppendGoods(goodsLst, *bundle, row.goodPriceType);
    } else {
        // A row without a goods pool sells its listed items, in the row's currency.
        for (const auto& stack : row.extraGoodItemLst)
            goodsLst.push_back(std::make_shared<GoodsData>(ItemData(stack), row.goodPriceType));
    }
    warehouse.SaveItems();
}

void CellBuilding::RefreshGoodsLst(EShopType shopType) {
    goodsLst.clear();
    if (shopType == EShopType::Smith) {
        const auto rows = Config::EquipConfigManager::GetEquipGoods(0, 2);
        for (int i = 0; i < 3 && !rows.empty(); ++i) {
            const auto* equip = Utils::RandomTool::GetRandomListItemNoSync(rows);
            goodsLst.push_back(std::make_shared<GoodsData>(Utils::GenerateEquip(equip->ID, 1, -1)));
        }
    } else if (shopType == EShopType::Shop) {
        auto bundle = Utils::GetMergedRewardDrop(GameConsts::RewardPool_CommonShop, 6);
        AppendGoods(goodsLst, *bundle, EPriceType::Gold);
    }
    warehouse.SaveItems();
}

void CellBuilding::ClearGoodsLst() {
    goodsLst.clear();
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange, MsgParam());
}

void CellBuilding::RefreshHire() {
    nonBattleRoles.clear();
    const ProfessionLst camp = Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst();
    for (const auto* profession : Utils::RandomTool::GetRandomListItemListNoSync(camp, 4)) AddRecruit(*profession);
    ProfessionLst middle, advanced;
    for (const auto* profession : camp) {
        if (profession->Rank == 1) middle.push_back(profession);
        else if (profession->Rank >= 2) advanced.push_back(profession);
    }
    // The source of the next four: the whole list, the advanced or the middle ones. A source
    // without professions is not offered (the draw would have nothing to pick from).
    const std::vector<const ProfessionLst*> sources = {&camp, &advanced, &middle};
    const std::vector<float> weights = {1.0f, 0.1f, 0.5f};
    std::vector<int32_t> ids;
    std::vector<float> rates;
    for (int32_t i = 0; i < 3; ++i)
        if (!sources[static_cast<std::size_t>(i)]->empty()) {
            ids.push_back(i);
            rates.push_back(weights[static_cast<std::size_t>(i)]);
        }
    if (!ids.empty()) {
        const int32_t pick = Utils::RandomTool::GetRoundTableRandomNoSync(ids, rates);
        const ProfessionLst& source = *sources[static_cast<std::size_t>(pick < 0 ? 0 : pick)];
        for (int i = 0; i < 4; ++i) AddRecruit(*Utils::RandomTool::GetRandomListItemNoSync(source));
    }
    warehouse.SaveItems();
}

void CellBuilding::RefreshHireEx() {
    nonBattleRoles.clear();
    std::vector<int32_t> candidates = WorldPlayerServices().UnlockedExProfessionLst();
    for (const auto* profession : Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst())
        candidates.push_back(profession->ID);
    if (!candidates.empty())
        for (int i = 0; i < 4; ++i) AddRecruit(ProfessionRow(Utils::RandomTool::GetRandomListItemNoSync(candidates)));
    warehouse.SaveItems();
}

void CellBuilding::RefreshHireSP() {
    const auto& row = Row();
    if (row.memberRewardId == 0) return;
    CommonReward bundle;
    for (int32_t i = 0; i < row.memberCount; ++i)
        if (auto drop = Utils::GetRewardDrop(row.memberRewardId, level - 1)) bundle.Merge(*drop);
    for (const auto& member : bundle.members) AddNonBattleRole(member);
    warehouse.SaveItems();
}

void CellBuilding::RefreshOtherPlayer() {
    nonBattleRoles.clear();
    for (const auto& knight : WorldManager::Instance().GetRandomKnight()) {
        // Heroes of other players come from a download: one naming a profession this game does
        // not have is left out rather than failing the building.
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(knight.professionId);
        if (!row) {
            DebugInfo::Error("other player's hero of unknown profession " + std::to_string(knight.professionId));
            continue;
        }
        auto unit = Utils::GetAdventurer(*row, 1, 1, true);
        unit->Kind = knight.portrait;
        unit->SetName(knight.name);
        unit->ToolsmanLife = 1;
        AddNonBattleRole(*unit);
    }
    warehouse.SaveItems();
}

void CellBuilding::RefreshTestAll() {
    nonBattleRoles.clear();
    for (const auto* profession : Config::ProfessionConfigManager::Instance().GetBookProfessionConfigLst()) {
        auto unit = Utils::GetAdventurer(*profession, 12, 3, true);
        unit->SetLevelData(12, Utils::GetAbility(level, 1));
        AddNonBattleRole(*unit);
    }
    warehouse.SaveItems();
}

}  // namespace Varnok::Base
