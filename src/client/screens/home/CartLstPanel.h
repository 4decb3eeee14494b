// The tavern's carts: one card per visitor (recruits, smith, enchanter, a traveller with a task, the
// legion's merchant, the slot opener, the diviner) with their portraits and the time they stay;
// the card's button serves the visitor. A cart that has left refuses, and the list follows the
// tavern's own changes.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/UnitRecords.h"

namespace Varnok::Base {
struct TavernEventData;
class Adventurer;
struct RoleTalentPool;
}  // namespace Varnok::Base

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class CounterDownItem;
using TavernEventPtr = std::shared_ptr<Base::TavernEventData>;

class CartItem : public UIListItem<TavernEventPtr> {
public:
    Engine::Text* eventType = nullptr;
    Engine::GameObject* roleLstRoot = nullptr;  // its children's images are the portrait slots
    CounterDownItem* refreshCD = nullptr;
    std::vector<int32_t> roleLst;               // profession ids, rebuilt at every draw

    void DrawToDo(const TavernEventPtr& cart) override;
    void RefreshRoleLst();
    void ClickInteract();
};

class CartLstPanel : public UIPanel {
public:
    UIListRoot* lstRoot = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickInn();
    void ClickClose() { ClosePanel(); }

    // The label and the portraits of a kind of cart; the label is empty for an unknown kind.
    static const char* Label(const Base::TavernEventData& cart);
    static std::vector<int32_t> Portraits(const Base::TavernEventData& cart);
    // Whether the cart still stands at the tavern (in the player's list and not gone yet).
    static bool StillHere(const TavernEventPtr& cart);
    // What the card's button does, by kind (a cart that has left refuses with a hint).
    static void Serve(const TavernEventPtr& cart);

    // The slot opener: pieces it can work on and the price of one opening.
    static Base::EquipList SlotEquipment();
    static int32_t OpenSlotPrice(const Base::EquipData& equip);
    static void OpenSlot(const TavernEventPtr& cart, const Base::EquipPtr& equip);
    // The diviner: the role's talent switch, one step after the other.
    static void SwitchTalent(const TavernEventPtr& cart);
    static void ChooseTalentPool(const TavernEventPtr& cart, const std::shared_ptr<Base::Adventurer>& role);
    static void ConfirmTalentSwitch(const TavernEventPtr& cart, const std::shared_ptr<Base::Adventurer>& role,
                                    const std::shared_ptr<Base::RoleTalentPool>& pool, int32_t newIndex);

private:
    std::unique_ptr<UIList<TavernEventPtr, CartItem>> cartLst_;
};

}  // namespace Varnok::Client
