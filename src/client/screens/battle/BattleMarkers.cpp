#include "client/screens/battle/BattleMarkers.h"

#include "battle/BattleActor.h"
#include "battle/BattleBuilding.h"
#include "battle/Card.h"
#include "battle/ElementResource.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

void BattleActorBtnItem::DrawToDo(const std::shared_ptr<Base::BattleActor>& actor) {
    if (image && actor) SetUnitPortrait(image, actor->creature.get(), false);
    if (!tween && image) tween = image->gameObject()->GetComponent<Engine::Tween>();
}

void BattleActorBtnItem::SetGrey(bool isGrey) {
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
    const auto& reinforce = state ? state->reinforceData : nullptr;
    const auto& first = reinforce && !reinforce->roleLst.empty() ? reinforce->roleLst.front() : nullptr;
    const auto* profession = first ? Config::ProfessionConfigManager::Instance().GetConfig(first->profession) : nullptr;
    if (nameText) {
        nameText->SetText(profession ? profession->Name : std::string());
        nameText->color = reinforce && reinforce->teamType == Base::EBattleTeamType::Defender ? defenderColor : otherColor;
    }
    if (distanceText) distanceText->SetText(reinforce ? Common::ToText(reinforce->distance) : std::string());
}

void FrontCellItem::Init(int32_t lineType) {
    if (frontRoot) frontRoot->SetActive(lineType == 0);
    if (mobileRoot) mobileRoot->SetActive(lineType == 1);
}

void ResBarItem::DrawToDo(const Base::EResBarType& kind) {
    if (select) select->SetSelectIdx(static_cast<int32_t>(kind));
}

std::string LPQueueInfo::GetText(const std::string& cardName, const std::string& holderName) {
    return "技能:" + cardName + "\n持有者:" + holderName;
}

void LPQueueInfo::Init(const std::shared_ptr<Base::Card>& card, const std::shared_ptr<Base::BattleActor>& holder) {
    if (text) text->SetText(GetText(card ? card->GetName() : std::string(), holder ? holder->Name : std::string()));
}

void LPCardQueueItem::DrawToDo(const std::shared_ptr<Base::BattleActor>& holder) {
    if (portrait && holder) SetUnitPortrait(portrait, holder->creature.get(), false);
    const float s = Index == 0 ? 1.0f : otherScale;
    gameObject()->localScale = {s, s, s};
}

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
}

}  // namespace Varnok::Client
