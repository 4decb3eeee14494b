// What the client core and its helpers ask of the player state. The player data registers its
// implementation when it exists; until then (and in tests that register nothing) the empty one
// answers: no player data, no formation, no current stage, nothing to pay with, nothing saved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleBuilding.h"
#include "units/SerializableRoleData.h"
#include "config/BaseConfig.h"

namespace Varnok::Base {
class Adventurer;
class CommonReward;
}

namespace Varnok::Client {

class IClientPlayerServices {
public:
    virtual ~IClientPlayerServices() = default;

    // --- the player data itself ---
    virtual bool HasPlayerData() const { return false; }
    // A new player data in MainGame's place (NewPlayerData), then FixShipData.
    virtual void ResetGame() {}
    virtual void FixShipData() {}
    // The endless mode's new player (NewPlayerData and the world manager's endless rule).
    virtual void NewEndlessPlayer() { ResetGame(); }
    virtual void SetAgreePrivacy(bool /*agree*/) {}
    virtual int32_t UserId() const { return 0; }
    virtual int32_t AccountId() const { return 0; }
    virtual std::string UserName() const { return {}; }
    virtual int32_t PortraitIndex() const { return -1; }
    // The whole save (PlayerData::SaveDatas and the enciphered file); nothing without player data.
    virtual void SavePlayerData() {}

    // --- battles ---
    // The formation with its reinforcement slots (PlayerData::EmbattleConfigs).
    virtual std::vector<Base::EmbattlePtr> EmbattleConfigs() const { return {}; }
    // The current stage world's light count; none without a current stage.
    virtual std::optional<int32_t> CurrentStageLightCount() const { return std::nullopt; }
    // The current area's god level override; -1 for none.
    virtual int32_t AreaGodLevelOverride() const { return -1; }
    // After a won endless battle: world level + 1, 50 gold and the next endless enemy.
    virtual void EndlessWin() {}
    // A lost ordinary battle: GameOver with Defeat (the game-over screen ends the run). Nothing
    // without player data.
    virtual void PlayerDefeat() {}

    // --- costs (each false when short, changing nothing) ---
    virtual bool UseMoney(int32_t /*gold*/) { return false; }
    virtual bool CostItem(int32_t /*itemId*/, int32_t /*count*/) { return false; }
    virtual bool CostScoreItem(const std::vector<Config::ItemKVP>& /*items*/) { return false; }
    virtual void ChangeRoleHP(const std::string& /*guid*/, int32_t /*change*/) {}

    // --- the tavern screen's disbanding (the player data's rules) ---
    // The free city roles, those entered for a mission included, that are not locked.
    virtual std::vector<Base::RoleDataPtr> DisbandableCityRoles() const { return {}; }
    virtual std::vector<Base::RoleDataPtr> TavernRoles() const { return {}; }
    // Each disbands the chosen roles and gives their experience items.
    virtual void DisbandCityRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& /*chosen*/) {}
    virtual void DisbandTavernRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& /*chosen*/) {}
};

IClientPlayerServices& ClientPlayerServices();
// Registers the player state's services; null restores the empty ones.
void RegisterClientPlayerServices(std::shared_ptr<IClientPlayerServices> services);

}  // namespace Varnok::Client
