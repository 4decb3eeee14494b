// Recruiting at the tavern: a list of role records on offer (the tavern's own, or a recruit cart's),
// the one picked with its portrait, the barracks' room and the price, and the ways to dismiss
// roles. A recruit is taken out of the very list shown.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
struct TavernEventData;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class RewardCostResBarRoot;
class UnitInfoExItem;

// A list of role records held by its owner (the player data, a cart), kept alive with it.
using RoleListRef = std::shared_ptr<std::vector<Base::RoleDataPtr>>;

class TavernPanel : public UIPanel {
public:
    struct Args {
        RoleListRef tavernRoleLst;  // may be none: nothing on offer
    };
    Args args;
    UIListRoot* roleLstRoot = nullptr;
    Engine::GameObject* selectedRoot = nullptr;
    Engine::Image* portrait = nullptr;
    Engine::Text* contentText = nullptr;
    RewardCostResBarRoot* costRoot = nullptr;
    Base::RoleDataPtr selectedRole;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void RefreshRole();
    void SelectRole(const Base::RoleDataPtr& role);
    void ClickDetail();
    // Recruits the selected role into the barracks: full barracks refuse, a recruit pays its price
    // first, a barracks role that overflowed into the tavern comes back free; saves.
    void BuyRole();
    void ClickDisband();
    void ClickDisband2();
    void ClickClose() { ClosePanel(); }

    static RoleListRef PlayerTavernList();
    static RoleListRef CartList(const std::shared_ptr<Base::TavernEventData>& cart);
    // The reward pool pricing a recruit of that record.
    static int32_t PriceOf(const Base::SerializableRoleData& role);

private:
    bool Offered(const Base::RoleDataPtr& role) const;
    std::unique_ptr<UIList<Base::RoleDataPtr, UnitInfoExItem>> roleLst_;
};

}  // namespace Varnok::Client
