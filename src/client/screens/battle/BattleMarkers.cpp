/*
 * Fills small battle widgets from the records handed to their Init or DrawToDo. The list rows take
 * one record per draw, as when LPInfo::Init hands the holders to its list of LPCardQueueItem rows;
 * the other widgets are filled by a direct Init call. LineGroupItem alone also passes input back:
 * its Init ties a drag component to the marker's own actions. Components and lists that are not
 * set beforehand are found or made at first use and kept, so the fill methods can run again on the
 * same widget. The block at the end gives each class and its fields the names they are registered
 * under.
 */
#include "client/screens/battle/BattleMarkers.h"

#include "battle/BattleActor.h"
#include "battle/BattleBuilding.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "battle/ElementResource.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIDrag.h"
#include "client/UIPanel.h"
#include "client/Widgets.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

void BattleActorBtnItem::DrawToDo(const std::shared_ptr<Base::BattleActor>& actor) {
    if (image && actor) SetUnitPortrait(image, actor->creature.get(), false);
    // Looked up on the image's own object, and only while unset, so a tween assigned beforehand is
    // kept. Until a draw has found one, SetSelected does nothing.
    if (!tween && image) tween = image->gameObject()->GetComponent<Engine::Tween>();
}

void BattleActorBtnItem::SetGrey(bool isGrey) {
    // A null material puts the image back on its default look, so the grey needs no saved state to
    // undo.
    if (image) image->material = isGrey ? ResourceManager::Instance().GetUIGreyMat() : nullptr;
}

void BattleActorBtnItem::SetSelected(bool selected) {
    if (!tween) return;
    if (selected) tween->PlayForward();
    else tween->PlayBackward();
}

void BattleActorInfo::Init(const std::shared_ptr<Base::BattleActor>& actor) {
    if (actor) {
        SetUnitPortrait(shadow, actor->creature.get(), false);
        SetUnitPortrait(image, actor->creature.get(), false);
    }
    if (hud) hud->Init(actor);
}

void CellStateItem::DrawToDo(const std::shared_ptr<Base::CellState>& state) {
    // The conditional yields a temporary copy, and the const reference keeps it alive to the end
    // of the function; the same holds for first below. Each step tolerates a missing link, so a
    // null state, no reinforcement or an empty role list all lead to an empty name.
    const auto& reinforce = state ? state->reinforceData : nullptr;
    const auto& first = reinforce && !reinforce->roleLst.empty() ? reinforce->roleLst.front() : nullptr;
    const auto* profession = first ? Config::ProfessionConfigManager::Instance().GetConfig(first->profession) : nullptr;
    if (nameText) {
        nameText->SetText(profession ? profession->Name : std::string());
        // Set on each draw, so a row that showed a defender before does not keep its red. The side
        // comes from the reinforcement, not from its first role.
        nameText->color = reinforce && reinforce->teamType == Base::EBattleTeamType::Defender ? defenderColor : otherColor;
    }
    if (distanceText) distanceText->SetText(reinforce ? Common::ToText(reinforce->distance) : std::string());
}

// Both roots are set on each call, so changing the type needs no reset: 0 turns front on and
// mobile off, 1 the reverse, and another value such as 2 turns both off.
void FrontCellItem::ShowLine(Engine::GameObject* front, Engine::GameObject* mobile, int32_t lineType) {
    if (front) front->SetActive(lineType == static_cast<int32_t>(ELineType::FrontLine));
    if (mobile) mobile->SetActive(lineType == static_cast<int32_t>(ELineType::MobileLine));
}

void FrontCellItem::Init(int32_t lineType) { ShowLine(frontRoot, mobileRoot, lineType); }

void ResBarItem::DrawToDo(const Base::EResBarType& kind) {
    // The enum's number is used directly as the selector's index, so the order of the selector's
    // choices must match the enum's values.
    if (select) select->SetSelectIdx(static_cast<int32_t>(kind));
}

std::string LPQueueInfo::GetText(const std::string& cardName, const std::string& holderName) {
    return "技能:" + cardName + "\n持有者:" + holderName;
}

void LPQueueInfo::Init(const std::shared_ptr<Base::Card>& card, const std::shared_ptr<Base::BattleActor>& holder) {
    // A missing card or holder leaves its label in place with nothing after it.
    if (text) text->SetText(GetText(card ? card->GetName() : std::string(), holder ? holder->Name : std::string()));
}

void LPCardQueueItem::DrawToDo(const std::shared_ptr<Base::BattleActor>& holder) {
    if (portrait && holder) SetUnitPortrait(portrait, holder->creature.get(), false);
    // The size follows the row's place in the list, not the holder: Index 0 gets 1.0, Index 1 and
    // later 0.6. Index must therefore be set before the row is drawn.
    const float s = Index == 0 ? 1.0f : otherScale;
    gameObject()->localScale = {s, s, s};
}

void LineGroupItem::Init(const std::shared_ptr<Base::CellBattleGroup>& battleGroup, int32_t groupId, int32_t lineType) {
    group = battleGroup;
    id = groupId;
    const auto& first = group && !group->actorList.empty() ? group->actorList.front() : nullptr;
    if (avatar) {
        // Only units with a profession have a map figure; the others keep the template's.
        const auto* unit = first ? dynamic_cast<const Base::Adventurer*>(first->creature.get()) : nullptr;
        // Two conditions must hold for a name: the unit is an Adventurer, which the cast tests,
        // and it has a profession config. Otherwise the name is empty and the sprite is left
        // alone.
        const std::string name = unit && unit->professionConfig ? unit->professionConfig->GetMapAvator() : std::string();
        if (const auto* sprite = name.empty() ? nullptr : ResourceManager::Instance().GetNPCImage(name))
            avatar->SetSprite(sprite);
        // Visibility depends on there being a first unit, not on a figure being found for it.
        avatar->gameObject()->SetActive(first != nullptr);
    }
    FrontCellItem::ShowLine(frontRoot, mobileRoot, lineType);
    if (!drag) drag = gameObject()->GetOrAddComponent<UIDrag>();
    // The actions are read when the pointer moves, so they may be set after Init.
    auto relay = [this](Action LineGroupItem::*action) {
        return [this, action](UIDrag*, Engine::PointerEventData& e) {
            if (auto todo = this->*action) todo(id, e);
        };
    };
    // Assigned rather than added, so a second Init replaces the handlers and an event still
    // reaches the action once.
    drag->DragEvent = relay(&LineGroupItem::onDrag);
    drag->PointerDownEvent = relay(&LineGroupItem::onPointerDown);
    drag->PointerUpEvent = relay(&LineGroupItem::onPointerUp);
    // Brings a marker that is filled again back to full opacity, and makes sure the canvas group
    // exists before the first drag.
    SetDragging(false);
}

void LineGroupItem::SetDragging(bool dragging) {
    if (!canvasGroup) canvasGroup = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
    canvasGroup->alpha = dragging ? draggedAlpha : 1.0f;
}

void LPInfo::Init(const std::vector<std::shared_ptr<Base::BattleActor>>& holders) {
    // The list is made once and refilled by later calls.
    if (!lpLst_ && lpLstRoot) lpLst_ = UIList<std::shared_ptr<Base::BattleActor>, LPCardQueueItem>::Create(lpLstRoot, false);
    if (lpLst_) lpLst_->Init(holders);
    const auto& next = holders.empty() ? nullptr : holders.front();
    // The bar belongs to the first holder alone: with 20 luck points it gets 20 of 50. An empty
    // queue or a null first holder gives 0 of 50.
    if (bar) bar->UpdateBar(next ? static_cast<float>(next->luckyPoint) : 0.0f, static_cast<float>(maxLuckyPoint));
}

// The quoted names are what the fields are bound by, so renaming a member leaves them as they are,
// while changing a string changes the binding. The list rows name BaseUIItem as their base. The
// tween, canvasGroup and drag fields are not Required because the code above finds them itself
// when they are unset.
VARNOK_CLASSES(BattleMarkers) {
    using Engine::Registry;
    Registry::Register<BattleActorBtnItem>("BattleActorBtnItem", "BaseUIItem")
        .Field("image", &BattleActorBtnItem::image).Required()
        .Field("tween", &BattleActorBtnItem::tween);
    Registry::Register<BattleActorInfo>("BattleActorInfo")
        .Field("shadow", &BattleActorInfo::shadow)
        .Field("image", &BattleActorInfo::image).Required()
        .Field("hud", &BattleActorInfo::hud);
    Registry::Register<CellStateItem>("CellStateItem", "BaseUIItem")
        .Field("nameText", &CellStateItem::nameText).Required()
        .Field("distanceText", &CellStateItem::distanceText).Required();
    Registry::Register<FrontCellItem>("FrontCellItem")
        .Field("frontRoot", &FrontCellItem::frontRoot).Required()
        .Field("mobileRoot", &FrontCellItem::mobileRoot).Required();
    Registry::Register<ResBarItem>("ResBarItem", "BaseUIItem").Field("select", &ResBarItem::select).Required();
    Registry::Register<LPQueueInfo>("LPQueueInfo").Field("text", &LPQueueInfo::text).Required();
    Registry::Register<LPCardQueueItem>("LPCardQueueItem", "BaseUIItem").Field("portrait", &LPCardQueueItem::portrait).Required();
    Registry::Register<LineGroupItem>("LineGroupItem")
        .Field("avatar", &LineGroupItem::avatar).Required()
        .Field("frontRoot", &LineGroupItem::frontRoot).Required()
        .Field("mobileRoot", &LineGroupItem::mobileRoot).Required()
        .Field("canvasGroup", &LineGroupItem::canvasGroup)
        .Field("drag", &LineGroupItem::drag);
    Registry::Register<LPInfo>("LPInfo")
        .Field("lpLstRoot", &LPInfo::lpLstRoot).Required()
        .Field("bar", &LPInfo::bar).Required();
}

}  // namespace Varnok::Client
