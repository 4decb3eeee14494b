/*
 * Lets the player mark spare equipment and recycle the marked pieces together, with a running
 * total of the yield. Refresh builds one record per piece, holding the piece and its mark; the
 * rows and the panel share these records, so a click on a row is seen by both the total and the
 * recycle step. A CityEquipChanged event rebuilds the records, which clears all marks. Awake has
 * to create the list before Refresh can fill it.
 */
#include "client/screens/home/RecycleEquipRecipePanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/home/SmithyShared.h"
#include "config/EquipConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void RecycleItem::DrawToDo(const RecycleDataPtr& datum) {
    if (!datum) return;
    equip->DrawToDo(datum->equip);
    selectedObj->SetActive(datum->isSelected);
}

void RecycleEquipRecipePanel::Awake() { recipeLst_ = UIList<RecycleDataPtr, RecycleItem>::Create(recipeLstRoot, false); }

void RecycleEquipRecipePanel::AddListeners() {
    AddListener(Base::EEvent::CityEquipChanged, [this](const Base::MsgParam&) { Refresh(); });
}

void RecycleEquipRecipePanel::Refresh() {
    datas_.clear();
    // Null entries are left out here, so CalcExp and ClickRecycle can use each record's piece
    // without a check.
    if (const auto& player = Base::MainGame::playerData)
        for (const auto& piece : player->cityEquipLst)
            if (piece) datas_.push_back(std::make_shared<RecycleData>(RecycleData{piece, false}));
    if (recipeLst_)
        recipeLst_->Init(datas_, nullptr, [this](const RecycleDataPtr& datum, RecycleItem* item) {
            // The click flips the mark in the shared record, then redraws that one row and the
            // total. A full Refresh here would lose the marks, since it makes new records.
            datum->isSelected = !datum->isSelected;
            item->DrawToDo(datum);
            resBarRoot->RefreshItemLst(CalcExp());
        });
    // New records start unmarked, so this resets the shown yield to nothing.
    resBarRoot->RefreshItemLst(CalcExp());
}

// Adds up what the marked pieces give, one entry per item id in the order first met. Two pieces
// giving 2 and 3 of the same item make one entry of 5; a piece giving another item adds a second
// entry. With nothing marked the result is empty.
std::vector<Config::ItemKVP> RecycleEquipRecipePanel::CalcExp() const {
    std::vector<Config::ItemKVP> yield;
    for (const auto& datum : datas_) {
        if (!datum->isSelected) continue;
        const Config::ItemKVP gained = GameHelper::RecycleEquipItem(*datum->equip);
        auto same = std::find_if(yield.begin(), yield.end(), [&](const Config::ItemKVP& k) { return k.itemId == gained.itemId; });
        if (same == yield.end())
            yield.push_back(gained);
        else
            same->count += gained.count;
    }
    return yield;
}

void RecycleEquipRecipePanel::ClickRecycle() {
    auto& player = Base::MainGame::playerData;
    if (!player) return;
    // The marked pieces are gathered into a separate list first, so the call does not depend on
    // datas_, which a Refresh on CityEquipChanged clears.
    Base::EquipList chosen;
    for (const auto& datum : datas_)
        if (datum->isSelected) chosen.push_back(datum->equip);
    // With nothing marked there is no recycling and no save.
    if (chosen.empty()) return;
    player->RecycleCityEquip(chosen);
    ClientCore::Instance().SavePlayerData();
}

// A new game's spare list with a piece of every craftable and toolsman kind.
static PanelArgs RecyclePreview() {
    // Samples are added only to an empty spare list, so a player who has spare pieces keeps the
    // list unchanged.
    if (auto& player = Base::MainGame::playerData; player && player->cityEquipLst.empty()) {
        Smithy::SampleDraws keep;
        for (auto kind : {Base::EModifyType::EquipTemp, Base::EModifyType::ToolsmanModify})
            for (const auto* row : Config::EquipConfigManager::GetModifyByType(kind, -1))
                player->AddCityEquipment(Base::Utils::GenerateEquip(row->ID, 1, 0));
    }
    return PanelArgs{};
}

VARNOK_CLASSES(RecycleEquipRecipePanel) {
    Engine::Registry::Register<RecycleItem>("RecycleItem", "BaseUIItem")
        .Field("equip", &RecycleItem::equip).Required()
        .Field("selectedObj", &RecycleItem::selectedObj).Required();
}

VARNOK_SCREEN(RecycleEquipRecipePanel) {
    screen.Field("rewardCountTxt", &RecycleEquipRecipePanel::rewardCountTxt).Required()
        .Field("resBarRoot", &RecycleEquipRecipePanel::resBarRoot).Required()
        .Field("recipeLstRoot", &RecycleEquipRecipePanel::recipeLstRoot).Required()
        .Bind("ClickRecycle", &RecycleEquipRecipePanel::ClickRecycle)
        .Preview(RecyclePreview);
}

}  // namespace Varnok::Client
