/*
 * Answers the client's questions about the current player and passes its commands on to the player
 * and world objects, while a second, smaller service lets the game model reach saving, panels,
 * analytics and hints. No player is stored here: each call looks up the current slot again, so a
 * newly started game is picked up at once. With no player, commands do nothing, spending reports
 * false and queries give a neutral value. RegisterPlayerClientServices installs both services and
 * has to run before code that relies on them.
 */
#include "client/PlayerClientServices.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "core/DebugInfo.h"
#include "player/CurrentPlayer.h"
#include "units/Adventurer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "client/NetClientHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {
namespace {

// Borrowed pointer, null while the slot is empty. Fetch it again for each operation, since
// starting a new game can replace the player behind it.
Base::PlayerData* Player() { return Base::CurrentPlayerSlot().get(); }

constexpr int32_t kEndlessWinGold = 50;

}  // namespace

bool PlayerClientServices::HasPlayerData() const { return Player() != nullptr; }
void PlayerClientServices::ResetGame() { Base::StartNewGame(); }
// The endless rule works on the current game, so the new one has to be started first.
void PlayerClientServices::NewEndlessPlayer() {
    Base::StartNewGame();
    Base::WorldManager::Instance().ProcessEndlessRule();
}
void PlayerClientServices::FixShipData() {
    if (auto* p = Player()) p->FixShipData();
}
void PlayerClientServices::SetAgreePrivacy(bool agree) {
    if (auto* p = Player()) p->agreePrivacy = agree;
}
// Without a player both ids read 0 and the name is empty, but the portrait is -1, because 0 could
// be a real index.
int32_t PlayerClientServices::UserId() const { return Player() ? Player()->userId : 0; }
int32_t PlayerClientServices::AccountId() const { return Player() ? Player()->accountId : 0; }
std::string PlayerClientServices::UserName() const { return Player() ? Player()->userName : std::string(); }
int32_t PlayerClientServices::PortraitIndex() const { return Player() ? Player()->portraitIndex : -1; }

// The save is written before SaveInfo goes out, so listeners react to a finished write. The status
// call comes last and is skipped when no engine runs, which lets a model without a client save
// too.
void PlayerClientServices::SavePlayerData() {
    auto* p = Player();
    if (!p) return;
    Base::SaveStore().Write(*p);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::SaveInfo);
    // Online state 1, quietly: a player without network is not stopped after each save.
    if (Engine::Engine::TryGet()) NetClientHelper::SendRoleStatus(std::to_string(p->userId), p->accountId, 1);
}

std::vector<Base::EmbattlePtr> PlayerClientServices::EmbattleConfigs() const {
    return Player() ? Player()->EmbattleConfigs() : std::vector<Base::EmbattlePtr>{};
}

// An empty result means there is no current world, which differs from a world whose light count is
// 0.
std::optional<int32_t> PlayerClientServices::CurrentStageLightCount() const {
    if (auto world = Base::WorldPlayerServices().CurWorld()) return world->lightCount;
    return std::nullopt;
}

// -1 stands for "no override" when the current area has no config row.
int32_t PlayerClientServices::AreaGodLevelOverride() const {
    const auto* area = Config::GetConfig<Config::AreaConfig>(Base::WorldPlayerServices().AreaId());
    return area ? area->godLevelOverride : -1;
}

// The level goes up before the next enemy is prepared, so that step already sees the new value: a
// win at worldLevel 3 makes it 4, adds 50 gold, then sets up the following fight.
void PlayerClientServices::EndlessWin() {
    auto* p = Player();
    if (!p) return;
    ++p->worldLevel;
    p->GoldChange(kEndlessWinGold);
    Base::WorldManager::Instance().ProcessNextEndlessEnmey();
}

// The spending calls return false both when there is no player and when the player refuses the
// cost, so callers cannot tell the two apart.
bool PlayerClientServices::UseMoney(int32_t gold) { return Player() && Player()->UseMoney(gold); }
bool PlayerClientServices::CostItem(int32_t itemId, int32_t count) { return Player() && Player()->CostItem(itemId, count); }
bool PlayerClientServices::CostScoreItem(const std::vector<Config::ItemKVP>& items) {
    return Player() && Player()->CostScoreItem(items);
}

// Finds the member by guid and changes the first match only; an unknown guid is ignored. Returning
// straight after the change also means the member list is not walked any further once HP has been
// altered.
void PlayerClientServices::ChangeRoleHP(const std::string& guid, int32_t change) {
    auto* p = Player();
    if (!p) return;
    for (const auto& unit : p->GetAllMember())
        if (unit && unit->guid == guid) {
            p->ChangeRoleHP(unit, change);
            return;
        }
}

// Locked roles are left out, so they are never offered for disbanding.
std::vector<Base::RoleDataPtr> PlayerClientServices::DisbandableCityRoles() const {
    std::vector<Base::RoleDataPtr> out;
    if (auto* p = Player())
        for (const auto& role : p->GetFreeCityRoleLst(true))
            if (role && !role->isLocked) out.push_back(role);
    return out;
}

std::vector<Base::RoleDataPtr> PlayerClientServices::TavernRoles() const {
    return Player() ? Player()->tavernRoleLst : std::vector<Base::RoleDataPtr>{};
}

void PlayerClientServices::DisbandRole(const std::shared_ptr<Base::Adventurer>& unit) {
    if (auto* p = Player(); p && unit) p->DisbandRole(unit);
}

// The unit is checked along with the player because it is dereferenced for this call.
void PlayerClientServices::DisbandTavernRole(const std::shared_ptr<Base::Adventurer>& unit) {
    if (auto* p = Player(); p && unit) p->DisbandTavernRole(*unit);
}

void PlayerClientServices::AddGlobalReward(const std::shared_ptr<Base::CommonReward>& reward) {
    if (auto* p = Player()) p->AddGlobalReward(reward);
}

void ModelClientServices::SavePlayerData() { ClientPlayerServices().SavePlayerData(); }

// The id is wrapped twice, as an any inside PanelArgs inside another any. The receiver has to
// unwrap in that order and cast to exactly int32_t, since any_cast does not convert between number
// types.
void ModelClientServices::OpenWorldEventPanel(int32_t worldEventId) {
    // The world-event screen is built with the expedition's screens; until then its stand-in.
    UIManager::Instance().OpenPanel("WorldEventPanel", std::any(PanelArgs{std::any(worldEventId)}), false);
}

void ModelClientServices::CustomEvent(const std::string& name, int32_t count,
                                      const std::map<std::string, std::string>& parameters) {
    auto& analytics = Engine::OutsideServices::Analytics();
    if (analytics.enabled()) analytics.CustomEvent(name, count, parameters);
}

void ModelClientServices::ShowHint(const std::string& text) {
    // Hints need the client core's popups; a model running without a client only logs them.
    if (ClientCore::HasInstance()) GameHelper::ShowHint(text);
    else Base::DebugInfo::Log(text);
}

// Two separate registries are filled: one serves client code, the other the game model.
void RegisterPlayerClientServices() {
    RegisterClientPlayerServices(std::make_shared<PlayerClientServices>());
    Base::RegisterClientServices(std::make_shared<ModelClientServices>());
}

}  // namespace Varnok::Client
