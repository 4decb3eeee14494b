// The camp: the recruits a building offers for gold, the one picked with its price and the hire,
// details and leave buttons, and the hired members not in the formation. In toolsman mode the same
// screen hires toolsmen for the ship. The screen keeps the building it was opened for: a hire takes
// the recruit out of that building's own list, and the advert refresh refills that building only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/TeamInteractBtnItem.h"
#include "world/CellBuilding.h"

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class RoleListItem;

struct CampPanelOption {
    bool isToolsman = false;
    CampPanelOption() = default;
    explicit CampPanelOption(bool toolsman) : isToolsman(toolsman) {}
};

// One recruit: portrait, name, health, and the stun mark while it has no health left.
class UnitInfoItem : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    Engine::Text* hpText = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::GameObject* stunFlagObj = nullptr;  // may be none
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
};

class CampPanel : public UIPanel {
public:
    using AdventurerPtr = std::shared_ptr<Base::Adventurer>;
    struct Args {
        Base::CellBuildingPtr building;  // none: no recruits and no hire block
        CampPanelOption option;          // none given: normal mode
    };
    Args args;

    UIListRoot* roleBtnListRoot = nullptr;
    UIListRoot* scrollRoot = nullptr;
    UIListRoot* btnRoot = nullptr;
    Engine::Text* goldText = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::Text* dialogText = nullptr;
    Engine::Text* retinueText = nullptr;
    Engine::GameObject* interactRoot = nullptr;

    AdventurerPtr selectedActor;
    std::vector<AdventurerPtr> recruits;
    std::vector<AdventurerPtr> party;

    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;

    void RefreshTeam();
    void SelectRole(const AdventurerPtr& unit);
    // Pays the price in one payment and only then lets the recruit join; refused with a hint and
    // no change at all when gold, the formation or the ship's room is short.
    bool Hire(const AdventurerPtr& unit);
    void AddMember(const Base::Adventurer& unit);
    void RemoveMember(const Base::Adventurer& unit);
    void Sleep();
    void OnClickGMRefresh();
    void ClickClose() { ClosePanel(); }
    bool IsToolsman() const { return args.option.isToolsman; }
    // The refresh the advert pays for: the building shown, refilled and shown again; nothing
    // when it is no longer part of the current stage.
    static void RefreshBuilding(const std::weak_ptr<Base::CellBuilding>& shown);

private:
    void RedrawGold();
    std::unique_ptr<UIList<AdventurerPtr, UnitInfoItem>> roleLst_;
    std::unique_ptr<UIList<AdventurerPtr, RoleListItem>> uiList_;
    std::unique_ptr<UIList<TeamInteractDataPtr, TeamInteractBtnItem>> btnLst_;
    std::vector<TeamInteractDataPtr> buttons_;
};

}  // namespace Varnok::Client
