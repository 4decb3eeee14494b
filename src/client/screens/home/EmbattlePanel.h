// The formation of the expedition party: six slots on two columns filled from the ship members by
// dragging, within the ship's leadership. The screen works on copies of the units while it is
// open and writes the formation into the player data once, when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/home/RoleListPanel.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class DragOutScrollView;

class EmbattleBtnDataItem : public RoleListItem {
public:
    bool isEmbattle = false;
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
};

class EmbattlePanel : public UIPanel {
public:
    using AdventurerPtr = std::shared_ptr<Base::Adventurer>;
    static constexpr int32_t kSlotCount = 6;

    std::vector<AdventurerPtr> embattleConfigs;  // always kSlotCount entries, empty ones none
    std::vector<AdventurerPtr> members;
    UIListRoot* scrollRoot = nullptr;
    UIListRoot* embattleRoot = nullptr;
    Engine::GameObject* dragRoot = nullptr;
    DragOutScrollView* dragOutScrollView = nullptr;
    Engine::Text* embattleCount = nullptr;
    EmbattleBtnDataItem* dragItem = nullptr;
    AdventurerPtr _selected;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void ClickClose() { ClosePanel(); }

    void HandleOnPointerDownEvent(EmbattleBtnDataItem* item, Engine::PointerEventData& e);
    void HandleOnDragEvent(Engine::PointerEventData& e);
    void HandleOnPointerUpEvent(EmbattleBtnDataItem* item, Engine::PointerEventData& e);
    void DragEnd(Engine::PointerEventData& e, EmbattleBtnDataItem* item);
    // The slot whose square (in embattleRoot's own units, edges included) holds the point, the
    // lower number on a shared edge; -1 for none.
    static int32_t SlotAtLocal(Engine::Vec2 local);
    static Engine::Vec2 SlotCentre(int32_t slot);
    int32_t SlotNeed() const;

private:
    void Redraw();
    void ShowDragItem(Engine::Vec2 screenPoint);
    int32_t SlotOf(const AdventurerPtr& unit) const;
    std::unique_ptr<UIList<AdventurerPtr, EmbattleBtnDataItem>> uiList_;
    std::unique_ptr<UIList<AdventurerPtr, EmbattleBtnDataItem>> embattleList_;
    bool committed_ = true;
};

}  // namespace Varnok::Client
