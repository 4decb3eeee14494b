// The strategy cards the player holds, shown from the world map for the cell chosen there: each
// card with its name, and the picked card's description beside the cell it would be played on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "core/Coordinate.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class StrategyCardItem;

class StrategyPanel : public UIPanel {
public:
    static constexpr const char* kNoCard = "暂无策略卡";
    static constexpr const char* kNoCell = "未选择格子";

    struct Args {
        Base::Coordinate cell = Base::Coordinate::Void;
    };
    Args args;

    UIListRoot* cardLstRoot = nullptr;
    Engine::Text* cellText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::GameObject* emptyObj = nullptr;
    Base::Coordinate cell = Base::Coordinate::Void;
    int32_t selectedCard = 0;

    void OnOpen() override;
    void AddListeners() override;
    void Redraw();
    void SelectCard(int32_t cardId);
    void ClickClose() { ClosePanel(); }
    // The cards held: those of the run, then the special ones.
    static std::vector<int32_t> Cards();

private:
    std::unique_ptr<UIList<int32_t, StrategyCardItem>> cardLst_;
};

}  // namespace Varnok::Client
