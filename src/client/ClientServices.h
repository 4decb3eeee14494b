// The player data answering the client's seams: what the client core and GameHelper ask of the
// player state (IClientPlayerServices), and what the model asks of the client (the save, the
// world-event screen, a hint; Base::IModelClientServices). Each call reads the current player data.
#pragma once

#include "client/ClientPlayerServices.h"
#include "core/ModelClientServices.h"

namespace Varnok::Client {

class PlayerForClient : public IClientPlayerServices {
public:
    bool HasPlayerData() const override;
    void ResetGame() override;
    void NewEndlessPlayer() override;
    void FixShipData() override;
    void SetAgreePrivacy(bool agree) override;
    int32_t UserId() const override;
    int32_t AccountId() const override;
    std::string UserName() const override;
    int32_t PortraitIndex() const override;
    void SavePlayerData() override;
    std::vector<Base::EmbattlePtr> EmbattleConfigs() const override;
    // From the campaign world: the current stage run and the area's row.
    std::optional<int32_t> CurrentStageLightCount() const override;
    int32_t AreaGodLevelOverride() const override;
    void EndlessWin() override;
    void PlayerDefeat() override;
    bool UseMoney(int32_t gold) override;
    bool CostItem(int32_t itemId, int32_t count) override;
    bool CostScoreItem(const std::vector<Config::ItemKVP>& items) override;
    void ChangeRoleHP(const std::string& guid, int32_t change) override;
    std::vector<Base::RoleDataPtr> DisbandableCityRoles() const override;
    std::vector<Base::RoleDataPtr> TavernRoles() const override;
    void DisbandCityRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) override;
    void DisbandTavernRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) override;
};

class ClientForModel : public Base::IModelClientServices {
public:
    void SavePlayerData() override;
    void OpenWorldEventPanel(int32_t worldEventId) override;
    void CustomEvent(const std::string& name, int32_t count,
                     const std::map<std::string, std::string>& parameters) override;
    void ShowHint(const std::string& text) override;
};

// Both, registered at start-up.
void RegisterClientServices();

}  // namespace Varnok::Client
