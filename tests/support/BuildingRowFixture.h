// A client test of the button row of the building the party stands at, over a stage run of a new
// game's first area: the row made from its template, a blank building of the stage made current
// and shown, the row's buttons pressed through its own list items, its hints, boxes and screens read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/Popups.h"
#include "client/UIManager.h"
#include "client/UIPanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "config/StageConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/engine/Ui.h"
#include "player/GoodsData.h"
#include "support/ClientFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"

namespace Varnok::Testing {

using Captions = std::vector<std::string>;

constexpr int32_t kAllied = 10;
constexpr int32_t kEnemy = 11;

// The view hosting the row, as far as the row asks it.
struct HostSpy : Client::BuildingInteractHost {
    int tempLeaves = 0;
    int leaves = 0;
    void TempLeave() override { ++tempLeaves; }
    void LeaveCurBuilding() override { ++leaves; }
};

// Every event raised on the bus with that id, its first value kept.
struct Raised {
    Base::EEvent id;
    std::vector<Base::MsgParam> values;
    explicit Raised(Base::EEvent e) : id(e) {
        Base::MsgManager::Instance().AddListener(this, id, [this](const Base::MsgParam& p) { values.push_back(p); }, -1,
                                                 false);
    }
    ~Raised() { Base::MsgManager::Instance().RemoveListener(this, id); }
};

class BuildingRowTest : public ExpeditionRunTest {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFirstArea());
        saver = std::make_shared<SaveCountingPlayer>();
        Client::RegisterClientPlayerServices(saver);
        auto* obj = driver.engine().Instantiate("Prefab/UIElements/Expedition/BuildingInteract", ui().canvasRoot);
        row = obj->GetComponent<Client::BuildingInteract>();
        ASSERT_NE(row, nullptr);
        driver.Frames(1);
    }

    // A building of the stage with nothing on it: no events, reward, goods, roles, messages,
    // world events, refresh events, store or plot. It becomes the party's current building.
    Base::CellBuildingPtr Blank(int32_t owner) {
        Base::CellBuildingPtr b;
        for (const auto& candidate : World()->buildingData.buildings)
            if (candidate && candidate->id != World()->GetStageConfig()->bossBuilding) b = candidate;
        if (!b) return nullptr;
        b->ClearConfig();
        b->normalReward = std::make_shared<Base::CommonReward>();
        b->nonBattleRoles.clear();
        b->ClearGoodsLst();
        b->events.clear();
        b->triggerEventLst.clear();
        b->messageLst.clear();
        b->refreshEventLst.clear();
        b->warehouse.Clear();
        b->RoomData = Base::FuncRoomData();
        b->owner = owner;
        World()->ChangeCurBuilding(b);
        return b;
    }
    void AddSoldier(const Base::CellBuildingPtr& b) {
        auto unit = Base::Utils::GetSpecialRole(2000, 1, 1, false);
        b->AddRole(*unit, 0);
    }
    void AddGoods(const Base::CellBuildingPtr& b, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            auto goods = std::make_shared<Base::GoodsData>();
            goods->itemId = 43;
            goods->stock = 1 + i;
            goods->price = 10;
            b->AddGoodsData(goods);
        }
    }
    void Show(const Base::CellBuildingPtr& b) { row->Init(b, &host); }
    Captions Shown() const {
        Captions out;
        for (const auto& data : row->ShownButtons()) out.push_back(data->text);
        return out;
    }
    // Presses the shown button with that caption through the row's own list item.
    bool Press(const std::string& caption) {
        for (auto* item : row->btnLst->GetShowItems())
            if (item->data && item->data->text == caption && item->btnName && item->btnName->text() == caption) {
                item->ClickItem();
                driver.Frames(1);
                return true;
            }
        return false;
    }
    // The hints on the screen, oldest first; Settle lets them go.
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* hint : driver.engine().FindObjectsOfType<Client::UIHint>())
            if (hint->showText) out.push_back(hint->showText->text());
        return out;
    }
    std::string LastHint() {
        auto hints = Hints();
        return hints.empty() ? std::string() : hints.back();
    }
    std::string BoxText() {
        auto* box = Box();
        return box && box->content ? box->content->text() : std::string();
    }
    void Confirm() {
        ASSERT_NE(Box(), nullptr);
        ASSERT_TRUE(driver.Click("Confirm1Btn")) << driver.Dump();
        driver.Frames(2);
    }
    Client::UIPanel* Opened(Client::UIPanelType type) {
        return ui().IsPanelOpening(type) ? ui().GetCachedPanel<Client::UIPanel>(type) : nullptr;
    }
    int Saves() const { return saver->saves; }

    Client::BuildingInteract* row = nullptr;
    HostSpy host;
};

}  // namespace Varnok::Testing
