// The reward popup and the equipment screens through the screen driver: what the popup lists and
// what its entries open, the equipment list handing a piece back or to its details, and the
// details putting a piece on, taking it off or replacing it, each saved once.
#include <gtest/gtest.h>

#include "client/ClientServices.h"
#include "client/Widgets.h"
#include "client/Popups.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "client/screens/common/EquipInfoPanel.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/expedition/RewardExchangePanel.h"
#include "config/EquipConfig.h"
#include "core/MsgManager.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Plays the reward popup and the equipment screens by clicking rows at their place on the screen,
// then reads the player data, the open panels and the save counter. A test opens a screen through
// GameHelper, CommonRewardMessage or the UI manager, clicks a row by its index among the visible
// ones, and lets frames pass before it looks at the result. The fixture's player and saver are
// shared with the code under test, so a change made by a screen shows directly in them. The
// details panel is read from the panel cache, which is why it is opened before its buttons are
// listed or clicked.
class RewardEquip : public ClientTest {
protected:
    // The order matters for the counts: the save counter is made and registered after the new game
    // has started, so nothing done by the start can show in it. The tests compare saves with
    // absolute numbers such as 0, 1 and 2 and rely on this.
    RewardEquip() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        player = Base::StartNewGame();
        saver = std::make_shared<SaveCounter>();
        RegisterClientPlayerServices(saver);
    }
    // Undoes what the constructor left in static state, so that the next test begins without this
    // player and its services. The body runs before the members are destroyed, so player and saver
    // are still held while the services are taken down.
    ~RewardEquip() override {
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // The first ordinary piece and the toolsman modifications of the shipped tables.
    static Base::EquipPtr Piece(Base::EModifyType type, std::size_t nth = 0) {
        // A row index past the end gives a null piece and no test failure here. Asking for nth = 1
        // therefore needs at least two rows of that type in the tables.
        auto rows = Config::EquipConfigManager::GetModifyByType(type, -1);
        return nth < rows.size() ? std::make_shared<Base::EquipData>(rows[nth]->ID, 1, -1) : nullptr;
    }
    // The role goes into the player's city list first, and the adventurer is then built from that
    // data, so the unit stands for someone the player owns. A second call in one test gives a new
    // object with the same guid, so units are told apart by pointer. Profession 1001 is what the
    // profession filter test counts on.
    std::shared_ptr<Base::Adventurer> Unit() {
        auto role = std::make_shared<Base::SerializableRoleData>();
        role->profession = 1001;
        role->guid = "unit-1";
        role->name = "队员";
        role->level = 1;
        player->cityRoleLst.push_back(role);
        return Base::Utils::GetAdventurerFromData(*role);
    }
    // The i-th shown child of a list's root, clicked where a player would.
    void ClickRow(Engine::GameObject* root, std::size_t i) {
        // A frame runs before the children are read, so that rows drawn by a screen opened just
        // now are in place when their centre is computed.
        driver.Frames(1);
        std::vector<Engine::GameObject*> rows;
        for (const auto& child : root->children())
            if (child->activeSelf()) rows.push_back(child.get());
        // A failed assertion leaves only this helper, not the calling test, which goes on without
        // the click; the index failure is then the first one to look at.
        ASSERT_LT(i, rows.size());
        driver.ClickAt(Engine::ScreenCenter(*rows[i]));
        driver.Frames(2);
    }
    // Counts the visible rows of a list. The root is tested first because activeSelf of a child
    // ignores its parents: rows left active under a hidden root would otherwise be counted as
    // shown.
    std::size_t Shown(UIListRoot* root) {
        if (!root->gameObject()->activeInHierarchy()) return 0;
        std::size_t n = 0;
        for (const auto& child : root->gameObject()->children()) n += child->activeSelf();
        return n;
    }
    EquipInfoPanel* Info() { return ui().GetCachedPanel<EquipInfoPanel>(UIPanelType::EquipInfoPanel); }
    // Gives the labels of the visible buttons in child order, the same order in which ClickRow
    // counts. A position in the expected label list is therefore also the index to click: in 替换,
    // 卸下, 关闭, index 1 takes the piece off.
    std::vector<std::string> InfoButtons() {
        std::vector<std::string> out;
        for (const auto& child : Info()->btnRoot->gameObject()->children())
            if (child->activeSelf()) out.push_back(child->GetComponent<EquipInfoBtnTypeItem>()->btnText->text());
        return out;
    }

    std::shared_ptr<Base::PlayerData> player;
    std::shared_ptr<SaveCounter> saver;
};

// ---------------- the reward popup ----------------

TEST_F(RewardEquip, ThePopupShowsOnlyTheListsThatHoldSomethingAndNeverTheModifications) {
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(1, 30);
    // The popup has no row for a role modification, so this entry must leave the equipment, card
    // and member lists empty.
    reward->roleModifys.push_back(std::make_shared<Base::RoleModify>());
    auto extra = std::make_shared<Base::CommonReward>();
    extra->AddItem(1, 5);
    auto* popup = GameHelper::ShowCommonReward(reward)->GetComponent<CommonRewardMessage>();
    // The popup has already been filled once with the reward alone, so this call must rebuild the
    // list and not add to it: one row from each reward makes 2, while a row left from the first
    // filling would make 3. Amounts are not merged into one row of 35.
    popup->Init(reward, extra);
    driver.Frames(1);
    EXPECT_EQ(Shown(popup->itemLstRoot), 2u) << "the same item in both rewards is listed twice";
    EXPECT_EQ(Shown(popup->equipLstRoot) + Shown(popup->cardLstRoot) + Shown(popup->memberLstRoot), 0u);
    EXPECT_EQ(popup->titleText->text(), CommonRewardMessage::kDefaultTitle);
    EXPECT_TRUE(popup->titleText->gameObject()->activeSelf());

    // Filling the same popup again with nothing must remove the two old rows, while the title
    // stays visible.
    popup->Init(std::make_shared<Base::CommonReward>(), nullptr);
    EXPECT_EQ(Shown(popup->itemLstRoot), 0u);
    EXPECT_TRUE(popup->titleText->gameObject()->activeSelf());
}

TEST_F(RewardEquip, AnItemOrCardEntryOpensNothingAndEquipmentOrAMemberOpensItsInfoOnTop) {
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(1, 30);
    reward->equipDatas.push_back(Piece(Base::EModifyType::EquipTemp));
    auto role = std::make_shared<Base::SerializableRoleData>();
    role->profession = 1001;
    role->guid = "new-member";
    reward->members.push_back(role);
    auto* popup = GameHelper::ShowCommonReward(reward)->GetComponent<CommonRewardMessage>();
    driver.Frames(1);

    // The item row is clicked while neither info panel has been opened yet, so both checks can
    // only fail through this click.
    ClickRow(popup->itemLstRoot->gameObject(), 0);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RoleSimpleInfoPanel));

    ClickRow(popup->equipLstRoot->gameObject(), 0);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
    // Compares pointers: the details show the very piece held by the reward, not another with the
    // same id.
    EXPECT_EQ(Info()->equipData, reward->equipDatas[0]);
    EXPECT_NE(driver.Find("Canvas/Top/EquipInfoPanel"), nullptr) << "on the top layer";
    EXPECT_EQ(InfoButtons(), (std::vector<std::string>{"关闭"}));
    // A piece seen from the popup belongs to no unit, so closing is the only button and has index
    // 0. Closing the details leaves the popup's member row free for the next click.
    ClickRow(Info()->btnRoot->gameObject(), 0);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));

    ClickRow(popup->memberLstRoot->gameObject(), 0);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RoleSimpleInfoPanel));
    EXPECT_EQ(saver->saves, 0) << "the popup only shows";
}

TEST_F(RewardEquip, ClosingRunsTheCloseActionOnceAndAHomeBaseRewardIsTitledForIt) {
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(1, 30);
    // The second argument chooses the home base title. The call returns the popup it opened, or
    // null when it opened none, as the cases further down check.
    CommonRewardMessage* popup = CommonRewardMessage::ShowGrantedReward(reward, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), "主基地\r\n——·获得奖励·——");
    int closed = 0;
    // The action is attached to the popup after it is shown and before the click. Two frames
    // follow the click, so an action run again by a later frame would raise the count above 1.
    popup->closeEvent = [&] { ++closed; };
    ASSERT_TRUE(driver.Click("Canvas/Top/CommonReward/Box/OkBtn"));
    driver.Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(driver.Find("Canvas/Top/CommonReward"), nullptr);

    // Not shown: marked not to show, empty, or taken by the redirect.
    auto hidden = std::make_shared<Base::CommonReward>(*reward);
    // Only the flag differs from the reward that was shown above, so the null result must come
    // from the flag and not from the contents.
    hidden->showFlag = false;
    EXPECT_EQ(CommonRewardMessage::ShowGrantedReward(hidden, true), nullptr);
    EXPECT_EQ(CommonRewardMessage::ShowGrantedReward(std::make_shared<Base::CommonReward>(), true), nullptr);
    int redirected = 0;
    GameHelper::RedirectCommonReward([&](const std::shared_ptr<Base::CommonReward>&) { ++redirected; });
    EXPECT_EQ(CommonRewardMessage::ShowGrantedReward(reward, false), nullptr);
    // The hook is set through a static call and holds a lambda that refers to a local counter. It
    // is cleared here so that no later reward is handed to it once the counter is gone.
    GameHelper::RedirectCommonReward(nullptr);
    EXPECT_EQ(redirected, 1);
    // Gives a popup that would only appear with the next frame the chance to do so before its
    // absence is checked.
    driver.Frames(1);
    EXPECT_EQ(driver.Find("Canvas/Top/CommonReward"), nullptr);
}

// ---------------- the equipment list and details ----------------

TEST_F(RewardEquip, AListWithACallbackHandsThePieceBackAndNeverOpensTheDetails) {
    auto piece = Piece(Base::EModifyType::EquipTemp);
    Base::EquipPtr chosen;
    // There is no owner to wear the piece, so the callback is the one place where the choice can
    // show.
    ui().OpenPanel(UIPanelType::EquipListPanel, Base::EquipList{piece}, std::shared_ptr<Base::Creature>(), int32_t{0},
                   EquipSelectAction([&](const Base::EquipPtr& e) { chosen = e; }));
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    EXPECT_EQ(list->helperDescText->text(), "装备列表");
    ClickRow(list->lstRoot->gameObject(), 0);
    EXPECT_EQ(chosen, piece);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
}

TEST_F(RewardEquip, ChoosingASparePieceForAUnitPutsItOnSavesAndClosesBothScreens) {
    auto unit = Unit();
    auto piece = Piece(Base::EModifyType::EquipTemp);
    player->AddCityEquipment(piece);
    GameHelper::ShowEquipmentLstPanel(unit, 0);
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
    // The expected number is read from the player and not written as 1, since a new game may
    // already own spare pieces.
    EXPECT_EQ(Shown(list->lstRoot), player->cityEquipLst.size());
    // Taken before the click, because putting the piece on removes it from the spare list.
    const std::size_t spare = player->cityEquipLst.size();
    // The list shows the spare pieces in order; ours is the last.
    ClickRow(list->lstRoot->gameObject(), spare - 1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
    EXPECT_EQ(InfoButtons(), (std::vector<std::string>{"选择"}));
    ClickRow(Info()->btnRoot->gameObject(), 0);
    // Exactly one: the piece must be worn, and must not be entered twice by the single click.
    EXPECT_EQ(std::count(unit->EquipDatas.begin(), unit->EquipDatas.end(), piece), 1);
    EXPECT_EQ(player->cityEquipLst.size(), spare - 1);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipListPanel));

    // Details left open over a piece that is no longer spare put nothing on a second unit.
    auto other = Unit();
    // The details are opened directly, past the list, which would no longer offer the piece. The
    // button can still be clicked, but with the piece gone from the spare list neither the unit
    // nor the save count changes.
    ui().OpenTopPanel(UIPanelType::EquipInfoPanel, piece, static_cast<int32_t>(EquipListType::SelectEquip), other, int32_t{0});
    ClickRow(Info()->btnRoot->gameObject(), 0);
    EXPECT_EQ(std::count(other->EquipDatas.begin(), other->EquipDatas.end(), piece), 0);
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(RewardEquip, AWornPieceIsTakenOffOrReplacedAndAnEmptySlotStillReportsAndSaves) {
    auto unit = Unit();
    auto piece = Piece(Base::EModifyType::EquipTemp);
    player->AddCityEquipment(piece);
    // The piece is put on through the model before the listener is added and without any screen,
    // so both the change count and the save count start at 0.
    player->AdventurerEquip(unit, piece, 0);
    int changes = 0;
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::AdventurerEquipChange,
                                             [&](const Base::MsgParam&) { ++changes; }, -1, false);

    ui().OpenTopPanel(UIPanelType::EquipInfoPanel, piece, static_cast<int32_t>(EquipListType::Equiped), unit, int32_t{0});
    EXPECT_EQ(InfoButtons(), (std::vector<std::string>{"替换", "卸下", "关闭"}));
    ClickRow(Info()->btnRoot->gameObject(), 1);
    EXPECT_EQ(std::count(unit->EquipDatas.begin(), unit->EquipDatas.end(), piece), 0);
    // The piece must come back to the spare list once; a count of 0 would mean it was lost, 2 that
    // it was doubled.
    EXPECT_EQ(std::count(player->cityEquipLst.begin(), player->cityEquipLst.end(), piece), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(saver->saves, 1);

    // The slot is empty now: taking off again still reports and saves.
    ui().OpenTopPanel(UIPanelType::EquipInfoPanel, piece, static_cast<int32_t>(EquipListType::Equiped), unit, int32_t{0});
    ClickRow(Info()->btnRoot->gameObject(), 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(saver->saves, 2);

    // Replacing opens the list of ordinary spare pieces for the same unit and slot, unsaved.
    ui().OpenTopPanel(UIPanelType::EquipInfoPanel, piece, static_cast<int32_t>(EquipListType::Equiped), unit, int32_t{0});
    ClickRow(Info()->btnRoot->gameObject(), 0);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipInfoPanel));
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
    EXPECT_EQ(list->args.owner, unit);
    for (const auto& p : list->args.equipList) EXPECT_EQ(p->GetEquipConfig()->modifyType, Base::EModifyType::EquipTemp);
    EXPECT_EQ(saver->saves, 2);
    // The listener refers to the local counter, so it has to be removed before the test returns.
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::AdventurerEquipChange);
}

TEST_F(RewardEquip, ReplacingAWornModificationListsOnlyItsSlotKindThatTheUnitsProfessionMayUse) {
    // Each row that must be left out fails for one reason: 902 by its profession, 903 by its slot
    // kind and 905 by its type. 901 names the unit's profession and 904 names none, which admits
    // anyone; 900 is the piece being worn.
    FixtureTables<Config::EquipConfigManager> equips{{"EquipConfig", R"({"data":[
        {"ID":900,"Name":"worn","modifyType":7,"toolsmanModifyType":0},
        {"ID":901,"Name":"for the unit","modifyType":7,"toolsmanModifyType":0,"limitProfession":1001},
        {"ID":902,"Name":"for another","modifyType":7,"toolsmanModifyType":0,"limitProfession":1003},
        {"ID":903,"Name":"other slot","modifyType":7,"toolsmanModifyType":1},
        {"ID":904,"Name":"for anyone","modifyType":7,"toolsmanModifyType":0},
        {"ID":905,"Name":"ordinary","modifyType":2}]})"}};
    auto unit = Unit();
    // The filter compares with the unit's profession, so the expected lists only hold while this
    // is 1001, the value in row 901.
    ASSERT_EQ(unit->GetCreatureConfig()->ID, 1001);
    // Spare pieces from the new game are dropped so that the lists below can be compared exactly.
    player->cityEquipLst.clear();
    std::map<int32_t, Base::EquipPtr> pieces;
    for (int32_t id : {900, 901, 902, 903, 904, 905}) {
        pieces[id] = std::make_shared<Base::EquipData>(id, 1, -1);
        player->AddCityEquipment(pieces[id]);
    }
    player->AdventurerEquip(unit, pieces[900], 0);
    ui().OpenTopPanel(UIPanelType::EquipInfoPanel, pieces[900], static_cast<int32_t>(EquipListType::Equiped), unit, int32_t{0});
    ClickRow(Info()->btnRoot->gameObject(), 0);
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
    // The order is that in which the pieces were added. 900 is absent because it is worn and so no
    // longer spare.
    EXPECT_EQ(list->args.equipList, (Base::EquipList{pieces[901], pieces[904]}));
    EXPECT_EQ(list->args.equipIdx, 0);
    EXPECT_EQ(saver->saves, 0);
    // Slot -1 is any slot kind.
    GameHelper::ShowToolsmanEquipmentLstPanel(unit, -1);
    EXPECT_EQ(list->args.equipList, (Base::EquipList{pieces[901], pieces[903], pieces[904]}));
}

TEST_F(RewardEquip, TheIconShowsAModificationsFaceAndAOneBattlePieceSaysSoInItsTooltip) {
    auto* obj = driver.engine().Instantiate("Prefab/UIElements/EquipListItem", ui().canvasRoot);
    auto* icon = obj->GetComponent<EquipListItem>();
    auto piece = Piece(Base::EModifyType::EquipTemp);
    icon->DrawToDo(piece);
    EXPECT_EQ(icon->typeSelect->SelectIdx(), 0);
    EXPECT_EQ(icon->equipText->text(), "1");
    EXPECT_EQ(icon->_tooltip->TooltipText.find(EquipListItem::kOneBattleMark), std::string::npos);
    // The same piece is changed and drawn again on the same icon, so the tooltip has to be rebuilt
    // by the second drawing and not kept from the first.
    piece->lifeType = Base::EModifyLifeType::OneBattle;
    icon->DrawToDo(piece);
    EXPECT_NE(icon->_tooltip->TooltipText.find("<color=red>持续一次战斗</color>"), std::string::npos);

    auto modify = Piece(Base::EModifyType::ToolsmanModify, 1);
    icon->DrawToDo(modify);
    EXPECT_EQ(icon->typeSelect->SelectIdx(), 1);
    // The inner selector takes its index straight from the modification's slot kind in the
    // configuration, so a new kind needs a face at the matching position.
    EXPECT_EQ(icon->toolsmanModifyRoot->typeSelect->SelectIdx(),
              static_cast<int32_t>(modify->GetEquipConfig()->toolsmanModifyType));
    // The tooltip of a role modification is built by a static function from the data alone. One
    // limited to toolsmen names them on a line of its own, hence the leading line break in the
    // text searched for.
    Base::RoleModify toToolsmen;
    toToolsmen.modifyOnly = Base::ERoleModifyType::Toolsman;
    toToolsmen.modifyData = modify;
    EXPECT_NE(EquipListItem::GetModifyTooltipText(toToolsmen).find("\r\n征召兵 "), std::string::npos);
}

TEST_F(RewardEquip, AnEquipmentSlotShowsItsPieceOnlyWhenItHoldsOne) {
    auto* slotObj = driver.engine().CreateObject("BlessSlot", ui().canvasRoot);
    auto* slot = slotObj->AddComponent<BlessSelectItem>();
    // The slot is put together by hand and not from a prefab, so its icon has to be assigned
    // before the first drawing.
    slot->equipItem = driver.engine().Instantiate("Prefab/UIElements/EquipListItem", slotObj)->GetComponent<EquipListItem>();
    auto data = std::make_shared<BlessSelectData>();
    // A null piece is valid input and means an empty slot: hasData becomes false and drawing hides
    // the icon.
    data->SetEquipData(nullptr);
    EXPECT_FALSE(data->hasData);
    slot->DrawToDo(data);
    EXPECT_FALSE(slot->equipItem->gameObject()->activeSelf());
    auto piece = Piece(Base::EModifyType::EquipTemp);
    data->SetEquipData(piece);
    EXPECT_TRUE(data->hasData);
    // The icon was hidden by the first drawing, so this one must switch it on again as well as
    // hand it the piece.
    slot->DrawToDo(data);
    EXPECT_TRUE(slot->equipItem->gameObject()->activeSelf());
    EXPECT_EQ(slot->equipItem->data, piece);
    EXPECT_EQ(slot->equipItem->equipText->text(), "1");
}

}  // namespace
}  // namespace Varnok::Testing
