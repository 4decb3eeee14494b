// Small widgets of the battle family: the strategy card label, and two choice roots of the battle
// screen (a card to take, and a supply to call in: a card for fuel or a member of the ship's crew
// as a reinforcement). The battle screen keeps both roots hidden; nothing in the running game
// opens them yet.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/screens/battle/HandCardItems.h"
#include "platform/engine/Engine.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class TooltipElement;

// A strategy card's name and cost, its description on hover.
class CardSimpleItem : public Engine::Component {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* costText = nullptr;
    void Awake() override;
    void Init(int32_t cardId);

private:
    TooltipElement* _tip = nullptr;
};

// One card to take among several; the confirm action gets the card id.
class CardSelectRoot : public Engine::Component {
public:
    using ConfirmAction = std::function<void(int32_t)>;
    Engine::GameObject* selectRoot = nullptr;
    UIListRoot* lstRoot = nullptr;
    Engine::Text* titleText = nullptr;
    std::vector<CardSelectDataPtr> datas;
    ConfirmAction confirmAction;

    void Awake() override;
    void InitTitle(const std::string& text);
    void Init(const std::vector<CardSelectDataPtr>& list, ConfirmAction confirm);
    void ClickItem(const CardSelectDataPtr& datum);
    void Close();

private:
    std::unique_ptr<UIList<CardSelectDataPtr, CardSelectItem>> list_;
    bool titled_ = false;
};

// A supply: a strategy card id (isCard), else the index of a member in the ship's crew.
struct SupplySelectData {
    int32_t id = 0;
    bool isCard = false;
};
using SupplySelectDataPtr = std::shared_ptr<SupplySelectData>;

class SupplySelectItem : public UIListItem<SupplySelectDataPtr> {
public:
    Engine::Text* text = nullptr;
    CardItem* cardItem = nullptr;
    void DrawToDo(const SupplySelectDataPtr& datum) override;

private:
    CardPtr card_;
};

class SupplyRoot : public Engine::Component {
public:
    Engine::GameObject* selectRoot = nullptr;
    UIListRoot* lstRoot = nullptr;
    Engine::Text* resText = nullptr;
    Engine::Text* soldierText = nullptr;
    std::function<void()> closeAction;

    void OnEnable() override;
    void Init(const std::vector<SupplySelectDataPtr>& list);
    void Show(std::function<void()> onClose);
    void ClickItem(const SupplySelectDataPtr& datum);
    void Close();
    // How far off a member called in as a reinforcement arrives: 4 x its rank + 4, give or take one.
    static int32_t ReinforceDistance(int32_t rank);

private:
    std::unique_ptr<UIList<SupplySelectDataPtr, SupplySelectItem>> list_;
};

}  // namespace Varnok::Client
