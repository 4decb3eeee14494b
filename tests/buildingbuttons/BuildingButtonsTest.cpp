// The button row of the building the party stands at, over a stage run of a new game: which buttons
// each kind of building offers and in what order, what each button does and when it refuses, the
// ship's upgrades, the room's repair and demolition, and that no button acts on a building the
// party has left.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/Popups.h"
#include "client/UIManager.h"
#include "client/UIPanel.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "config/Formulas.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerEnums.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldData.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;
using Base::EBuildingEvent;
using Captions = std::vector<std::string>;

constexpr int32_t kAllied = 10;
constexpr int32_t kEnemy = 11;

// The view hosting the row, as far as the row asks it.
struct HostSpy : BuildingInteractHost {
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

class BuildingButtons : public ClientTest {
protected:
    BuildingButtons() {
        Base::CurrentPlayerSlot().reset();
        RegisterClientServices();
    }
    ~BuildingButtons() override {
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
    }

public:
    void SetUp() override {
        Boot();
        Base::RegisterPlayerServices();
        ClientPlayerServices().ResetGame();
        std::vector<std::string> soldiers;
        for (const auto& role : player().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
        ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
        ASSERT_TRUE(World());
        saver = std::make_shared<SaveCounter>();
        RegisterClientPlayerServices(saver);
        auto* obj = driver.engine().Instantiate("Prefab/UIElements/Expedition/BuildingInteract", ui().canvasRoot);
        row = obj->GetComponent<BuildingInteract>();
        ASSERT_NE(row, nullptr);
        driver.Frames(1);
    }

    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    std::shared_ptr<Base::StageWorld> World() { return Base::WorldPlayerServices().CurWorld(); }

    // A building of the stage with nothing on it: no events, reward, goods, roles, messages,
    // world events, refresh events, store or plot. It becomes the party's current building.
    CellBuildingPtr Blank(int32_t owner) {
        CellBuildingPtr b;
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
    void AddSoldier(const CellBuildingPtr& b) {
        auto unit = Base::Utils::GetSpecialRole(2000, 1, 1, false);
        b->AddRole(*unit, 0);
    }
    void AddGoods(const CellBuildingPtr& b, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            auto goods = std::make_shared<Base::GoodsData>();
            goods->itemId = 43;
            goods->stock = 1 + i;
            goods->price = 10;
            b->AddGoodsData(goods);
        }
    }
    void Show(const CellBuildingPtr& b) { row->Init(b, &host); }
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
        for (auto* hint : driver.engine().FindObjectsOfType<UIHint>())
            if (hint->showText) out.push_back(hint->showText->text());
        return out;
    }
    std::string LastHint() {
        auto hints = Hints();
        return hints.empty() ? std::string() : hints.back();
    }
    UIConfirmMessageBox* Box() {
        auto boxes = driver.engine().FindObjectsOfType<UIConfirmMessageBox>();
        return boxes.empty() ? nullptr : boxes.back();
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
    UIPanel* Opened(UIPanelType type) {
        return ui().IsPanelOpening(type) ? ui().GetCachedPanel<UIPanel>(type) : nullptr;
    }
    int Saves() const { return saver->saves; }

    BuildingInteract* row = nullptr;
    HostSpy host;
    std::shared_ptr<SaveCounter> saver;
};

// ---------------- which buttons, in which order ----------------

TEST_F(BuildingButtons, EachKindOfBuildingOffersItsButtonsInTheFixedOrder) {
    struct Case {
        const char* what;
        int32_t owner;
        std::function<void(BuildingButtons&, const CellBuildingPtr&)> make;
        Captions expected;
    };
    auto event = [](EBuildingEvent e) { return [e](BuildingButtons&, const CellBuildingPtr& b) { b->AddBuildingEvent(e); }; };
    const Case cases[] = {
        {"an allied building with nothing", kAllied, nullptr, {"离开"}},
        {"a smith adds nothing", kAllied, event(EBuildingEvent::Blacksmith), {"离开"}},
        {"an enemy camp", kEnemy, [](BuildingButtons& t, const CellBuildingPtr& b) { t.AddSoldier(b); }, {"讨伐"}},
        {"a neutral camp without goods is not attacked", 0,
         [](BuildingButtons& t, const CellBuildingPtr& b) { t.AddSoldier(b); }, {"离开"}},
        {"a neutral guarded trader", 0,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             t.AddSoldier(b);
             b->AddBuildingEvent(EBuildingEvent::Trader);
             t.AddGoods(b, 2);
         },
         {"讨伐", "交易"}},
        {"an allied unguarded trader", kAllied,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::Trader);
             t.AddGoods(b, 2);
         },
         {"掠夺", "交易"}},
        {"a reward, recruits, medicine and a message", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->normalReward = std::make_shared<Base::CommonReward>();
             b->normalReward->AddItem(1, 5);
             b->AddBuildingEvent(EBuildingEvent::Hire);
             b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
             b->warehouse.AddItem(Base::ItemData(2, 1));
             b->AddMessage(1);
         },
         {"搜刮", "招募", "治疗", "[修女的留言]"}},
        {"a neutral reward is looted, an enemy's is not", 0,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->normalReward = std::make_shared<Base::CommonReward>();
             b->normalReward->AddItem(1, 5);
         },
         {"搜刮"}},
        {"prisoners to rescue", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::HireEx);
             b->AddNonBattleRole(*Base::Utils::GetSpecialRole(2000, 1, 1, false));
         },
         {"解救"}},
        {"a seer and a refresh event", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::Divination);
             b->AddEventTag(2);
         },
         {"占卜", "前进[野战医院]"}},
        {"the ship shows its four and never the advance", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::Ship);
             b->AddEventTag(1);
         },
         {"飞艇详情", "影响力Lv.0(0/1)", "征召Lv.0(0/1)", "简易仓库"}},
        {"two world events in order, one button per event item", kAllied,
         [](BuildingButtons&, const CellBuildingPtr& b) {
             b->AddTriggerEvent(3);
             b->AddTriggerEvent(1);
             b->warehouse.AddItem(Base::ItemData(67, 3));
         },
         {"古老遗迹", "迷路的商人", "神秘的占卜师"}},
        // The study, test, tavern and gather buttons belong to screens still to come.
        {"buttons not offered yet", kAllied,
         [](BuildingButtons& t, const CellBuildingPtr& b) {
             b->AddBuildingEvent(EBuildingEvent::Upgrade);
             b->AddBuildingEvent(EBuildingEvent::GM);
             b->AddBuildingEvent(EBuildingEvent::Tavern);
             b->AddBuildingEvent(EBuildingEvent::Gather);
             t.AddGoods(b, 1);
             b->warehouse.AddItem(Base::ItemData(46, 1));
         },
         {"离开"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = Blank(c.owner);
        ASSERT_TRUE(b);
        if (c.make) c.make(*this, b);
        Show(b);
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(row->descText->text(), c.expected == Captions{"离开"} ? "这里什么也没有" : "");
    }
    // An enemy building's reward waits for the battle.
    auto b = Blank(kEnemy);
    b->normalReward = std::make_shared<Base::CommonReward>();
    b->normalReward->AddItem(1, 5);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"离开"});
}

TEST_F(BuildingButtons, HealPointsShowTheAirDropOnEveryAlliedBuildingAndTheGuildTakesTokens) {
    player().scoreWarehouse->AddItem(Base::ItemData(50, 30));
    auto b = Blank(kAllied);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"空投治疗"});
    b->owner = 0;
    Show(b);
    EXPECT_EQ(Shown(), Captions{"离开"});

    b->warehouse.AddItem(Base::ItemData(80, 1));
    Show(b);
    const bool hasGuild = player().GetBuildingByType(Base::EHQBuildingType::Guild) != nullptr;
    EXPECT_EQ(Shown(), hasGuild ? Captions{"任务"} : Captions{"离开"});
}

TEST_F(BuildingButtons, TheCompletedBossBuildingOffersTheNextStageInPlaceOfTheAdvance) {
    auto b = Blank(kAllied);
    b->id = World()->GetStageConfig()->bossBuilding;
    b->AddEventTag(1);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"前进[旅行商人]"});  // not completed yet
    b->AddBuildingEvent(EBuildingEvent::Completed);
    Show(b);
    EXPECT_EQ(Shown(), Captions{"宣夺"});
}

}  // namespace
}  // namespace Varnok::Testing
