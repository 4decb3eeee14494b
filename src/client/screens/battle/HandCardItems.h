// The player's hands in battle: a row per unit that can act with the selected unit's cards, the
// card item itself (also shown in reward lists and card choices), the exchange box of the ship's
// strategy cards, the rows of the switch list and the pointer relay of the (unfilled) actor
// buttons. Clicks go to the battle screen, which turns them into the driver's commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/UIDrag.h"
#include "client/UIList.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
class BattleActor;
class Card;
class CellBattleField;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CellBattleUIPanel;
class CountDisplay;

using BattleActorPtr = std::shared_ptr<Base::BattleActor>;
using CardPtr = std::shared_ptr<Base::Card>;

// One card: icon, name, cost, numbers, element tag and the default-card marker.
class CardItem : public UIListItem<CardPtr> {
public:
    static constexpr Engine::Color skillFriendly{0xA1 / 255.0f, 0xC1 / 255.0f, 0x85 / 255.0f, 1};
    static constexpr Engine::Color skillAttack{0xC1 / 255.0f, 0xA8 / 255.0f, 0x85 / 255.0f, 1};
    static constexpr Engine::Color costShort{1, 0, 0, 1};

    CardPtr _card;
    BattleActorPtr _owner;
    bool _canSelectTarget = false;
    CellBattleUIPanel* _panel = nullptr;

    Engine::Image* icon = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* costText = nullptr;
    Engine::Text* descText = nullptr;       // optional
    Engine::Image* needItemIcon = nullptr;  // only on cards that have one
    Engine::GameObject* defaultMarker = nullptr;
    Engine::GameObject* lightRoot = nullptr;  // each root with a "Text" child
    Engine::GameObject* darkRoot = nullptr;
    Engine::GameObject* attackRoot = nullptr;
    Engine::GameObject* bpRoot = nullptr;
    Engine::GameObject* elementRoot = nullptr;
    Engine::GameObject* tooltip = nullptr;  // optional, with a "Text" child
    Engine::GameObject* buffLstRoot = nullptr;  // optional; never filled

    void Awake() override;
    void OnDestroy() override;
    void DrawToDo(const CardPtr& card) override;
    void RefreshSelected();
    void RefreshSimpleInfo();

    // The card's holder: its external actor when unbound, else the actor of its binding guid on
    // the given field (none when it has left).
    static BattleActorPtr FindOwner(const Base::Card& card, Base::CellBattleField* field);
    // "光", "暗", "光暗" or empty.
    static std::string ElementTag(bool light, bool dark);
};

// A unit's row: portrait, MP marks, and (for the selected unit) its hand.
class ActorRoot : public UIListItem<BattleActorPtr> {
public:
    static constexpr Engine::Vec3 unselectedScale{0.8f, 0.8f, 0.8f};

    Engine::Image* portrait = nullptr;
    UIListRoot* lstRoot = nullptr;
    Engine::Text* skillBtnText = nullptr;  // optional
    std::unique_ptr<UIList<CardPtr, CardItem>> cardUILst;
    Engine::GameObject* ActionValueRoot = nullptr;
    CountDisplay* countDisplay = nullptr;
    Engine::GameObject* changeCardBtn = nullptr;  // optional; the ship's exchange
    CellBattleUIPanel* panel = nullptr;
    BattleActorPtr actor;

    using UIListItem::Init;
    void Awake() override;
    void Init(CellBattleUIPanel* screen) { panel = screen; }
    void DrawToDo(const BattleActorPtr& unit) override;
    void Refresh();
    void SetGrey(bool isGrey);
    CardItem* GetCardItem(int32_t index) const;

    void OnClickShuffle();
    void ClickPortrait();
    void ClickActorInfo();
    void ClickChangeCard();

private:
    std::shared_ptr<Base::CellBattleField> Field() const;
};

// A card offered in a choice; handIndex is its place in the hand it came from (-1 for none), so
// that what is picked can be told apart from other cards of the same id.
struct CardSelectData {
    int32_t id = 0;
    bool isSelected = false;
    BattleActorPtr actor;
    int32_t handIndex = -1;
};
using CardSelectDataPtr = std::shared_ptr<CardSelectData>;

class CardSelectItem : public UIListItem<CardSelectDataPtr> {
public:
    Engine::Text* text = nullptr;
    Engine::Text* costText = nullptr;
    CardItem* cardItem = nullptr;
    Engine::GameObject* selectedObj = nullptr;
    void DrawToDo(const CardSelectDataPtr& datum) override;

private:
    CardPtr card_;
};

// Pick exactly multiCount cards, then confirm.
class MultiSelectRoot : public Engine::Component {
public:
    using ConfirmAction = std::function<void(const std::vector<CardSelectDataPtr>&)>;

    int32_t multiCount = 0;
    std::vector<CardSelectDataPtr> selectLst;
    ConfirmAction confirmAction;
    std::function<void()> closeEvent;  // optional
    Engine::Text* titleText = nullptr;
    Engine::GameObject* confirmBtn = nullptr;
    Engine::GameObject* selectRoot = nullptr;  // the box
    UIListRoot* lstRoot = nullptr;
    std::unique_ptr<UIList<CardSelectDataPtr, CardSelectItem>> list;

    void Init(const std::vector<CardSelectDataPtr>& datas, int32_t count, ConfirmAction confirm);
    void Show(std::function<void()> onClose);
    void ClickItem(const CardSelectDataPtr& datum);
    void ClickConfirm();
    void ClickCancel();
    void Close();
    // The picked data, in list order.
    std::vector<CardSelectDataPtr> GetPicked() const;

private:
    void Redraw();
};

// A member that can be switched in: name, HP, shield, BP, cost, stamina and portrait.
class SwitchActorItem : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* hpText = nullptr;
    Engine::Text* shieldText = nullptr;
    Engine::Text* bpText = nullptr;
    Engine::Text* costText = nullptr;
    Engine::Text* staminaText = nullptr;
    Engine::Image* portrait = nullptr;
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& member) override;
};

struct BattleCellData {
    BattleActorPtr actor;
};

// A unit button that can be pressed and dragged onto the field. The screen's list of them is
// never filled, so this only draws and relays its pointer to the actions given.
class DragActorBtnItem : public UIListItem<std::shared_ptr<BattleCellData>> {
public:
    Engine::Image* portrait = nullptr;
    Engine::GameObject* selectedObj = nullptr;  // optional
    Engine::GameObject* prisonerObj = nullptr;  // optional
    Engine::GameObject* bossFlag = nullptr;     // optional
    UIDrag* drag = nullptr;
    std::function<void(Engine::PointerEventData&, const BattleActorPtr&)> onPointerDown;
    std::function<void(Engine::PointerEventData&)> onPointerUp;
    void DrawToDo(const std::shared_ptr<BattleCellData>& cell) override;
};

}  // namespace Varnok::Client
