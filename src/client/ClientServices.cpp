/*
 * Forwards the client's questions to the player data that is current at the moment of the call,
 * and the model's requests to the client's panels, hints and analytics. Without player data the
 * queries and costs give the same answers as the empty base class and changes to the player do
 * nothing, so callers need no check of their own. The two directions meet in saving: a save asked
 * for by the model goes back through the registered player services. RegisterClientServices has to
 * run before either direction is connected.
 */
#include "client/ClientServices.h"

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
#include "world/WorldUtils.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {
namespace {

// The pointer is borrowed from the slot's owner. Fetch it anew in each call and don't hold it
// across anything that refills the slot, such as starting a new game.
Base::PlayerData* Player() { return Base::CurrentPlayerSlot().get(); }

constexpr int32_t kEndlessWinGold = 50;

}  // namespace

bool PlayerForClient::HasPlayerData() const { return Player() != nullptr; }
void PlayerForClient::ResetGame() { Base::StartNewGame(); }
// The endless rule comes second so that it works on the new game and not on the one being left.
void PlayerForClient::NewEndlessPlayer() {
    Base::StartNewGame();
    Base::WorldManager::Instance().ProcessEndlessRule();
}
void PlayerForClient::FixShipData() {
    if (auto* p = Player()) p->FixShipData();
}
void PlayerForClient::SetAgreePrivacy(bool agree) {
    if (auto* p = Player()) p->agreePrivacy = agree;
}
int32_t PlayerForClient::UserId() const { return Player() ? Player()->userId : 0; }
int32_t PlayerForClient::AccountId() const { return Player() ? Player()->accountId : 0; }
std::string PlayerForClient::UserName() const { return Player() ? Player()->userName : std::string(); }
int32_t PlayerForClient::PortraitIndex() const { return Player() ? Player()->portraitIndex : -1; }

// The write comes first: if it throws, neither the SaveInfo message nor the online status goes
// out, so listeners hear only of a save that returned normally.
void PlayerForClient::SavePlayerData() {
    auto* p = Player();
    if (!p) return;
    Base::SaveStore().Write(*p);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::SaveInfo);
    // Online state 1, quietly: a player without network is not stopped after each save.
    if (Engine::Engine::TryGet()) NetClientHelper::SendRoleStatus(std::to_string(p->userId), p->accountId, 1);
}

std::vector<Base::EmbattlePtr> PlayerForClient::EmbattleConfigs() const {
    return Player() ? Player()->EmbattleConfigs() : std::vector<Base::EmbattlePtr>{};
}

std::optional<int32_t> PlayerForClient::CurrentStageLightCount() const {
    if (auto world = Base::WorldPlayerServices().CurWorld()) return world->lightCount;
    return std::nullopt;
}

// An area id without a row answers -1, the same as an area with no override.
int32_t PlayerForClient::AreaGodLevelOverride() const {
    const auto* area = Config::GetConfig<Config::AreaConfig>(Base::WorldPlayerServices().AreaId());
    return area ? area->godLevelOverride : -1;
}

// The next enemy is asked for last, when level and gold already have their new values: a win at
// world level 4 has made it 5 before that call.
void PlayerForClient::EndlessWin() {
    auto* p = Player();
    if (!p) return;
    ++p->worldLevel;
    p->GoldChange(kEndlessWinGold);
    Base::WorldManager::Instance().ProcessNextEndlessEnmey();
}

// The game-over screen takes the defeat from here: it ends the run and takes the crew home.
void PlayerForClient::PlayerDefeat() {
    if (auto* p = Player()) p->PlayerDefeat();
}

// Without player data the && stops at false, so GameHelper shows the same hint as for a player who
// is short.
bool PlayerForClient::UseMoney(int32_t gold) { return Player() && Player()->UseMoney(gold); }
bool PlayerForClient::CostItem(int32_t itemId, int32_t count) { return Player() && Player()->CostItem(itemId, count); }
bool PlayerForClient::CostScoreItem(const std::vector<Config::ItemKVP>& items) {
    return Player() && Player()->CostScoreItem(items);
}

// Looks the role up by guid among all members, skipping empty entries. The first match ends the
// search, and an unknown guid changes nothing.
void PlayerForClient::ChangeRoleHP(const std::string& guid, int32_t change) {
    auto* p = Player();
    if (!p) return;
    for (const auto& unit : p->GetAllMember())
        if (unit && unit->guid == guid) {
            p->ChangeRoleHP(unit, change);
            return;
        }
}

std::vector<Base::RoleDataPtr> PlayerForClient::DisbandableCityRoles() const {
    return Player() ? Player()->GetDisbandableCityRoles() : std::vector<Base::RoleDataPtr>{};
}

// The list is returned by value, so a screen may sort or filter it without disturbing the player's
// own list.
std::vector<Base::RoleDataPtr> PlayerForClient::TavernRoles() const {
    return Player() ? Player()->tavernRoleLst : std::vector<Base::RoleDataPtr>{};
}

void PlayerForClient::DisbandCityRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
    if (auto* p = Player()) p->DisbandCityRoles(chosen);
}

void PlayerForClient::DisbandTavernRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
    if (auto* p = Player()) p->DisbandTavernRoles(chosen);
}

// Goes through the registered services and not straight to PlayerForClient, so another registered
// implementation also receives the model's saves.
void ClientForModel::SavePlayerData() { ClientPlayerServices().SavePlayerData(); }

void ClientForModel::OpenWorldEventPanel(int32_t worldEventId) {
    UIManager::Instance().OpenPanel(UIPanelType::TriggerEventPanel, worldEventId);
}

void ClientForModel::CustomEvent(const std::string& name, int32_t count,
                                      const std::map<std::string, std::string>& parameters) {
    auto& analytics = Engine::OutsideServices::Analytics();
    if (analytics.enabled()) analytics.CustomEvent(name, count, parameters);
}

void ClientForModel::ShowHint(const std::string& text) {
    // Hints need the client core's popups; a model running without a client only logs them.
    if (ClientCore::HasInstance()) GameHelper::ShowHint(text);
    else Base::DebugInfo::Log(text);
}

// Until this has run, the empty player services answer, and every cost asked through GameHelper
// fails as if the player were short.
void RegisterClientServices() {
    RegisterClientPlayerServices(std::make_shared<PlayerForClient>());
    Base::RegisterModelClientServices(std::make_shared<ClientForModel>());
}

}  // namespace Varnok::Client
