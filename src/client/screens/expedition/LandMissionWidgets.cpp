/*
 * Lists the current player's strategy cards in a bar, shows a copy of a card under the pointer
 * while it is dragged, and draws the world's engine points as a bar. RefreshLst builds the card
 * list and hands its items the root. SelectTargetStart then records the dragged card's config and
 * draws the copy, and SelectTargetDrag moves it. OnEnable throws that drag state away, so the bar
 * comes back with no drag under way.
 */
#include "client/screens/expedition/LandMissionWidgets.h"

#include "client/GameHelper.h"
#include "client/texts/GameHelperTexts.h"
#include "client/Popups.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIDrag.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/StrategyConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiExtras.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

// ---------------- the strategy card bar ----------------

void StrategyCardItem::Awake() {
    _tip = GameHelper::GetOrAddComponent<TooltipElement>(gameObject());
}

// The name gets a trailing star when costFlag is set, so a card named Guard reads "Guard*". An id
// without a CardConfig row draws an empty name and asks for the sprite of an empty icon name.
void StrategyCardItem::DrawToDo(const int32_t& cardId) {
    const auto* card = Config::GetConfig<Config::CardConfig>(cardId);
    if (nameText) nameText->SetText(card ? card->Name + (card->costFlag ? "*" : "") : std::string());
    if (_tip) _tip->TooltipText = GameHelper::GetStrategyDesc(cardId);
    if (iconImg) iconImg->SetSprite(ResourceManager::Instance().GetSkillSprite(card ? card->icon : std::string()));
}

// Works on a copy, so appending the special cards leaves the player's own lists unchanged; without
// a player the result is empty.
std::vector<int32_t> StrategyCardRoot::Cards() {
    const auto player = Base::CurrentPlayerSlot();
    if (!player) return {};
    std::vector<int32_t> cards = player->strategyCardLst;
    cards.insert(cards.end(), player->spStrategyCardLst.begin(), player->spStrategyCardLst.end());
    return cards;
}

// The list object is created once and filled anew on later calls. If Create gives nothing,
// isInitFlag stays false and the next call tries again, while the count is still written.
void StrategyCardRoot::RefreshLst() {
    if (!strategyItemLst_) strategyItemLst_ = UIList<int32_t, StrategyCardItem>::Create(strategyLstRoot, false);
    isInitFlag = strategyItemLst_ != nullptr;
    const auto cards = Cards();
    if (strategyItemLst_) strategyItemLst_->Init(cards, [this](StrategyCardItem* item) { item->RegisterUIDrag(this); });
    if (cardCountText) cardCountText->SetText(Common::ToText(static_cast<int32_t>(cards.size())));
}

// The copy is destroyed as well as forgotten; with draggingItem null, the next SelectTargetStart
// clones a fresh one.
void StrategyCardRoot::OnEnable() {
    draggingConfig = nullptr;
    if (draggingItem) Engine::Engine::Get().Destroy(draggingItem->gameObject());
    draggingItem = nullptr;
}

// When the point can't be turned into local coordinates the copy keeps its last position.
void StrategyCardRoot::PlaceDragged(Engine::Vec2 screenPoint) {
    Engine::Vec2 local{0, 0};
    if (draggingItem && Engine::ScreenPointToLocalPoint(*gameObject(), screenPoint, local))
        draggingItem->gameObject()->rect.anchoredPosition = local;
}

// A set draggingConfig marks a drag under way, so a second start is ignored. The copy is cloned
// from the list's template once and reused, then placed and drawn before it is made visible.
void StrategyCardRoot::SelectTargetStart(const Engine::PointerEventData& data, StrategyCardItem* item) {
    if (draggingConfig || !item || !strategyLstRoot || !strategyLstRoot->itemTemplate) return;
    draggingConfig = Config::GetConfig<Config::StrategyConfig>(item->data);
    if (!draggingItem) {
        auto* copy = Engine::Engine::Get().Clone(strategyLstRoot->itemTemplate, gameObject());
        draggingItem = copy ? copy->GetComponent<StrategyCardItem>() : nullptr;
    }
    if (!draggingItem) return;
    PlaceDragged(data.position);
    draggingItem->DrawToDo(item->data);
    draggingItem->gameObject()->SetActive(true);
}

void StrategyCardRoot::SelectTargetDrag(const Engine::PointerEventData& data) { PlaceDragged(data.position); }

// ---------------- the engine points ----------------

void AbyssInfo::RegisterEvent() {
    AddListener(Base::EEvent::EnginePointChange, [this](const Base::MsgParam&) { Refresh(); });
}

// Without a world the value is 0 and without a player the maximum is 3, so with neither the bar
// reads 0 of 3.
void AbyssInfo::Refresh() {
    const auto player = Base::CurrentPlayerSlot();
    const auto world = Base::WorldPlayerServices().CurWorld();
    if (process) process->UpdateBar(static_cast<float>(world ? world->enginePoint : 0), static_cast<float>(player ? player->GetMaxEnginePoint() : 3));
}

VARNOK_CLASSES(LandMissionWidgets) {
    using Engine::Registry;
    Registry::Register<StrategyCardItem>("StrategyCardItem", "BaseUIItem")
        .Field("nameText", &StrategyCardItem::nameText).Required()
        .Field("iconImg", &StrategyCardItem::iconImg).Required()
        .Field("_drag", &StrategyCardItem::_drag);
    Registry::Register<StrategyCardRoot>("StrategyCardRoot")
        .Field("strategyLstRoot", &StrategyCardRoot::strategyLstRoot).Required()
        .Field("cardCountText", &StrategyCardRoot::cardCountText).Required();
    Registry::Register<AbyssInfo>("AbyssInfo").Field("process", &AbyssInfo::process).Required();
    // The registered name countText fills the member resText; the two names differ.
    Registry::Register<EventTaskResItem>("EventTaskResItem", "BaseUIItem")
        .Field("resImg", &EventTaskResItem::resImg).Required()
        .Field("countText", &EventTaskResItem::resText).Required()
        .Field("nameText", &EventTaskResItem::nameText).Required();
}

}  // namespace Varnok::Client
