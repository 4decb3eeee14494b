// The hospital: its description, what it produces and when, when the barracks next recover
// stamina, a role's stamina restored in full for a rewarded video, and the beds' speed-up.
#pragma once

#include <string>
#include <vector>

#include "client/screens/home/HQBuildingPanel.h"
#include "config/BaseConfig.h"
#include "player/ItemData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class CounterDownItem;

// A bed's occupant: none, a role lying in the hospital's own list, or a barracks role.
struct HospitalSelectData {
    bool isEmpty = true;
    bool isHospitalRole = false;
    int32_t hospitalIndex = 0;
    std::string guid;

    Base::RoleDataPtr GetRole() const;
    std::string GetGuid() const;
};

class HospitalPanel : public HQBuildingPanel {
public:
    CounterDownItem* leftTimeCounter = nullptr;
    CounterDownItem* healCounter = nullptr;
    Engine::GameObject* speedUpBtnObj = nullptr;  // optional: shown only while a bed heals

    Base::EHQBuildingType BuildingType() const override { return Base::EHQBuildingType::Hospital; }
    void OnOpen() override;
    void Refresh() override;
    void RefreshBuildingInfo();
    void ClickHealMember();
    void SpeedUpHeal();

    // The confirm text for restoring this role's stamina.
    static std::string HealQuestion(const Base::Adventurer& unit);
    // Gives the role its whole stamina back and saves, if it is still in the barracks; the screen
    // redraws only while it is open.
    static void GrantFullStamina(const std::string& guid);

    static std::vector<Config::ItemKVP> GetCostKVP(int32_t rewardPoolId);
    static std::vector<Base::ItemDataPtr> GetHospitalItemLst();
    static std::vector<std::shared_ptr<Base::Adventurer>> GetUnitDataLst(const std::vector<Base::RoleDataPtr>& records);
    static bool IsGemUnlock();
    static bool IsNormalUnlock();
    static bool CheckHealing();
};

}  // namespace Varnok::Client
