/*
 * Draws one technology row and handles its upgrade button. DrawToDo takes the level from the
 * player's own technology, counting a missing player or technology as level 0, and from it picks
 * the description, the price and one of three states. OnClickUpgrade works on the row's stored
 * data and saves after a paid upgrade; it does not redraw the row itself.
 */
#include "client/screens/home/RoomConfigItem.h"

#include "client/ClientCore.h"
#include "client/ScreenRegistry.h"
#include "client/GameHelper.h"
#include "client/Widgets.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/ResBars.h"
#include "client/texts/GameHelperTexts.h"
#include "config/RoomConfig.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {

namespace {

// Builds the "current->next" text. DrawToDo calls it only below the maximum level, because it
// reads the next level's config.
std::string UpgradeDesc(const Config::RoomConfig& row, const Base::TechnologyPtr& tech) {
    const auto& next = Base::Utils::GetTechnologyNextLevelConfig(row.ID);
    if (row.type == Base::ETechnologyType::CityAttr) {
        const auto& cur = tech ? tech->GetConfig().GetCurLevel(tech->level) : row.GetCurLevel(0);
        std::vector<Common::FormatArg> changes;
        for (std::size_t i = 0; i < cur.cityValueChangeLst.size(); ++i) {
            // The next level's city values replace the current ones, so 10 and 15 read "10->15";
            // an index the next level lacks reads 0.
            const int32_t after = i < next.cityValueChangeLst.size() ? next.cityValueChangeLst[i] : 0;
            changes.push_back(Common::MakeFormatArg(Common::StrFormat("{0}->{1}", cur.cityValueChangeLst[i], after)));
        }
        return Common::FormatArgs(row.Desc, changes);
    }
    const float cur = tech ? tech->GetSelfAttrValue() : row.GetCurLevel(0).GetAttrValue(row.type);
    // Here the next level's value is added to the current one: 10 with a next value of 5 reads
    // "10->15".
    const float after = cur + next.GetAttrValue(row.type);
    return Common::StrFormat(row.Desc, Common::StrFormat("{0}->{1}", cur, after));
}

}  // namespace

void RoomConfigItem::DrawToDo(const Config::RoomConfig* const& row) {
    if (!row) return;
    const auto& player = Base::MainGame::playerData;
    nameText->SetText(row->Name);
    const auto tech = player ? player->shipData->GetTechnology(row->ID) : nullptr;
    const int32_t level = tech ? tech->level : 0;
    const bool atMax = level >= row->GetMaxLevel();
    descText->SetText(atMax ? GameHelper::GetTechnologyDesc(row->ID) : UpgradeDesc(*row, tech));
    if (!atMax) costRoot->Init(Base::Utils::GetTechnologyNextLevelConfig(row->ID).levelUpData.items);
    if (needTimeText) needTimeText->gameObject()->SetActive(false);
    // A running upgrade wins over the other two states. The countdown is fetched only after
    // IsTechUpgrading confirms it, since its pointer is used unchecked.
    if (player && player->IsTechUpgrading(row->ID)) {
        counterDownItem->Init(player->GetTechCountDown(row->ID)->endTime);
        stateSelect->SetSelectIdx(Upgrading);
    } else {
        stateSelect->SetSelectIdx(atMax ? AtMaximum : Upgradable);
    }
}

void RoomConfigItem::OnClickUpgrade() {
    if (!data) return;
    // Tested before UpgradeTechnology, so nothing is paid while the server time is not
    // synchronised.
    if (!Base::TimeManager::Instance().syncServerTimer) {
        GameHelper::ShowHint("未同步时间!");
        return;
    }
    const auto& player = Base::MainGame::playerData;
    if (!player || !player->UpgradeTechnology(data->ID)) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    // The price is gone from the store: keep the paid level even if the game stops now.
    ClientCore::Instance().SavePlayerData();
}

// Of these fields needTimeText alone is not Required, which is why DrawToDo tests that pointer and
// uses the others directly.
VARNOK_CLASSES(RoomConfigItem) {
    Engine::Registry::Register<RoomConfigItem>("RoomConfigItem", "BaseUIItem")
        .Field("nameText", &RoomConfigItem::nameText).Required()
        .Field("descText", &RoomConfigItem::descText).Required()
        .Field("stateSelect", &RoomConfigItem::stateSelect).Required()
        .Field("costRoot", &RoomConfigItem::costRoot).Required()
        .Field("needTimeText", &RoomConfigItem::needTimeText)
        .Field("counterDownItem", &RoomConfigItem::counterDownItem).Required()
        .Bind("OnClickUpgrade", &RoomConfigItem::OnClickUpgrade);
}

}  // namespace Varnok::Client
