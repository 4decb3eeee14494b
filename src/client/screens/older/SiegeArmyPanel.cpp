/*
 * Edits the player's siege army compositions and writes them back when the screen closes. OnOpen
 * copies a list of shared pointers, so edits to an existing composition reach the player's own
 * object, while added compositions exist only here until OnClose. A click on an army row goes up
 * through its composition row to the panel, whose chooser callback remembers the army and the row
 * to redraw. Soldiers change hands as they are chosen; leaders are only noted by id until OnClose
 * settles who leaves or rejoins the party. editing_ tells a first opening from a repeated one.
 */
#include "client/screens/older/SiegeArmyPanel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

constexpr const char* kNone = "无";

// A borrowed pointer, null while there is no player. The methods below fetch it anew each time and
// check it before use.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// The picture, hidden when there is none so no blank tile shows.
void ShowSprite(Engine::Image* image, const Engine::Sprite* sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->gameObject()->SetActive(sprite != nullptr);
}

// A missing row and a row without a picture name both give null, which ShowSprite turns into a
// hidden image.
const Engine::Sprite* SoldierSprite(const Config::ProfessionConfig* row) {
    if (!row) return nullptr;
    const std::string avatar = row->GetMapAvator();
    return avatar.empty() ? nullptr : ResourceManager::Instance().GetNPCImage(avatar);
}

const Engine::Sprite* LeaderSprite(const Base::Adventurer& unit) {
    const std::string model = unit.ModelName();
    return model.empty() ? nullptr : ResourceManager::Instance().GetNPCImage(model);
}

}  // namespace

// ---------------------------------------------------------------- the army row

void SiegeArmyItem::SetConfigItem(const LeaderMap* leaders, SiegeArmyConfigItem* item) {
    // Both pointers are borrowed: the map belongs to the panel and the item is the composition row
    // that holds this army row. Either may be null, and the methods below check for that.
    guid2RoleData = leaders;
    configItem = item;
}

void SiegeArmyItem::DrawToDo(const Base::SiegeArmyPtr& army) {
    if (!army) return;
    // Kind 0 stands for an army without soldiers, so it is not looked up; the row then shows the
    // placeholder name and no picture.
    const auto* row = army->soldierID != 0 ? Config::ProfessionConfigManager::Instance().GetConfig(army->soldierID) : nullptr;
    std::string soldier = row ? row->Name : std::string(kNone);
    if (useSoldierCount) soldier += "x" + Common::ToText(army->soldierNum);
    professionName->SetText(soldier);
    ShowSprite(monsterImg, SoldierSprite(row));
    if (army->leaderUID.empty()) {
        leaderName->SetText(kNone);
        ShowSprite(leaderImg, nullptr);
        return;
    }
    Base::AdventurerPtr leader;
    // The party is asked first, because a leader chosen during this edit is still a member.
    // Leaders loaded from the saved compositions are found in the held map instead. The false
    // leaves the party as it is; OnClose passes true for the same call when it takes the leader.
    if (auto* player = Player()) leader = player->GetGuildMember(army->leaderUID, false);
    if (!leader && guid2RoleData) {
        auto it = guid2RoleData->find(army->leaderUID);
        if (it != guid2RoleData->end()) leader = it->second;
    }
    if (!leader) return;
    leaderName->SetText(leader->Name);
    ShowSprite(leaderImg, LeaderSprite(*leader));
}

void SiegeArmyItem::OnShowLeaderSelect() {
    if (configItem) configItem->ShowSelect(true, data);
}

void SiegeArmyItem::OnShowSoldierSelect() {
    if (configItem) configItem->ShowSelect(false, data);
}

// ---------------------------------------------------------------- the composition

void SiegeArmyConfigItem::DrawToDo(const Base::SiegeArmyConfigPtr& config) {
    // The inner list is built on the first draw and reused by later ones, since Refresh runs this
    // method again after each edit.
    if (!soldierLst_) soldierLst_ = UIList<Base::SiegeArmyPtr, SiegeArmyItem>::Create(armyRoot, false);
    // Index counts from 0 and the title from 1, so the first composition reads 第1编制.
    if (titleText) titleText->SetText(Common::StrFormat("第{0}编制", Index + 1));
    if (!config || !soldierLst_) return;
    const LeaderMap* leaders = panel ? &panel->guid2RoleData : nullptr;
    soldierLst_->Init(config->siegeArmies, [this, leaders](SiegeArmyItem* item) { item->SetConfigItem(leaders, this); });
}

// Hands this row to the panel along with the army, so that a choice can redraw this one
// composition instead of the whole screen.
void SiegeArmyConfigItem::ShowSelect(bool isLeader, const Base::SiegeArmyPtr& army) {
    if (!panel || !army) return;
    if (isLeader) panel->OnShowLeaderSelectPanel(army, this);
    else panel->OnShowSelectPanel(army, this);
}

void SiegeArmyConfigItem::AddNewItem() {
    if (!data) return;
    // The arguments are leader id, soldier kind and soldier count: an army with nobody in it. It
    // takes nothing from the pool, so the pool text needs no redraw here.
    data->siegeArmies.push_back(std::make_shared<Base::SiegeArmy>("", 0, 0));
    Refresh();
}

// Removes the last army of the composition. Its leader needs no step: a party member has not left
// the party yet, and a leader held aside stays in the panel's map and rejoins at OnClose.
void SiegeArmyConfigItem::DeleteItem() {
    if (!data || data->siegeArmies.empty()) return;
    // The soldiers must go back before the pop, because the army is the only record of how many
    // were taken from the pool.
    SiegeArmyPanel::ReturnSoldiers(*data->siegeArmies.back());
    data->siegeArmies.pop_back();
    Refresh();
    if (panel) panel->RedrawPool();
}

void SiegeArmyConfigItem::Refresh() { DrawToDo(data); }

// ---------------------------------------------------------------- the choosers' rows

void SiegeArmySelectItem::DrawToDo(const std::shared_ptr<Base::SiegeUnit>& unit) {
    if (!unit) return;
    const auto* row = unit->soldierID != 0 ? Config::ProfessionConfigManager::Instance().GetConfig(unit->soldierID) : nullptr;
    professionName->SetText(row ? row->Name : std::string(kNone));
    ShowSprite(monsterImg, SoldierSprite(row));
    const auto* player = Player();
    // The count is read from the pool at drawing time rather than from the row's unit, which is a
    // copy made when the chooser opened.
    numText->SetText(Common::ToText(player && player->siegeArmy ? player->siegeArmy->OwnedSiegeUnit(unit->soldierID) : 0));
}

void SiegeLeaderSelectItem::DrawToDo(const Base::AdventurerPtr& member) {
    if (!member) return;
    ShowSprite(monsterImg, LeaderSprite(*member));
    professionName->SetText(member->Name);
    // Marks a member who already leads some army on the screen; ChooseLeader refuses the same
    // members.
    if (selected) selected->SetActive(panel && panel->IsLeading(member->guid));
}

// ---------------------------------------------------------------- the screen

void SiegeArmyPanel::ReturnSoldiers(Base::SiegeArmy& army) {
    // Setting the count to 0 after the refund makes a second call harmless: it stops at the count
    // check and adds nothing. Without a player the army keeps its soldiers, as there is no pool to
    // take them.
    auto* player = Player();
    if (!player || army.soldierID == 0 || army.soldierNum <= 0) return;
    player->AddSiegeUnit(army.soldierID, army.soldierNum);
    army.soldierNum = 0;
}

// Builds the three lists before the first opening; Refresh and the two choosers use them without a
// null check.
void SiegeArmyPanel::Awake() {
    UIPanel::Awake();
    list_ = UIList<Base::SiegeArmyConfigPtr, SiegeArmyConfigItem>::Create(listRoot, false);
    selectItems_ = UIList<std::shared_ptr<Base::SiegeUnit>, SiegeArmySelectItem>::Create(selectRoot, false);
    leaderSelectItems_ = UIList<Base::AdventurerPtr, SiegeLeaderSelectItem>::Create(leaderSelectRoot, false);
    HideSelect();
    HideLeaderSelect();
}

void SiegeArmyPanel::OnOpen() {
    HideSelect();
    HideLeaderSelect();
    // Reopened while open: the compositions on the screen are the ones being edited.
    if (editing_) {
        Refresh();
        return;
    }
    siegeArmyConfigs.clear();
    guid2RoleData.clear();
    if (auto* player = Player()) {
        // Copies the pointers, not the compositions, so the rows and the player's list share the
        // same armies.
        siegeArmyConfigs = player->siegeArmyConfigLst;
        // The saved leaders are held aside while the screen is open: they draw on their rows and
        // whoever no longer leads when it closes rejoins the party.
        for (const auto& config : siegeArmyConfigs)
            for (const auto& record : config ? config->memberDatas : std::vector<Base::RoleDataPtr>{})
                if (record)
                    if (auto unit = Base::Utils::GetAdventurerFromData(*record)) guid2RoleData[unit->guid] = unit;
    }
    // An empty list gets one blank composition to start from. editing_ is still false at this
    // point, so ClickAddConfig only appends, and the Refresh below draws once.
    if (siegeArmyConfigs.empty()) ClickAddConfig();
    editing_ = true;
    Refresh();
}

void SiegeArmyPanel::Refresh() {
    // Every composition row gets the panel pointer, through which it reaches the choosers and the
    // held leaders.
    list_->Init(siegeArmyConfigs, [this](SiegeArmyConfigItem* item) { item->panel = this; });
    RedrawPool();
}

void SiegeArmyPanel::RedrawPool() {
    if (!poolText) return;
    std::string text = "可用士兵:";
    const auto* player = Player();
    bool any = false;
    for (const auto& unit : player && player->siegeArmy ? player->siegeArmy->ownedSiegeUnits : std::vector<Base::SiegeUnit>{}) {
        // Kinds with nobody left are skipped. A pool of 3 and 0 lists only the first kind, as its
        // name followed by x3; when all are at 0 the line ends in 无.
        if (unit.ownedNum <= 0) continue;
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(unit.soldierID);
        text += Common::StrFormat(" {0}x{1}", row ? row->Name : std::string(kNone), unit.ownedNum);
        any = true;
    }
    poolText->SetText(any ? text : text + " 无");
}

void SiegeArmyPanel::ClickAddConfig() {
    siegeArmyConfigs.push_back(std::make_shared<Base::SiegeArmyConfig>());
    // A new composition is drawn only while the screen is being edited; OnOpen appends its blank
    // one earlier and draws afterwards.
    if (list_ && editing_) Refresh();
}

void SiegeArmyPanel::HideSelect() {
    if (selectPanel) selectPanel->SetActive(false);
}

void SiegeArmyPanel::HideLeaderSelect() {
    if (leaderSelectPanel) leaderSelectPanel->SetActive(false);
}

void SiegeArmyPanel::OnShowSelectPanel(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item) {
    std::vector<std::shared_ptr<Base::SiegeUnit>> units;
    const auto* player = Player();
    // The chooser's rows hold copies of the pool's units, so they keep the counts of this moment.
    // ChooseSoldier therefore takes just the kind from the row and asks the pool again.
    if (player && player->siegeArmy)
        for (const auto& unit : player->siegeArmy->ownedSiegeUnits) units.push_back(std::make_shared<Base::SiegeUnit>(unit));
    selectPanel->SetActive(true);
    // The callback holds its own reference to the army, but the composition row is a plain
    // pointer. Each opening passes a new callback, so a choice goes to the army that was clicked
    // last.
    selectItems_->Init(units, nullptr, [this, army, item](const std::shared_ptr<Base::SiegeUnit>& unit, SiegeArmySelectItem*) {
        if (unit) ChooseSoldier(army, item, unit->soldierID);
    });
}

// Swaps the army's soldiers for another kind: the old ones are refunded, then up to kMaxSoldiers
// of the new kind are paid for. Owning 7 gives an army of 4 and leaves 3; owning 2 gives an army
// of 2 and leaves none.
void SiegeArmyPanel::ChooseSoldier(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item, int32_t soldierId) {
    auto* player = Player();
    if (!player || !player->siegeArmy || !army) return;
    if (player->siegeArmy->OwnedSiegeUnit(soldierId) <= 0) return;  // none owned: the chooser stays
    HideSelect();
    // The army already has this kind, so the chooser closes and no soldiers move.
    if (army->soldierID == soldierId) return;
    // The refund has to come before soldierID is overwritten, since it credits the kind the army
    // still names.
    ReturnSoldiers(*army);
    const int32_t n = std::min(player->siegeArmy->OwnedSiegeUnit(soldierId), kMaxSoldiers);
    player->CostSiegeUnit(soldierId, n);
    army->soldierID = soldierId;
    army->soldierNum = n;
    if (item) item->Refresh();
    RedrawPool();
}

void SiegeArmyPanel::OnShowLeaderSelectPanel(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item) {
    Base::AdventurerList members;
    // The list is a local copy, so adding the held leaders below does not put them into the party.
    if (const auto* player = Player()) members = player->guildMembers();
    // Leaders held aside can be chosen again, so one taken off an army is not out of reach.
    for (const auto& [guid, unit] : guid2RoleData)
        if (std::none_of(members.begin(), members.end(), [&](const Base::AdventurerPtr& m) { return m && m->guid == guid; }))
            members.push_back(unit);
    leaderSelectPanel->SetActive(true);
    leaderSelectItems_->Init(
        members, [this](SiegeLeaderSelectItem* row) { row->panel = this; },
        [this, army, item](const Base::AdventurerPtr& member, SiegeLeaderSelectItem*) { ChooseLeader(army, item, member); });
}

void SiegeArmyPanel::ChooseLeader(const Base::SiegeArmyPtr& army, SiegeArmyConfigItem* item, const Base::AdventurerPtr& member) {
    if (!army || !member || IsLeading(member->guid)) return;  // already leading: the chooser stays
    HideLeaderSelect();
    // Only the id is recorded. The party stays unchanged until OnClose, so replacing a leader
    // needs no undo for the previous one.
    army->leaderUID = member->guid;
    if (item) item->Refresh();
}

// Scans the live compositions, so a choice counts at once. An empty id would match any army
// without a leader; the callers pass the id of an actual member.
bool SiegeArmyPanel::IsLeading(const std::string& guid) const {
    for (const auto& config : siegeArmyConfigs)
        for (const auto& army : config ? config->siegeArmies : std::vector<Base::SiegeArmyPtr>{})
            if (army && army->leaderUID == guid) return true;
    return false;
}

void SiegeArmyPanel::OnClose() {
    // Closing twice (a scene change cleans the cached screens again) must not take leaders twice.
    if (!std::exchange(editing_, false)) return;
    HideSelect();
    HideLeaderSelect();
    auto* player = Player();
    if (!player) return;
    // Null and empty compositions go first, which lets the loops below use each config without a
    // check.
    std::erase_if(siegeArmyConfigs, [](const Base::SiegeArmyConfigPtr& c) { return !c || c->siegeArmies.empty(); });
    for (const auto& config : siegeArmyConfigs) {
        std::vector<Base::RoleDataPtr> leaders;
        std::vector<Base::SiegeArmyPtr> kept;
        for (const auto& army : config->siegeArmies) {
            if (!army) continue;
            Base::AdventurerPtr leader;
            if (!army->leaderUID.empty()) {
                auto held = guid2RoleData.find(army->leaderUID);
                if (held != guid2RoleData.end()) {
                    leader = held->second;
                    // Taking the leader out of the map marks him as still in use: whoever remains
                    // there after the loop no longer leads and rejoins the party.
                    guid2RoleData.erase(held);
                } else {
                    // This is where a leader chosen from the party during the edit actually leaves
                    // it.
                    leader = player->GetGuildMember(army->leaderUID, true);
                }
            }
            // An army nobody leads is dropped, and its soldiers go back to the pool rather than
            // vanishing with it; so does one whose leader has left the party meanwhile.
            if (!leader) {
                ReturnSoldiers(*army);
                continue;
            }
            leaders.push_back(std::make_shared<Base::SerializableRoleData>(*leader));
            kept.push_back(army);
        }
        // The kept armies and the leader records are filled in step, so the entry at a given index
        // in one belongs to the same index in the other.
        config->siegeArmies = std::move(kept);
        config->memberDatas = std::move(leaders);
    }
    for (const auto& [guid, unit] : guid2RoleData) player->MemberJoin(unit, false);
    guid2RoleData.clear();
    for (const auto& config : siegeArmyConfigs) {
        // SetLeaders runs after memberDatas has its new records. An exception is logged for that
        // composition alone, so the others are still rebuilt and the save below still happens.
        try {
            config->SetLeaders();
        } catch (const std::exception& e) {
            Base::DebugInfo::Warning(std::string("Siege army leaders not rebuilt: ") + e.what());
        }
    }
    // Compositions added on the screen reach the player here, and those erased above disappear
    // from the player's list.
    player->siegeArmyConfigLst = siegeArmyConfigs;
    // Leaders left the party and soldiers moved: the save follows at once.
    ClientCore::Instance().SavePlayerData();
}

VARNOK_CLASSES(SiegeArmyItem) {
    // The two texts are required because DrawToDo writes to them unchecked; the images may be
    // missing, since ShowSprite accepts null.
    Engine::Registry::Register<SiegeArmyItem>("SiegeArmyItem", "BaseUIItem")
        .Field("professionName", &SiegeArmyItem::professionName).Required()
        .Field("leaderName", &SiegeArmyItem::leaderName).Required()
        .Field("monsterImg", &SiegeArmyItem::monsterImg)
        .Field("leaderImg", &SiegeArmyItem::leaderImg)
        .Field("useSoldierCount", &SiegeArmyItem::useSoldierCount)
        .Bind("OnShowLeaderSelect", &SiegeArmyItem::OnShowLeaderSelect)
        .Bind("OnShowSoldierSelect", &SiegeArmyItem::OnShowSoldierSelect);
    Engine::Registry::Register<SiegeArmyConfigItem>("SiegeArmyConfigItem", "BaseUIItem")
        .Field("armyRoot", &SiegeArmyConfigItem::armyRoot).Required()
        .Field("titleText", &SiegeArmyConfigItem::titleText)
        .Bind("AddNewItem", &SiegeArmyConfigItem::AddNewItem)
        .Bind("DeleteItem", &SiegeArmyConfigItem::DeleteItem);
    Engine::Registry::Register<SiegeArmySelectItem>("SiegeArmySelectItem", "BaseUIItem")
        .Field("professionName", &SiegeArmySelectItem::professionName).Required()
        .Field("monsterImg", &SiegeArmySelectItem::monsterImg)
        .Field("numText", &SiegeArmySelectItem::numText).Required();
    Engine::Registry::Register<SiegeLeaderSelectItem>("SiegeLeaderSelectItem", "BaseUIItem")
        .Field("professionName", &SiegeLeaderSelectItem::professionName).Required()
        .Field("monsterImg", &SiegeLeaderSelectItem::monsterImg)
        .Field("selected", &SiegeLeaderSelectItem::selected);
}

// A new game's pool with seven soldiers of the first camp profession, four of them in an army
// of a first composition, so both the rows and the chooser have something to show.
static PanelArgs SiegeArmyPreview() {
    auto* player = Player();
    const auto rows = Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst();
    if (!player || rows.empty()) return PanelArgs{true};
    auto& configs = player->siegeArmyConfigLst;
    // A player who already has an army in some composition is previewed as is, and nothing is
    // added to the pool.
    if (std::any_of(configs.begin(), configs.end(), [](const auto& c) { return c && !c->siegeArmies.empty(); }))
        return PanelArgs{true};
    configs.clear();
    const int32_t kind = rows.front()->ID;
    if (!player->siegeArmy || player->siegeArmy->OwnedSiegeUnit(kind) <= 0) player->AddSiegeUnit(kind, 7);
    // With the 7 soldiers just added this takes min(7, 4) = 4 and leaves 3 for the chooser to
    // show.
    const int32_t n = std::min(player->siegeArmy->OwnedSiegeUnit(kind), SiegeArmyPanel::kMaxSoldiers);
    player->CostSiegeUnit(kind, n);
    auto config = std::make_shared<Base::SiegeArmyConfig>();
    config->siegeArmies.push_back(std::make_shared<Base::SiegeArmy>("", kind, n));
    // A second army without leader or soldiers shows how an empty row looks.
    config->siegeArmies.push_back(std::make_shared<Base::SiegeArmy>("", 0, 0));
    configs.push_back(config);
    return PanelArgs{true};
}

VARNOK_SCREEN(SiegeArmyPanel) {
    // poolText is the one field that may be missing, and RedrawPool checks for it; the panels and
    // list roots are needed to open the choosers.
    screen.Arg("fromTown", &SiegeArmyPanel::Args::fromTown)
        .Field("listRoot", &SiegeArmyPanel::listRoot).Required()
        .Field("selectPanel", &SiegeArmyPanel::selectPanel).Required()
        .Field("selectRoot", &SiegeArmyPanel::selectRoot).Required()
        .Field("leaderSelectPanel", &SiegeArmyPanel::leaderSelectPanel).Required()
        .Field("leaderSelectRoot", &SiegeArmyPanel::leaderSelectRoot).Required()
        .Field("poolText", &SiegeArmyPanel::poolText)
        .Bind("ClickAddConfig", &SiegeArmyPanel::ClickAddConfig)
        .Bind("HideSelect", &SiegeArmyPanel::HideSelect)
        .Bind("HideLeaderSelect", &SiegeArmyPanel::HideLeaderSelect)
        .Bind("ClickClose", &SiegeArmyPanel::ClickClose)
        .Preview(SiegeArmyPreview);
}

}  // namespace Varnok::Client
