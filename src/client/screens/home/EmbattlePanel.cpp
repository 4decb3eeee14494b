/*
 * Edits the battle formation on a working copy: OnOpen loads the saved slots and the unplaced
 * members, drags move units between the two, and OnClose writes the result back to the player.
 * Drags from a slot come through UIDrag and drags from the member list through dragOutScrollView,
 * but both end in DragEnd, which checks the limits before it changes anything. Each accepted move
 * calls Redraw, which binds the slot items again. Units are matched by guid.
 */
#include "client/screens/home/EmbattlePanel.h"

#include <algorithm>

#include "battle/UnitFormulas.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIDrag.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/common/DragOutScrollView.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/UiExtras.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Without a player or ship the limit is 0, so DragEnd refuses a unit with any need.
int32_t MaxLeaderShip() {
    auto* player = Player();
    return player && player->shipData ? player->shipData->MaxLeaderShip() : 0;
}

// An empty slot costs 0, so DragEnd can subtract the need of a slot's occupant without testing for
// one.
int32_t Need(const std::shared_ptr<Base::Adventurer>& unit) { return unit ? Base::UnitFormulas::CalcLeadShipNeed(*unit) : 0; }

}  // namespace

void EmbattleBtnDataItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    RoleListItem::DrawToDo(unit);
    // Set after the base draw so that this text is the one that stays: a unit X with a need of 12
    // reads "X(12)".
    if (unit) GetRefsText("Name")->SetText(unit->Name + Common::StrFormat("({0})", Need(unit)));
}

void EmbattlePanel::Awake() {
    UIPanel::Awake();
    uiList_ = UIList<AdventurerPtr, EmbattleBtnDataItem>::Create(scrollRoot, false);
    embattleList_ = UIList<AdventurerPtr, EmbattleBtnDataItem>::Create(embattleRoot, false);
    if (dragOutScrollView) {
        dragOutScrollView->dragOutStartEvent.push_back([](Engine::GameObject* copy, Engine::GameObject* entry) {
            auto* shown = entry ? entry->GetComponent<EmbattleBtnDataItem>() : nullptr;
            auto* item = copy ? copy->GetComponent<EmbattleBtnDataItem>() : nullptr;
            if (item && shown) {
                // Marks the copy as coming from the member list, so DragEnd looks its unit up in
                // members and not in the slots.
                item->isEmbattle = false;
                item->Refresh(shown->data);
            }
        });
        dragOutScrollView->dragEndEvent.push_back([this](Engine::GameObject* copy, Engine::PointerEventData& e) {
            if (auto* item = copy ? copy->GetComponent<EmbattleBtnDataItem>() : nullptr) DragEnd(e, item);
        });
    }
}

void EmbattlePanel::OnOpen() {
    committed_ = false;
    if (dragItem) dragItem->gameObject()->SetActive(false);
    // Gives the vector its full size, with null for an empty slot; SlotOf and DragEnd index it
    // without a bounds check, so it must keep that size.
    embattleConfigs.assign(kSlotCount, nullptr);
    members.clear();
    if (auto* player = Player()) {
        for (const auto& e : player->embattleConfigs)
            if (e && e->role && e->index >= 0 && e->index < kSlotCount)
                embattleConfigs[static_cast<std::size_t>(e->index)] = Base::Utils::GetAdventurerFromData(*e->role);
        // SlotOf reads embattleConfigs, so the slots have to be filled first; otherwise a placed
        // unit could also appear in the member list.
        for (const auto& m : player->guildMembers())
            if (SlotOf(m) < 0) members.push_back(m);
    }
    Redraw();
    _selected = members.empty() ? nullptr : members.front();
}

void EmbattlePanel::AddListeners() {
    AddListener(Base::EEvent::AdventurerEquipChange, [](const Base::MsgParam&) {});
    AddListener(Base::EEvent::AdventurerChangeProfession, [this](const Base::MsgParam&) { Redraw(); });
}

int32_t EmbattlePanel::SlotOf(const AdventurerPtr& unit) const {
    if (!unit) return -1;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const auto& u = embattleConfigs[static_cast<std::size_t>(i)];
        // Compared by guid because the slots' units are built from saved role data, so pointers
        // need not match for the same unit.
        if (u && u->guid == unit->guid) return i;
    }
    return -1;
}

int32_t EmbattlePanel::SlotNeed() const { return Base::Utils::CalcLeaderShipNeed(embattleConfigs); }

// Slots run down columns of three, and the second column lies to the left of the first. Slot 4 has
// 4 / 3 = 1 and 4 % 3 = 1, which gives (-100, 0). The division must stay an integer one.
Engine::Vec2 EmbattlePanel::SlotCentre(int32_t slot) { return {100.f - 200.f * static_cast<float>(slot / 3), 200.f - 200.f * static_cast<float>(slot % 3)}; }

int32_t EmbattlePanel::SlotAtLocal(Engine::Vec2 local) {
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const Engine::Vec2 c = SlotCentre(i);
        // A reach of 100 each way matches the spacing of 200, so cells touch without gaps: (-30,
        // 40) falls in slot 4. On a shared edge the lower index wins, so (0, 200) is slot 0, not
        // 3.
        if (std::abs(local.x - c.x) <= 100.f && std::abs(local.y - c.y) <= 100.f) return i;
    }
    return -1;
}

void EmbattlePanel::Redraw() {
    // Empty slots are passed as nulls too, so an item's Index equals its slot number, which the
    // placement here and the check in DragEnd rely on.
    embattleList_->Init(embattleConfigs, [this](EmbattleBtnDataItem* item) {
        item->isEmbattle = true;
        auto& r = item->gameObject()->rect;
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = SlotCentre(item->Index);
        UIDrag* drag = item->Binding();
        drag->id = item->Index;
        // Assigned, not appended, so binding an item again on a later Redraw replaces its handlers
        // instead of stacking them.
        drag->PointerDownEvent = [this, item](UIDrag*, Engine::PointerEventData& e) { HandleOnPointerDownEvent(item, e); };
        drag->PointerUpEvent = [this, item](UIDrag*, Engine::PointerEventData& e) { HandleOnPointerUpEvent(item, e); };
        drag->DragEvent = [this](UIDrag*, Engine::PointerEventData& e) { HandleOnDragEvent(e); };
    });
    uiList_->Init(
        members,
        [](EmbattleBtnDataItem* item) {
            item->isEmbattle = false;
            auto* marker = item->gameObject()->GetOrAddComponent<DragOutScrollViewItem>();
            marker->dragOutId = item->Index;
            marker->draggable = true;
        },
        [](const AdventurerPtr& unit, EmbattleBtnDataItem*) {
            if (unit) UIManager::Instance().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
        });
    if (embattleCount) embattleCount->SetText(Common::StrFormat("领导力:{0}/{1}", SlotNeed(), MaxLeaderShip()));
}

void EmbattlePanel::ShowDragItem(Engine::Vec2 screenPoint) {
    Engine::Vec2 local;
    // If the point cannot be converted, the drag picture keeps its last position.
    if (dragItem && dragRoot && Engine::ScreenPointToLocalPoint(*dragRoot, screenPoint, local))
        dragItem->gameObject()->rect.anchoredPosition = local;
}

void EmbattlePanel::HandleOnPointerDownEvent(EmbattleBtnDataItem* item, Engine::PointerEventData& e) {
    if (!item || !item->data || !e.IsLeft()) return;
    // The picture is cloned from the list's template on the first press and reused for later
    // drags.
    if (!dragItem && dragRoot && scrollRoot && scrollRoot->itemTemplate) {
        Engine::GameObject* copy = Engine::Engine::Get().Clone(scrollRoot->itemTemplate, dragRoot);
        copy->SetName("DragItem");
        // The copy lies under the pointer and would otherwise take the raycasts meant for what is
        // beneath it.
        copy->GetOrAddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
        copy->rect.anchorMin = copy->rect.anchorMax = copy->rect.pivot = {0.5f, 0.5f};
        dragItem = copy->GetComponent<EmbattleBtnDataItem>();
    }
    if (!dragItem) return;
    dragItem->gameObject()->SetActive(true);
    ShowDragItem(e.position);
    dragItem->Refresh(item->data);
}

void EmbattlePanel::HandleOnDragEvent(Engine::PointerEventData& e) {
    if (dragItem && dragItem->gameObject()->activeSelf()) ShowDragItem(e.position);
}

void EmbattlePanel::HandleOnPointerUpEvent(EmbattleBtnDataItem* item, Engine::PointerEventData& e) {
    if (e.IsLeft()) DragEnd(e, item);
}

void EmbattlePanel::DragEnd(Engine::PointerEventData& e, EmbattleBtnDataItem* item) {
    if (!item) return;
    const AdventurerPtr u = item->data;
    if (!u) return;
    if (dragItem) {
        ShowDragItem(e.position);
        dragItem->gameObject()->SetActive(false);
    }
    // The unit must still stand where the drag began: its slot, or the member list.
    const int32_t from = item->isEmbattle ? SlotOf(u) : -1;
    // This iterator holds only until members changes, so the erase below must come before any
    // push_back.
    const auto inMembers = std::find_if(members.begin(), members.end(), [&](const AdventurerPtr& m) { return m && m->guid == u->guid; });
    if (item->isEmbattle ? from != item->Index : inMembers == members.end()) return;
    Engine::Vec2 local;
    // A release outside the slots, or a point that cannot be converted, gives -1: a placed unit
    // then goes back to the members, and a listed one stays where it was.
    const int32_t slot = embattleRoot && Engine::ScreenPointToLocalPoint(*embattleRoot->gameObject(), e.position, local) ? SlotAtLocal(local) : -1;
    if (slot >= 0) {
        const AdventurerPtr v = embattleConfigs[static_cast<std::size_t>(slot)];
        // The change in the formation's total. Moves between slots add 0; a listed unit adds its
        // need less that of the unit it replaces. With a limit of 50, a total of 45 and needs of
        // 20 for u and 15 for v, 5 + 45 fits exactly, while an empty slot would make 65 and be
        // refused.
        const int32_t need = item->isEmbattle ? 0 : Need(u) - Need(v);
        if (MaxLeaderShip() < need + SlotNeed()) {
            GameHelper::ShowHint("领导力不足!");
            return;
        }
        if (item->isEmbattle) embattleConfigs[static_cast<std::size_t>(from)] = nullptr;
        else members.erase(inMembers);
        // The displaced unit takes u's old place, in its slot or among the members. The member
        // count is then unchanged, so population needs no check here. For a drop on its own slot v
        // is u itself, and the writes leave it there.
        if (v) {
            if (item->isEmbattle) embattleConfigs[static_cast<std::size_t>(from)] = v;
            else members.push_back(v);
        }
        embattleConfigs[static_cast<std::size_t>(slot)] = u;
        Redraw();
        return;
    }
    if (!item->isEmbattle) return;
    auto* player = Player();
    const int32_t population = player && player->shipData ? player->shipData->MaxPopulation() : 0;
    // Counts the unplaced members plus the one coming back: with a limit of 8, seven members leave
    // room and eight do not.
    if (population < static_cast<int32_t>(members.size()) + 1) {
        GameHelper::ShowHint("队伍已达上限!");
        return;
    }
    embattleConfigs[static_cast<std::size_t>(from)] = nullptr;
    members.push_back(u);
    Redraw();
}

void EmbattlePanel::OnClose() {
    if (dragItem) dragItem->gameObject()->SetActive(false);
    // Closing is the commit, once: a scene change that clears the screen after the player closed it
    // writes nothing again.
    if (committed_) return;
    committed_ = true;
    auto* player = Player();
    if (!player) return;
    const bool any = std::any_of(embattleConfigs.begin(), embattleConfigs.end(), [](const AdventurerPtr& u) { return u != nullptr; });
    // An empty formation is not written, so the player's saved one stays as it was; the message
    // below is sent all the same.
    if (any) {
        // The whole old formation goes back to the ship before the new one is taken off it. A unit
        // that keeps a slot is thus added and removed again, while one that was dropped stays
        // aboard; the other order would leave kept units in both places.
        for (const auto& e : player->embattleConfigs)
            if (e && e->role) player->shipMembers.push_back(Base::Utils::GetAdventurerFromData(*e->role));
        player->embattleConfigs.clear();
        for (int32_t i = 0; i < kSlotCount; ++i) {
            const auto& unit = embattleConfigs[static_cast<std::size_t>(i)];
            if (!unit) continue;
            // Off the ship members only: a toolsman's place on the ship's own list stays.
            player->RemoveGuildMember(unit->guid, false);
            // Each entry stores its slot index because empty slots are skipped, so its position in
            // the saved list does not tell the slot.
            player->embattleConfigs.push_back(std::make_shared<Base::EmbattleData>(i, std::make_shared<Base::SerializableRoleData>(*unit)));
        }
    }
    // Sent after the writes, so a listener that reads the player sees the new formation.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::EmbattleChaned);
}

VARNOK_CLASSES(EmbattlePanel) {
    Engine::Registry::Register<EmbattleBtnDataItem>("EmbattleBtnDataItem", "RoleListItem");
}

VARNOK_SCREEN(EmbattlePanel) {
    // dragItem is not among these fields: the first press creates it, which is why the code tests
    // it for null.
    screen.Field("scrollRoot", &EmbattlePanel::scrollRoot).Required()
        .Field("embattleRoot", &EmbattlePanel::embattleRoot).Required()
        .Field("dragRoot", &EmbattlePanel::dragRoot).Required()
        .Field("dragOutScrollView", &EmbattlePanel::dragOutScrollView).Required()
        .Field("embattleCount", &EmbattlePanel::embattleCount).Required()
        .Bind("ClickClose", &EmbattlePanel::ClickClose)
        .Preview([] {
            // Over a run's party, as the landed screen opens it.
            PreBattlePreviewBuilding();
            return PanelArgs{};
        });
}

}  // namespace Varnok::Client
