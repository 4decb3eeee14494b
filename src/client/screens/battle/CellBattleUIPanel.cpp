/*
 * Runs the battle screen: it draws units, hands, lists and the result from the battle field's
 * current state, and turns clicks into operations for the battle client. OnOpen takes the field
 * from the client, resets what an earlier battle left and hooks the field's callbacks, while
 * OnClose takes those hooks off again. Messages and callbacks mostly lead to a redraw from the
 * field, so little battle state is copied here. A card that needs a target takes two clicks:
 * HandleOnCardClick stores its index, then ClickField finds the cell and ConfirmAction checks and
 * sends it. The end runs from ShowResult through HandleOnClickResult to EndBattle, which must
 * happen once per battle.
 */
#include "client/screens/battle/CellBattleUIPanel.h"

#include <algorithm>

#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "battle/PlayerOperation.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/StandIns.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/battle/BattleSelection.h"
#include "client/battle/CellMapActor.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/battle/BattleInfoPanels.h"
#include "client/screens/battle/BattleResultItems.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "battle/UnitFormulas.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/UiExtras.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

using Base::EBattleTeamType;
using Base::EEvent;
using Base::MsgManager;
using Base::MsgParam;

namespace {

// HandleOnClickSwitchActor compares the layers of this buff on the HQ unit with the cost of a
// reinforcement. An HQ without the buff counts as having 0.
constexpr int32_t kHQEnergyBuffId = 47;
// The reach of the pointer's ray in scene units. A cell or unit farther along the ray than this is
// not hit, and PosIdAt then answers -1.
constexpr float kPointerRayLength = 50;


// Gives null instead of throwing when the argument is empty or holds another type. The type has to
// match exactly: a stored int64_t is not read by Arg<int32_t>. The pointer leads into the
// message's own storage, so it must not be kept after the handler returns.
template <class T>
const T* Arg(const std::any& a) {
    return std::any_cast<T>(&a);
}

// Null stands both for a first argument that is no actor and for an actor pointer that is itself
// null, so handlers need one test for the two cases.
Base::CellBattleField::ActorPtr ArgActor(const MsgParam& p) {
    const auto* a = Arg<std::shared_ptr<Base::BattleActor>>(p.p1());
    return a ? *a : nullptr;
}

// Event actors get no HUD of their own and are left out of the enemy list. An actor without a
// creature does not count as one.
bool IsEventActor(const Base::BattleActor& actor) {
    return actor.creature && actor.creature->actorType == Base::EActorType::Event;
}

// Many of the screen's parts are optional, so a null part is skipped here and callers need no test
// of their own.
void SetActive(Engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetText(Engine::Text* text, const std::string& str) {
    if (text) text->SetText(str);
}

// Back to the title when no game mode waits for the battle's end.
void BackToWorldOrTitle() {
    auto& core = ClientCore::Instance();
    if (!Base::MainGame::isTestBattle && !core.battleEndBackEvent) {
        core.ChangeSceneAsync(ClientCore::kStartUpScene);
        return;
    }
    core.BattleBackToWorld();
}

}  // namespace

CellBattleUIPanel::CellBattleUIPanel() = default;
CellBattleUIPanel::~CellBattleUIPanel() = default;

// Looked up on each call and not kept, because the client can be absent. Callers have to test the
// result before using it.
CellBattleFieldClient* CellBattleUIPanel::Client() const { return CellBattleFieldClient::TryInstance(); }

// ---------------------------------------------------------------- opening and closing

void CellBattleUIPanel::Awake() {
    SetActive(switchBtnObj, false);
    if (attrInfo) attrInfo->gameObject()->SetActive(false);
    // A list whose root is not bound stays null, and the methods that would fill it test for that.
    // The lists are made once here and only refilled later.
    if (actorRootListRoot) actorRootLst = UIList<ActorPtr, ActorRoot>::Create(actorRootListRoot, false);
    if (enemyListRoot) enemyActorItemLst = UIList<SimpleUnitInfoData, SimpleUnitInfo>::Create(enemyListRoot, false);
    if (historyListRoot) historyLst = UIList<ScenarioPtr, BattleScenarioItem>::Create(historyListRoot, false);
    if (buffDetailListRoot) buffDetailLst = UIList<std::shared_ptr<Base::BaseBuff>, BuffItem>::Create(buffDetailListRoot, false);
    if (switchListRoot) switchActorLst = UIList<AdventurerPtr, SwitchActorItem>::Create(switchListRoot, false);
    // The popups start hidden. ShowResult, ShowShipChangeCardRoot, a click in the history and
    // ClickShowSwitchActorLst show the result, the card picker, the scenario detail and the switch
    // list when there is something to fill them with.
    if (resultRoot) resultRoot->gameObject()->SetActive(false);
    SetActive(supplyRoot, false);
    SetActive(singleCardChooseRoot, false);
    if (multiSelectRoot) multiSelectRoot->gameObject()->SetActive(false);
    if (scenarioDetail) scenarioDetail->gameObject()->SetActive(false);
    SetActive(switchLstRoot, false);
}

// Runs on every opening, so whatever an earlier battle left in the members has to be reset here.
// The field is fetched first because nearly everything below reads it.
void CellBattleUIPanel::OnOpen() {
    CellBattleFieldClient* client = Client();
    renderBattleField = client ? client->renderBattleField : nullptr;
    if (!renderBattleField || !client->Driver()) {
        // No battle to show (its data was bad, or the screen was opened outside a battle): only
        // the way back stays.
        renderBattleField.reset();
        ShowNoBattle(true);
        return;
    }
    // Brings back what an earlier opening without a battle hid. It comes before the refreshes
    // below, which set the visibility of single parts; run after them, it could show again
    // something they had just hidden.
    ShowNoBattle(false);
    // The same camera places the HUDs and casts the pointer's ray, so what is drawn over a unit
    // and what a click on it hits agree.
    cameraLeft = client->battleCamera ? client->battleCamera : Engine::Camera::main();
    const bool replaying = client->Driver()->Replaying();
    if (btnStateSelect) btnStateSelect->SetSelectIdx(replaying ? 1 : 0);
    waitTurnEnd = false;
    CancelSwitchActorSelect();
    // ShowResult and HandleOnClickResult each refuse to run twice by these flags. Left set from
    // the last battle, they would keep the next battle's result from showing.
    resultShown_ = confirmed_ = battleEnded_ = false;
    selectedRewardIdx = 0;

    if (godHUD) godHUD->Init();
    if (elementBar) elementBar->Init(renderBattleField);
    if (actionInfo) actionInfo->gameObject()->SetActive(false);
    SetActive(flyingTextTemplate, false);

    // The map holds raw pointers to HUDs made by cloning, so the objects are destroyed by hand
    // before the map is emptied. The map must be empty before the loop below, since CreateHud
    // skips an actor it already finds there.
    for (auto& [actor, hud] : actor2hpbar)
        if (hud) Engine::Engine::Get().Destroy(hud->gameObject());
    actor2hpbar.clear();
    // Covers the actors that already stand on the field. Those who arrive later come through
    // AddBattleActorEvent, which AddFieldCallbacks hooks further down.
    for (EBattleTeamType side : {EBattleTeamType::Attacker, EBattleTeamType::Defender})
        for (const auto& actor : renderBattleField->GetCurAreaList(side)) CreateHud(actor);

    initActorItemList();
    RefreshDeckCount();
    // Clears the selection and also redraws the hand rows, since SelectActor ends with
    // refreshHandCardLst.
    SelectActor(nullptr);
    SetActive(buffDetailRoot, false);
    RefreshElementBalance();
    RefreshSupply();
    RefreshReinforce();
    AddFieldCallbacks();
    RefreshShipBtn();
    RefreshSwitchState();
    RefreshSafeModeText();
    RefreshHistory();

    // The screen follows the turns the driver hands over; the first one may already have passed.
    if (!turnHooked_) {
        // The handler found on the client is kept, called first by the new one and put back by
        // OnClose. The lambda reads previousTurnChange_ when it runs, so hooking a second time
        // would store the lambda as its own predecessor and make it call itself without end;
        // turnHooked_ prevents that.
        previousTurnChange_ = client->onTurnChange;
        client->onTurnChange = [this](bool initFlag) {
            if (previousTurnChange_) previousTurnChange_(initFlag);
            OnTurnChange(initFlag);
        };
        turnHooked_ = true;
    }
}

// Hides the direct children that are active and remembers just those. With A active and B already
// hidden, only A goes on the list, so the way back shows A and leaves B hidden. A second call with
// true finds nothing active to add, which keeps the list free of duplicates. The text and the back
// button are left out because the end of the method sets them.
void CellBattleUIPanel::ShowNoBattle(bool none) {
    if (none) {
        for (const auto& child : gameObject()->children()) {
            Engine::GameObject* obj = child.get();
            if (obj == noBattleText || obj == backBtn || !obj->activeSelf()) continue;
            obj->SetActive(false);
            hiddenForNoBattle_.push_back(obj);
        }
    } else {
        for (Engine::GameObject* obj : hiddenForNoBattle_) obj->SetActive(true);
        hiddenForNoBattle_.clear();
    }
    SetActive(noBattleText, none);
    SetActive(backBtn, none);
}

void CellBattleUIPanel::ClickLeave() { BackToWorldOrTitle(); }

void CellBattleUIPanel::AddListeners() {
    // Shared by the events after which only the hand rows can look different.
    auto hands = [this](const MsgParam&) { refreshHandCardLst(); };
    AddListener(EEvent::CardChange, [this](const MsgParam&) {
        refreshHandCardLst();
        RefreshDeckCount();
    });
    AddListener(EEvent::ElementBalanceChange, [this](const MsgParam&) {
        RefreshElementBalance();
        refreshHandCardLst();
    });
    // Rebuilds the enemy list only. The new actor's HUD comes from the field's AddBattleActorEvent
    // instead.
    AddListener(EEvent::RenderActorAdd, [this](const MsgParam& p) {
        if (auto actor = ArgActor(p); actor && actor->curTeam == enemyTeam) initActorItemList();
    });
    // A removed unit must lose its selection too, or the next click on the field would still act
    // for it. The hand rows are redrawn in any case, because the unit may have had a row without
    // being selected.
    AddListener(EEvent::RenderActorRemove, [this](const MsgParam& p) {
        auto actor = ArgActor(p);
        if (!actor) return;
        RemoveHud(actor);
        if (actor == selectedBattleActor) SelectActor(nullptr);
        refreshHandCardLst();
        if (actor->curTeam == enemyTeam) initActorItemList();
    });
    AddListener(EEvent::Client_ActorDefaultUseChange, [this](const MsgParam&) { RedrawCardMarkers(); });
    // A message whose first argument is not a team shows no result at all.
    AddListener(EEvent::BattleEnd, [this](const MsgParam& p) {
        if (const auto* winner = Arg<EBattleTeamType>(p.p1())) ShowResult(*winner);
    });
    AddListener(EEvent::BattleEventChange, [this](const MsgParam& p) {
        const auto* joined = Arg<bool>(p.p1());
        OnBattleEventChange(joined && *joined);
    });
    // A message without an actor ends here without effect: CreateHud never stores a null key, so
    // GetActorHud finds no HUD for it. A missing critical flag counts as false.
    AddListener(EEvent::Client_ActorHPChange, [this](const MsgParam& p) {
        auto* hud = GetActorHud(ArgActor(p));
        const auto* change = Arg<int32_t>(p.p2());
        const auto* critical = Arg<bool>(p.p3());
        if (hud && change) hud->HPChange(*change, critical && *critical);
    });
    AddListener(EEvent::Client_ActorBPChange, [this](const MsgParam& p) {
        auto* hud = GetActorHud(ArgActor(p));
        const auto* change = Arg<int32_t>(p.p2());
        const auto* critical = Arg<bool>(p.p3());
        if (hud && change) hud->BPChange(*change, critical && *critical);
    });
    // Changes of the two shields go to the unit's HUD as numbers. Any other attribute matters here
    // only for the selected unit, whose hand is redrawn.
    AddListener(EEvent::Client_ActorAttrChange, [this](const MsgParam& p) {
        auto actor = ArgActor(p);
        const auto* attr = Arg<Base::EBattleAttribute>(p.p2());
        if (!actor || !attr) return;
        if (*attr == Base::EBattleAttribute::Shield || *attr == Base::EBattleAttribute::TempShield) {
            const auto* value = Arg<int32_t>(p.p3());
            if (auto* hud = GetActorHud(actor); hud && value) hud->ShieldChange(*value, false);
        } else if (actor == selectedBattleActor) {
            refreshHandCardLst();
        }
    });
    AddListener(EEvent::ActorLeaveBattle, [this](const MsgParam& p) {
        // The second test is needed because the message may carry no actor. With nothing selected,
        // null would equal null and the selection would be cleared and announced for no reason.
        if (ArgActor(p) == selectedBattleActor && selectedBattleActor) SelectActor(nullptr);
        refreshHandCardLst();
    });
    AddListener(EEvent::ActorCardChanged, hands);
    AddListener(EEvent::Client_ActorMPChanged, hands);
    // Missing arguments fall back to an empty line and to the speech bubble, not the flying text.
    AddListener(EEvent::Client_ActorDialog, [this](const MsgParam& p) {
        const auto* text = Arg<std::string>(p.p2());
        const auto* flying = Arg<bool>(p.p3());
        OnActorDialog(ArgActor(p), text ? *text : std::string(), flying && *flying);
    });
    // The turn events are the driver's to answer; here they only redraw.
    AddListener(EEvent::RenderChangeTurn, hands);
    AddListener(EEvent::RenderNextPhase, hands);
    AddListener(EEvent::RenderStrikePhaseEnd, hands);
    // The list is filled before its root is shown, with the buffs the clicked actor has at that
    // moment. ForceHideBuffDetail closes it.
    AddListener(EEvent::Client_BuffClick, [this](const MsgParam& p) {
        auto actor = ArgActor(p);
        if (!actor || !buffDetailLst) return;
        buffDetailLst->Init(actor->GetAllShowBuffs());
        SetActive(buffDetailRoot, true);
    });
    AddListener(EEvent::WeatherChange, [this](const MsgParam&) {
        if (godHUD) godHUD->UpdateGod();
        RefreshElementBalance();
    });
    AddListener(EEvent::BattleSupplyReadyChange, [this](const MsgParam&) { RefreshSupply(); });
    AddListener(EEvent::BattleReinforce, [this](const MsgParam&) { RefreshReinforce(); });
    // The hand is redrawn as well, since a switch changes which units have rows.
    AddListener(EEvent::SwitchActor, [this](const MsgParam&) {
        RefreshSwitchState();
        refreshHandCardLst();
    });
}

// Runs when the screen closes and again from OnDestroy, so each step has to do nothing the second
// time: the list of drops is empty by then, the cursor is already the default and turnHooked_ is
// false.
void CellBattleUIPanel::OnClose() {
    RemoveFieldCallbacks();
    if (cursor_ != ECursorType::Default) {
        // Without a cursor manager the platform's cursor is reset directly, so a battle cursor
        // does not stay behind on the next screen.
        if (auto* cursors = CursorManager::TryInstance()) cursors->SetCursor(ECursorType::Default);
        else Engine::Cursor::Reset();
    }
    cursor_ = ECursorType::Default;
    // Puts back the handler that was there before OnOpen. Without this the client would go on
    // calling a lambda that captured this screen.
    if (auto* client = Client(); client && turnHooked_) client->onTurnChange = previousTurnChange_;
    previousTurnChange_ = nullptr;
    turnHooked_ = false;
}

void CellBattleUIPanel::OnDestroy() {
    // Goes first: the advert's callback holds a weak pointer to alive_ and gives up once it has
    // expired, before it touches any member.
    alive_.reset();
    OnClose();
    UIPanel::OnDestroy();
}

// The field's callbacks live with the field, which outlives the screen when the battle goes on
// after the screen closed; every one added here is dropped when it closes.
void CellBattleUIPanel::AddFieldCallbacks() {
    // Opening the screen again without closing it would otherwise register each callback twice,
    // and every event would be handled twice.
    RemoveFieldCallbacks();
    auto field = renderBattleField;
    auto& events = field->events;
    // Each Add returns the number by which the drop below removes that callback. A callback added
    // here therefore needs its number captured and its Remove line written there.
    const int32_t added = events.AddBattleActorEvent.Add([this](const ActorPtr& actor) { CreateHud(actor); });
    const int32_t started = events.cardScenarioStartEvent.Add([this](const ScenarioPtr& s) { OnScenarioStart(s); });
    const int32_t ended = events.cardScenarioEndEvent.Add([this](const ScenarioPtr&) {
        if (actionInfo) actionInfo->PlayDisappear();
    });
    const int32_t performed = events.addPerformedScenarioEvent.Add([this](const ScenarioPtr&) { RefreshHistory(); });
    // Only the notice of an extra card drawn is shown; the other kinds are passed over.
    const int32_t info = events.battleFieldInfoEvent.Add([this](const Base::BattleFieldInfo& notice) {
        if (notice.battleFieldInfoType == Base::EBattleFieldInfoType::ExtraDrawCard && infoTeamRoot)
            infoTeamRoot->AddBattleFieldInfo(notice);
    });
    // A buff can change the numbers on a card but not which cards are in the hand, so the cards
    // are refreshed in place and the rows are not filled again.
    const int32_t buffs = events.BattleActorBuffChangeEvent.Add(
        [this](const ActorPtr&, bool, const std::shared_ptr<Base::BaseBuff>&) { RedrawCardNumbers(); });
    // Held weakly so that a drop waiting in the list does not keep a finished field alive. Once
    // the field is gone its callbacks went with it, and the drop has nothing to do.
    std::weak_ptr<Base::CellBattleField> weak = field;
    fieldDrops_.push_back([weak, added, started, ended, performed, info, buffs] {
        auto f = weak.lock();
        if (!f) return;
        f->events.AddBattleActorEvent.Remove(added);
        f->events.cardScenarioStartEvent.Remove(started);
        f->events.cardScenarioEndEvent.Remove(ended);
        f->events.addPerformedScenarioEvent.Remove(performed);
        f->events.battleFieldInfoEvent.Remove(info);
        f->events.BattleActorBuffChangeEvent.Remove(buffs);
    });
}

void CellBattleUIPanel::RemoveFieldCallbacks() {
    // The list is moved out and emptied before any drop runs, so each drop runs once, even if one
    // of them led back here.
    auto drops = std::move(fieldDrops_);
    fieldDrops_.clear();
    for (auto& drop : drops) drop();
}

// ---------------------------------------------------------------- events and callbacks

void CellBattleUIPanel::OnTurnChange(bool /*initFlag*/) {
    // Opens the end-turn button again, which ClickTurnEnd locked. It stays locked through the
    // enemy's turn because only the player's own round clears the flag.
    if (renderBattleField && renderBattleField->IsPlayerRound()) waitTurnEnd = false;
    refreshHandCardLst();
}

void CellBattleUIPanel::OnScenarioStart(const ScenarioPtr& scenario) {
    if (!scenario || !scenario->card || !scenario->card->cardConfig) return;
    const auto& row = *scenario->card->cardConfig;
    std::string line;
    // Spoken lines from the card's row come first. Only a card without them falls back to a prefix
    // made from the operation, and with neither the line stays empty and no dialog is sent.
    if (!row.speakWordLst.empty()) {
        // A cosmetic choice, so that neither the battle's draws nor the rules' move.
        line = Base::Utils::RandomTool::GetRandomListItem(row.speakWordLst, Base::Utils::RandomTool::Shown());
    } else if (const auto& op = scenario->operation) {
        // True for cards set off by a trigger of the lasting kind or at the start of the unit's
        // action. A card the player used himself is never hidden, because isTrigger has to hold as
        // well.
        const bool hidden = op->isTrigger && (op->triggerType == Base::ETriggerType::Forever ||
                                              op->triggerType == Base::ETriggerType::SelfActionStart);
        line = GameHelper::GetSpCardPrefix(op->cardIndex, op->sourceSkillId, hidden);
    }
    // Goes out as a message and returns to OnActorDialog through this screen's own listener. The
    // row's notNeedPerform arrives there as the flying flag: true gives text that flies off the
    // unit, false a bubble.
    if (!line.empty())
        MsgManager::Instance().DispatchMsg(EEvent::Client_ActorDialog, MsgParam::Of(scenario->actor, line, row.notNeedPerform));
    if (actionInfo) {
        actionInfo->gameObject()->SetActive(true);
        actionInfo->Init(scenario);
        actionInfo->PlayAppear();
    }
}

void CellBattleUIPanel::OnActorDialog(const ActorPtr& actor, const std::string& text, bool flying) {
    if (!actor) return;
    // The god has no HUD in the map, so its words go to godWord. Without this branch GetActorHud
    // would find nothing and the line would be lost.
    if (actor->creature && actor->creature->actorType == Base::EActorType::God) {
        if (godWord) godWord->Init(text);
        return;
    }
    ActorInfoHud* hud = GetActorHud(actor);
    if (!hud) return;
    if (!flying) {
        hud->ShowDialog(text);
        return;
    }
    if (!flyingTextTemplate) return;
    Engine::GameObject* anchor = hud->flyingTextRoot ? hud->flyingTextRoot : hud->gameObject();
    Engine::GameObject* obj = Engine::Engine::Get().Clone(flyingTextTemplate, anchor);
    // OnOpen switched the template off, so the copy has to be switched on before it can be seen.
    obj->SetActive(true);
    if (auto* fly = obj->GetComponent<FlyingText>()) fly->Init(text);
}

void CellBattleUIPanel::OnBattleEventChange(bool godJoined) {
    if (!godJoined || !renderBattleField || !godHUD || !godHUD->godBpSkillItem) return;
    const auto& gods = renderBattleField->EventActorLst();
    // The item follows the god's buffs itself and drops them when it shows another or goes.
    if (!gods.empty() && gods.front()) godHUD->godBpSkillItem->InitActor(gods.front());
}

// ---------------------------------------------------------------- HUDs

void CellBattleUIPanel::CreateHud(const ActorPtr& actor) {
    // The same actor can be offered twice, by the loop in OnOpen and by AddBattleActorEvent. The
    // count test keeps it at one HUD per actor, without which the older object would stay on
    // screen with nothing pointing to it.
    if (!actor || IsEventActor(*actor) || !hudTemplate || !hudRoot || actor2hpbar.count(actor)) return;
    Engine::GameObject* obj = Engine::Engine::Get().Clone(hudTemplate, hudRoot);
    obj->SetActive(true);
    auto* hud = obj->GetComponent<ActorInfoHud>();
    // A template without the HUD component gives a useless copy, which is destroyed at once so
    // that it does not stay on screen.
    if (!hud) {
        Engine::Engine::Get().Destroy(obj);
        return;
    }
    hud->Init(actor);
    actor2hpbar[actor] = hud;
}

// The map does not own the HUD's object, so it is destroyed here and the entry erased with it. An
// entry left behind would have PlaceHuds move a destroyed object on the next frame.
void CellBattleUIPanel::RemoveHud(const ActorPtr& actor) {
    auto it = actor2hpbar.find(actor);
    if (it == actor2hpbar.end()) return;
    if (it->second) Engine::Engine::Get().Destroy(it->second->gameObject());
    actor2hpbar.erase(it);
}

ActorInfoHud* CellBattleUIPanel::GetActorHud(const ActorPtr& actor) const {
    auto it = actor2hpbar.find(actor);
    return it == actor2hpbar.end() ? nullptr : it->second;
}

// Runs each frame, since units and camera may both have moved. A world point becomes a screen
// point by the camera and then a point local to hudRoot; if the second step fails, the HUD keeps
// its last position.
void CellBattleUIPanel::PlaceHuds() {
    CellBattleFieldClient* client = Client();
    if (!client || !cameraLeft || !hudRoot) return;
    auto place = [&](Engine::GameObject* obj, Engine::Vec3 world) {
        const Engine::Vec3 screen = cameraLeft->WorldToScreenPoint(world);
        Engine::Vec2 local;
        if (Engine::ScreenPointToLocalPoint(*hudRoot, {screen.x, screen.y}, local)) obj->localPosition = {local.x, local.y, 0};
    };
    for (auto& [actor, hud] : actor2hpbar) {
        if (!hud) continue;
        // An actor without a view on the map keeps its HUD where it was. The update below is
        // outside this test, so its numbers still follow.
        if (CellMapActor* view = client->GetView(actor)) {
            Engine::GameObject* anchor = view->hudRoot ? view->hudRoot : view->gameObject();
            place(hud->gameObject(), anchor->WorldPosition());
        }
        // A HUD asks for its redraw by a flag, which is looked at here once a frame, so several
        // changes in one frame can share one update.
        if (hud->needUpdate) hud->UpdateActor(actor);
    }
    if (godHUD && client->godSpriteRenderer) {
        // Above the god's picture, whatever the scene's scale.
        Engine::GameObject* god = client->godSpriteRenderer->gameObject();
        Engine::Vec3 at = god->WorldPosition();
        // Raises the point by half the height of the picture: at y 1 with a height of 4, the HUD
        // is placed at y 3.
        at.y += client->godSpriteRenderer->size.y * 0.5f;
        place(godHUD->gameObject(), at);
    }
}

void CellBattleUIPanel::Update() {
    if (!Live()) return;
    const int32_t round = renderBattleField->round;
    // The field counts each side's turn as a round, and the text counts pairs: rounds 1 and 2 show
    // -1, rounds 3 and 4 show -2. Round 0 also shows -1, because the division rounds toward zero.
    SetText(roundText, Common::StrFormat("-{0}", (round - 1) / 2 + 1));
    PlaceHuds();
    // Has to run before UpdateCursor, which judges the cell stored in targetPosId.
    ProcessCursorTarget();
    UpdateCursor();
}

// ---------------------------------------------------------------- redraws

std::vector<CellBattleUIPanel::ActorPtr> CellBattleUIPanel::HandActors() const {
    std::vector<ActorPtr> rows;
    if (!renderBattleField) return rows;
    auto hero = renderBattleField->GetCurHero(EBattleTeamType::Attacker);
    if (!hero) return rows;
    // A unit gets a row while it has a card it can use or any Mp left. A unit with neither drops
    // out, which is what finally empties the rows and brings up the end-turn hint.
    for (const auto& actor : hero->battleGroups)
        if (actor && (!renderBattleField->GetAvailableCardLst(actor).empty() || actor->Mp > 0)) rows.push_back(actor);
    // The ship comes last. It is left out only when all of this holds: the mode is not
    // BattleField, the strategy hand is empty, and the area's row exists and disables the ship. An
    // area without a row does not hide it.
    if (ActorPtr ship = PlayerShip()) {
        const auto* area = Config::GetConfig<Config::AreaConfig>(Base::WorldPlayerServices().AreaId());
        if (renderBattleField->battleMode == Base::EBattleFieldMode::BattleField ||
            !renderBattleField->Strategy().Hand().empty() || !area || !area->disableShip)
            rows.push_back(ship);
    }
    return rows;
}

// Null when there is no battle, no hero on the player's side or no ship with that hero. Callers
// treat the three alike.
CellBattleUIPanel::ActorPtr CellBattleUIPanel::PlayerShip() const {
    if (!renderBattleField) return nullptr;
    auto hero = renderBattleField->GetCurHero(playerTeam);
    return hero ? hero->shipActor : nullptr;
}

// Fills the rows anew from the field, so it can be called after any change without saying what
// changed. No rows left means no unit has anything to do, and the hint to end the turn shows.
void CellBattleUIPanel::refreshHandCardLst() {
    if (!Live() || !actorRootLst) return;
    const std::vector<ActorPtr> rows = HandActors();
    actorRootLst->Init(rows, [this](ActorRoot* row) { row->Init(this); });
    SetActive(turnEndHint, rows.empty());
}

std::vector<ActorRoot*> CellBattleUIPanel::ShownActorRoots() const {
    return actorRootLst ? actorRootLst->GetShowItems() : std::vector<ActorRoot*>{};
}

// Refreshes the card items already on show and leaves the rows as they are. A row can exist before
// its card list does, hence the test.
void CellBattleUIPanel::RedrawCardMarkers() {
    for (ActorRoot* row : ShownActorRoots())
        if (row->cardUILst)
            for (CardItem* card : row->cardUILst->GetShowItems()) card->RefreshSelected();
}

void CellBattleUIPanel::RedrawCardNumbers() {
    for (ActorRoot* row : ShownActorRoots())
        if (row->cardUILst)
            for (CardItem* card : row->cardUILst->GetShowItems()) card->RefreshSimpleInfo();
}

void CellBattleUIPanel::initActorItemList() {
    if (!Live() || !enemyActorItemLst) return;
    std::vector<SimpleUnitInfoData> enemies;
    for (const auto& actor : renderBattleField->GetCurAreaList(enemyTeam)) {
        if (!actor || !actor->creature || IsEventActor(*actor)) continue;
        // An adventurer is handed over under its own type so that the click below can get it back
        // and open its panel. For a unit that yields no adventurer the click does nothing.
        if (auto unit = std::dynamic_pointer_cast<Base::Adventurer>(actor->creature)) {
                enemies.emplace_back(unit);
        } else {
            enemies.emplace_back(actor->creature);
        }
    }
    enemyActorItemLst->Init(enemies, nullptr, [](const SimpleUnitInfoData& datum, SimpleUnitInfo*) {
        if (auto unit = datum.GetAdventurer()) UIManager::Instance().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
    });
}

void CellBattleUIPanel::RefreshElementBalance() {
    if (elementBar) elementBar->Refresh();
}

void CellBattleUIPanel::RefreshDeckCount() {
    if (Live()) SetText(cardDeckCountText, "x" + std::to_string(renderBattleField->Strategy().Deck().size()));
}

void CellBattleUIPanel::RefreshSwitchState() {
    if (!Live()) return;
    SetText(switchCountText, "x" + std::to_string(renderBattleField->SwitchActorLst().size()));
    RefreshShipBtn();
}

// Follows the list of roles that can be switched in, not the ship itself: with nobody left to
// bring in, the button goes.
void CellBattleUIPanel::RefreshShipBtn() {
    if (Live()) SetActive(shipBtn, !renderBattleField->SwitchActorLst().empty());
}

void CellBattleUIPanel::RefreshSupply() {
    if (Live()) SetActive(supplyBtn, renderBattleField->isSupplyReady);
}

// Both buttons show only in the BattleField mode and only while a role is left to call, so they
// vanish after the last one.
void CellBattleUIPanel::RefreshReinforce() {
    if (!Live()) return;
    const bool show = renderBattleField->battleMode == Base::EBattleFieldMode::BattleField &&
                      !renderBattleField->ReinforceRoleLst().empty();
    SetActive(reinforceBtn, show);
    SetActive(switchBtnObj, show);
}

// The nine newest performed scenarios, oldest first.
void CellBattleUIPanel::RefreshHistory() {
    if (!Live() || !historyLst) return;
    const auto& all = renderBattleField->PerformedScenarios();
    // The sizes are compared before subtracting because they are unsigned: 5 - 9 would wrap to a
    // huge index. With 12 scenarios the list starts at index 3 and shows 3 to 11; with 5 it starts
    // at 0 and shows them all.
    const std::size_t from = all.size() > static_cast<std::size_t>(ScenarioHistoryCount) ? all.size() - ScenarioHistoryCount : 0;
    std::vector<ScenarioPtr> shown(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    historyLst->Init(shown, nullptr, [this](const ScenarioPtr& scenario, BattleScenarioItem*) {
        if (!scenarioDetail) return;
        scenarioDetail->gameObject()->SetActive(true);
        scenarioDetail->Init(scenario);
    });
}

void CellBattleUIPanel::CloseScenarioDetail() {
    if (scenarioDetail) scenarioDetail->gameObject()->SetActive(false);
}

void CellBattleUIPanel::ForceHideBuffDetail() { SetActive(buffDetailRoot, false); }

void CellBattleUIPanel::ToggleWeatherDescRoot() {
    if (weatherDescRoot) weatherDescRoot->SetActive(!weatherDescRoot->activeSelf());
}

// ---------------------------------------------------------------- selection and cards

void CellBattleUIPanel::SelectActor(const ActorPtr& actor) {
    // Set before the message and the redraw, so that anything they reach already reads the new
    // selection. Null is a valid argument and clears it.
    selectedBattleActor = actor;
    MsgManager::Instance().DispatchMsg(EEvent::UI_Battle_SelectActor, MsgParam::Of(playerTeam, actor));
    refreshHandCardLst();
}

void CellBattleUIPanel::FocusActor(const ActorPtr& actor) {
    if (!actor) return;
    SelectActor(actor);
    // Takes over the card the unit itself has selected. SelectActor leaves _useCardIndex alone, so
    // without this line the next click on the field would use the index chosen for the previous
    // unit.
    _useCardIndex = actor->selectedCardIndex;
}

void CellBattleUIPanel::ClickSelectedDetail(const AdventurerPtr& creature) {
    if (creature) UIManager::Instance().OpenPanel(UIPanelType::RoleSimpleInfoPanel, creature);
}

void CellBattleUIPanel::HandleOnCardClick(const CardPtr& card, CardItem* item) {
    CellBattleFieldClient* client = Client();
    if (!Live() || !client || !card || !card->cardConfig || !item) return;
    // Drops a move that was waiting for its cell, or the next click on the field would move the
    // unit instead of playing the card.
    dragType = EActorDragCMDType::None;
    ActorPtr owner = CardItem::FindOwner(*card, renderBattleField.get());
    if (!owner) return;
    // Taken before the rows redraw: the item may be drawn anew for the selected unit.
    const int32_t index = item->Index;
    const bool waitsForTarget = card->cardConfig->CanSelectTarget();
    // Ends a switch that was waiting for its cell. ClickField serves that mode first, so it would
    // otherwise swallow the click meant as this card's target.
    CancelSwitchActorSelect();
    SelectActor(owner);
    client->ChangeActorDefaultUseCard(owner, index);
    // A card that takes no target is checked and sent at once. A refusal shows its reason and
    // sends nothing, and the unit stays selected.
    if (!waitsForTarget) {
        const auto result = renderBattleField->CheckCard(owner, index, false, nullptr);
        if (result != Base::EUseCardResult::Success) {
            GameHelper::ShowUseCardResult(static_cast<int32_t>(result));
            return;
        }
        client->DoPlayerOperation(owner, index, Base::TargetSelect());
        return;
    }
    // The card now waits for a cell. UpdateCursor judges targets by this index, and ConfirmAction
    // plays it at the next click on the field.
    _useCardIndex = index;
}

// ---------------------------------------------------------------- the pointer and the field

int32_t CellBattleUIPanel::PosIdAt(Engine::Vec2 screenPosition) const {
    // Answers the cell under a screen point, or -1 for none. Only objects on the layers of cells
    // and units can be hit, so other scenery does not block the ray.
    CellBattleFieldClient* client = Client();
    if (!client || !cameraLeft || !renderBattleField) return -1;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(cameraLeft->ScreenPointToRay(screenPosition), hit, kPointerRayLength,
                                  Engine::Layers::Mask({"CellBattlePos", "BattleActor"})))
        return -1;
    // The object hit may be a child of a cell or of a unit's view, so the search climbs through
    // its parents and the nearest match wins. A cell gives its own number, a unit the number of
    // the cell it stands on.
    for (Engine::GameObject* obj = hit.gameObject; obj; obj = obj->parent()) {
        if (auto it = client->objToPosIdDic.find(obj); it != client->objToPosIdDic.end()) return it->second;
        for (const auto& [actor, view] : client->mapActorDics)
            if (view && view->gameObject() == obj && actor) return renderBattleField->GetMapPosId(actor->Coord);
    }
    return -1;
}

void CellBattleUIPanel::ProcessCursorTarget() {
    targetPosId = PosIdAt(Engine::Engine::Get().input().mousePosition);
}

// Judges the target only. ConfirmAction also asks whether the card's conditions are met and
// whether CheckCard lets it be used, so a click under a valid cursor can still be refused.
bool CellBattleUIPanel::CursorTargetValid() const {
    if (!Live() || !selectedBattleActor) return false;
    const EBattleTeamType side = renderBattleField->GetTeamByPos(targetPosId);
    if (dragType == EActorDragCMDType::Move)
        return renderBattleField->CanMoveTarget(selectedBattleActor, side, targetPosId, true);
    if (targetPosId == -1) return false;
    CardPtr card = renderBattleField->GetCard(selectedBattleActor, _useCardIndex, false, false);
    if (!card) return false;
    auto target = std::make_shared<Base::TargetSelect>(static_cast<int32_t>(side), targetPosId, -1);
    return renderBattleField->TargetAvaliable(selectedBattleActor, card, target) == Base::SelectTargetErrorCode::Success;
}

void CellBattleUIPanel::UpdateCursor() {
    ECursorType type = ECursorType::BattleSelectInvalid;
    if (selectedBattleActor) {
        const bool valid = CursorTargetValid();
        if (dragType == EActorDragCMDType::Move) type = valid ? ECursorType::BattleMoveValid : ECursorType::BattleMoveInvalid;
        else type = valid ? ECursorType::BattleSelectValid : ECursorType::BattleSelectInvalid;
    }
    // Called each frame, so the cursor is set only when its type changes.
    if (type == cursor_) return;
    cursor_ = type;
    if (auto* cursors = CursorManager::TryInstance()) cursors->SetCursor(type);
}

void CellBattleUIPanel::OnPointerClick(Engine::PointerEventData& e) {
    if (e.button == Engine::PointerButton::Left) ClickField(e.position);
}

void CellBattleUIPanel::ClickField(Engine::Vec2 screenPosition) {
    Base::DebugInfo::Log(Common::StrFormat("click({0}, {1})", screenPosition.x, screenPosition.y));
    if (!Live()) return;
    targetPosId = PosIdAt(screenPosition);
    // A waiting switch takes every click, even one beside the field, so that no card is played
    // while the player is choosing a cell.
    if (isSwitchActorMode) {
        ConfirmSwitchActor();
        return;
    }
    // Beside the field, a click on the god's HUD opens the god's panel, and any other click clears
    // the selection. The list is tested for being empty before front() is read.
    if (targetPosId == -1) {
        if (godHUD && godHUD->gameObject()->activeInHierarchy() && !renderBattleField->EventActorLst().empty() &&
            Engine::ContainsScreenPoint(*godHUD->gameObject(), screenPosition)) {
            const auto& god = renderBattleField->EventActorLst().front();
            if (auto unit = god ? std::dynamic_pointer_cast<Base::Adventurer>(god->creature) : nullptr)
                UIManager::Instance().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
        } else if (selectedBattleActor) {
            SelectActor(nullptr);
        }
        return;
    }
    // A move lasts for one click: the mode is reset whether or not ConfirmAction did anything, and
    // after it a click plays cards again.
    ConfirmAction();
    targetPosId = -1;
    dragType = EActorDragCMDType::None;
}

// Kept in the player's preferences, so it outlasts the battle. Until it is first switched it reads
// 0, and ConfirmAction then asks nothing before a card hits an ally.
int32_t CellBattleUIPanel::GetSaveModeValue() { return Common::Preferences::GetInt(kSaveModeKey, 0); }

void CellBattleUIPanel::OnClickSwitchSafeMode() {
    // Turns 0 into 1 and 1 into 0, which relies on no other value being stored under this key.
    Common::Preferences::SetInt(kSaveModeKey, 1 - GetSaveModeValue());
    RefreshSafeModeText();
}

// The label offers the change a click would make: at 1, where ConfirmAction asks before an ally is
// hit, it offers to turn friendly fire on; at 0 it offers to turn it off.
void CellBattleUIPanel::RefreshSafeModeText() { SetText(safeModeText, GetSaveModeValue() == 1 ? "开启友伤" : "关闭友伤"); }

// Makes no checks of its own; ConfirmAction has to pass the card first.
void CellBattleUIPanel::SendCard(const ActorPtr& actor, int32_t index, int32_t team, int32_t posId) {
    if (CellBattleFieldClient* client = Client()) {
        Base::TargetSelect target(team, posId, -1);
        client->DoPlayerOperation(actor, index, target);
    }
    GameHelper::HideTip();
}

void CellBattleUIPanel::ConfirmAction() {
    CellBattleFieldClient* client = Client();
    if (!Live() || !client) return;
    auto& field = *renderBattleField;
    // Nothing is accepted before the first round or during the other side's turn.
    if (field.round == 0 || !field.IsPlayerRound()) return;
    ActorPtr actor = selectedBattleActor;
    // A unit that acts on its own, or one of the other team, can be selected to look at but not
    // given orders.
    if (!actor || actor->isAutoAction || actor->curTeam != playerTeam) return;
    const EBattleTeamType side = field.GetTeamByPos(targetPosId);
    const int32_t posId = targetPosId;
    auto target = std::make_shared<Base::TargetSelect>(static_cast<int32_t>(side), posId, -1);
    // A move is finished here and never reaches the card checks. A cell that cannot be reached is
    // ignored without a hint.
    if (dragType == EActorDragCMDType::Move) {
        if (field.CanMoveTarget(actor, side, posId, true)) client->SwitchPos(actor, side, posId);
        return;
    }
    const int32_t index = _useCardIndex;
    CardPtr card = field.GetCard(actor, index, false, false);
    if (!card || !card->cardConfig) return;
    const Base::Coordinate cell = field.GetCoordByMapPosId(posId);
    auto area = field.GetCurAreaDic(side);
    ActorPtr onCell;
    if (auto it = area.find(cell); it != area.end()) onCell = it->second;
    // From here the order of the checks decides what the player is told, since the first failure
    // returns: the card's own conditions, then the target, then whether the card can be used now.
    if (!Base::Utils::SatisfyCardRequired(*card, actor, target)) {
        GameHelper::ShowHint("使用条件不满足！");
        return;
    }
    const bool actorTarget = card->cardConfig->IsActorTarget();
    // A card aimed at a unit does nothing on an empty cell or on a unit no longer alive, without a
    // hint.
    if (actorTarget && (!onCell || !onCell->AliveFlag())) return;
    switch (field.TargetAvaliable(actor, card, target)) {
        case Base::SelectTargetErrorCode::Success: break;
        case Base::SelectTargetErrorCode::SelfNeedFrontline: GameHelper::ShowHint("需要该单位处于最前方"); return;
        case Base::SelectTargetErrorCode::Taunt: GameHelper::ShowHint("必须优先攻击嘲讽的敌人"); return;
        default: GameHelper::ShowHint("目标不合法!"); return;
    }
    const auto result = field.CheckCard(actor, index, false, target);
    if (result != Base::EUseCardResult::Success) {
        GameHelper::ShowUseCardResult(static_cast<int32_t>(result));
        return;
    }
    // Only a card aimed at a unit can count as hitting an ally. One aimed at a cell passes without
    // the question, even if an ally stands there.
    const bool ally = actorTarget && onCell && onCell->curTeam == actor->curTeam;
    // Cards whose strategy is SelfTeam are meant for the player's own units, so they go without
    // the question too.
    if (GetSaveModeValue() == 1 && ally && card->cardConfig->skillTargetStrategy != Base::ESkillTargetStrategy::SelfTeam) {
        // The box answers later: the card is checked again then, since the battle may have moved on.
        std::weak_ptr<Base::CellBattleField> weakField = renderBattleField;
        // The answer's lambda holds weak pointers and plain numbers and not the screen, so it
        // works even if the screen has closed, and an open box does not keep the battle or the
        // unit alive.
        std::weak_ptr<Base::BattleActor> weakActor = actor;
        const int32_t team = static_cast<int32_t>(side);
        GameHelper::ShowConfirmMessageBox(
            "友军伤害保护启用中，确定对友军使用[" + card->GetName() + "]?", [weakField, weakActor, index, team, posId] {
                auto f = weakField.lock();
                auto a = weakActor.lock();
                CellBattleFieldClient* c = CellBattleFieldClient::TryInstance();
                // The answer is dropped without a word if the battle has ended, the player's round
                // is over, or the field, the unit or the client is gone.
                if (!f || !a || !c || f->IsBattleEnd || !f->IsPlayerRound()) return;
                auto t = std::make_shared<Base::TargetSelect>(team, posId, -1);
                if (f->CheckCard(a, index, false, t) != Base::EUseCardResult::Success) return;
                c->DoPlayerOperation(a, index, Base::TargetSelect(team, posId, -1));
                GameHelper::HideTip();
            });
        return;
    }
    SendCard(actor, index, static_cast<int32_t>(side), posId);
}

// ---------------------------------------------------------------- turns

void CellBattleUIPanel::ClickTurnEnd() {
    // Blocks repeated clicks until OnTurnChange sees the player's round again. The flag is set
    // only after EndTurn has accepted, so a refused attempt can be made again.
    if (waitTurnEnd) return;
    CellBattleFieldClient* client = Client();
    if (!client || !client->EndTurn()) return;
    waitTurnEnd = true;
}

void CellBattleUIPanel::ClickQuitReplay() {
    if (Live() && Client() && Client()->Driver() && Client()->Driver()->Replaying()) renderBattleField->StopReplay();
}

// ---------------------------------------------------------------- switches and reinforcements

void CellBattleUIPanel::ClickShowSwitchActorLst() {
    if (!Live() || !switchActorLst) return;
    // Opening the list gives up a role picked earlier that still waits for its cell.
    CancelSwitchActorSelect();
    const bool battleField = renderBattleField->battleMode == Base::EBattleFieldMode::BattleField;
    const auto& roles = battleField ? renderBattleField->ReinforceRoleLst() : renderBattleField->SwitchActorLst();
    switchActorLst->Init(roles, nullptr, [this](const AdventurerPtr& a, SwitchActorItem*) { HandleOnClickSwitchActor(a); });
    SetActive(switchLstRoot, true);
}

void CellBattleUIPanel::CloseSwitchActorLst() { SetActive(switchLstRoot, false); }

// Checks that the role can be paid for and then waits for a cell; nothing is spent here. An exact
// match is enough: with a cost of 3, an energy of 3 passes and 2 is refused.
void CellBattleUIPanel::HandleOnClickSwitchActor(const AdventurerPtr& adventurer) {
    if (!Live() || !adventurer) return;
    const int32_t cost = Base::UnitFormulas::CalcActorMPCost(*adventurer);
    // In this mode the HQ pays with the layers of its buff, in the others the ship pays with its
    // Mp. Without an HQ no role can be called, whatever the cost.
    if (renderBattleField->battleMode == Base::EBattleFieldMode::BattleField) {
        ActorPtr hq;
        if (auto hero = renderBattleField->GetCurHero(playerTeam))
            for (const auto& a : hero->battleGroups)
                if (a && a->IsHQ()) {
                    hq = a;
                    break;
                }
        if (!hq) {
            GameHelper::ShowHint("核心已被摧毁！");
            return;
        }
        auto energy = hq->GetBuff(kHQEnergyBuffId);
        if ((energy ? energy->GetLayer() : 0) < cost) {
            GameHelper::ShowHint("核心能量不足！");
            return;
        }
    } else {
        ActorPtr ship = PlayerShip();
        if (!ship || ship->Mp < cost) {
            GameHelper::ShowHint("飞艇行动力不足！");
            return;
        }
    }
    // From now on ClickField hands clicks to ConfirmSwitchActor, which needs switchCreature. The
    // unit selection is cleared so that no card or move stays aimed in the meantime.
    isSwitchActorMode = true;
    SelectActor(nullptr);
    switchCreature = adventurer;
    CloseSwitchActorLst();
    SetText(heroBtnText, "取消");
    ShowCancelSwitch(true);
}

// The cancel of a switch shows while a role waits for its cell.
void CellBattleUIPanel::ShowCancelSwitch(bool shown) {
    // Switches the text's parent, so that the whole button around the label shows or goes and not
    // the word alone.
    if (heroBtnText && heroBtnText->gameObject()->parent()) heroBtnText->gameObject()->parent()->SetActive(shown);
}

void CellBattleUIPanel::ConfirmSwitchActor() {
    CellBattleFieldClient* client = Client();
    // A click beside the field leaves the role waiting. The refusals below do the same, so the
    // player can try another cell without opening the list again.
    if (!Live() || !client || targetPosId == -1 || !switchCreature) return;
    auto& field = *renderBattleField;
    if (field.GetTeamByPos(targetPosId) != playerTeam) {
        GameHelper::ShowHint("不能在敌方呼叫增援!");
        return;
    }
    const Base::Coordinate cell = field.GetCoordByMapPosId(targetPosId);
    ActorPtr onCell = field.GetActorByMapPosId(targetPosId);
    // A reinforcement needs an empty cell, because it joins the others and replaces nobody.
    if (field.battleMode == Base::EBattleFieldMode::BattleField) {
        if (onCell) {
            GameHelper::ShowHint("不能在有单位的地方空投！");
            return;
        }
        if (!client->DeployReinforceRole(switchCreature, cell)) return;
    } else {
        // Here an empty cell is accepted, and so is a unit to be replaced, as long as it is of a
        // fighting type and not a toolman.
        if (onCell && (!Base::Utils::IsBattleActorType(*onCell) ||
                       (std::dynamic_pointer_cast<Base::Adventurer>(onCell->creature) &&
                        Base::Utils::IsToolman(*std::dynamic_pointer_cast<Base::Adventurer>(onCell->creature))))) {
            GameHelper::ShowHint("不能替换非战斗单位！");
            return;
        }
        if (!client->SwitchActor(onCell, switchCreature, cell)) return;
    }
    CancelSwitchActorSelect();
}

// Also called by OnOpen, by a card click and before the list opens, so it has to work when no
// switch is waiting.
void CellBattleUIPanel::CancelSwitchActorSelect() {
    isSwitchActorMode = false;
    switchCreature.reset();
    ShowCancelSwitch(false);
}

// ---------------------------------------------------------------- the ship's card exchange

void CellBattleUIPanel::ShowShipChangeCardRoot() {
    if (!Live() || !multiSelectRoot) return;
    ActorPtr ship = PlayerShip();
    std::vector<CardSelectDataPtr> datas;
    const auto& hand = renderBattleField->Strategy().Hand();
    // Each entry carries its place in the hand, because empty places are skipped and the picker's
    // own order can differ. A hand of card, nothing, card gives two entries with the indices 0 and
    // 2.
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (hand[i]) datas.push_back(std::make_shared<CardSelectData>(CardSelectData{hand[i]->id, false, ship, static_cast<int32_t>(i)}));
    multiSelectRoot->gameObject()->SetActive(true);
    multiSelectRoot->Init(datas, 2, [this](const std::vector<CardSelectDataPtr>& picked) {
        std::vector<int32_t> positions;
        for (const auto& p : picked)
            if (p) positions.push_back(p->handIndex);
        ExchangeStrategyCards(positions);
    });
}

void CellBattleUIPanel::ExchangeStrategyCards(const std::vector<int32_t>& handIndices) {
    // An exchange needs two different places in the hand; picking fewer, or the same place twice,
    // changes nothing.
    if (handIndices.size() != 2 || handIndices[0] == handIndices[1]) return;
    if (CellBattleFieldClient* client = Client()) client->ExchangeStrategyCards(handIndices[0], handIndices[1]);
}

// ---------------------------------------------------------------- the result and the way back

void CellBattleUIPanel::ShowResult(EBattleTeamType winner) {
    // Only the first end of a battle counts. A further message would fill the result again under
    // the player's hands.
    if (resultShown_ || !Live()) return;
    resultShown_ = true;
    CellBattleFieldClient* client = Client();
    // A battle that is itself a replay is not saved again.
    if (client && client->Driver() && !client->Driver()->Replaying()) client->SaveReplay();
    // Stored before the test of resultRoot, since HandleOnClickResult reads it to choose the way
    // back.
    winTeam = winner;
    if (!resultRoot) return;
    resultRoot->gameObject()->SetActive(true);
    resultRoot->Init(winner, {}, renderBattleField->retreatActors,
                     [this](const RewardPtr& reward, RewardChooseItem* item) { HandleOnChooseReward(reward, item); });
    const bool replaying = client && client->Driver() && client->Driver()->Replaying();
    // A replay gives no reward, as HandleOnClickResult passes over them, so the choice is not
    // offered either.
    if (replaying) SetActive(resultRoot->chooseRoot, false);
    // New choices by advert only where there is a choice to renew.
    auto& manager = Base::BattleFieldManager::Instance();
    auto building = manager.settings ? std::dynamic_pointer_cast<Base::CellBuilding>(manager.settings->building) : nullptr;
    SetActive(adsBtn, !replaying && building && !building->chooseRewardLst.empty());
}

void CellBattleUIPanel::ClickAdsRefreshReward() {
    auto& manager = Base::BattleFieldManager::Instance();
    auto building = manager.settings ? std::dynamic_pointer_cast<Base::CellBuilding>(manager.settings->building) : nullptr;
    if (!building || !Live()) return;
    // Counted now and carried along as a number, because the field may be gone when the advert has
    // been watched.
    const auto deaths = static_cast<int32_t>(renderBattleField->enemyDeathActors.size());
    // The reward arrives on a later step: the screen may be gone by then.
    ClientCore::Instance().WatchAds(
        [this, alive = std::weak_ptr<bool>(alive_), weak = std::weak_ptr<Base::CellBuilding>(building), deaths] {
            auto b = weak.lock();
            // Checked before any member is read: once alive_ has expired, the captured screen
            // pointer no longer leads to a living screen.
            if (!b || alive.expired()) return;
            b->RefreshReward(deaths);
            // The building has its new rewards either way. They are drawn only while the result is
            // open and not yet confirmed.
            if (resultRoot && resultShown_ && !confirmed_)
                resultRoot->RefreshReward([this](const RewardPtr& reward, RewardChooseItem* item) { HandleOnChooseReward(reward, item); });
        },
        -1);
}

// Choosing a reward also confirms the result, so there is no second step in which to change the
// choice.
void CellBattleUIPanel::HandleOnChooseReward(const RewardPtr& reward, RewardChooseItem* item) {
    if (item) selectedRewardIdx = item->Index;
    chosenReward_ = reward;
    HandleOnClickResult();
}

void CellBattleUIPanel::HandleOnClickResult() {
    // Can be reached both from a reward and from the bound button, so the first call wins and a
    // double click cannot grant two rewards.
    if (confirmed_ || !resultShown_) return;
    confirmed_ = true;
    auto& manager = Base::BattleFieldManager::Instance();
    auto building = manager.settings ? std::dynamic_pointer_cast<Base::CellBuilding>(manager.settings->building) : nullptr;
    CellBattleFieldClient* client = Client();
    // What the way back needs, taken now: the screen is gone when the reward popup closes.
    const bool replaying = client && client->Driver() && client->Driver()->Replaying();
    // The player goes back to the world after a win by the attacker, after any HQ battle and after
    // a replay, whoever won. The rest is a defeat in EndBattle.
    const bool backToWorld = winTeam == EBattleTeamType::Attacker || manager.isHQBattle || replaying;
    // The function is copied into the close events of popups, so its flag lives on the heap and
    // all copies share it. Whichever copy runs first ends the battle, and the others do nothing.
    auto ended = std::make_shared<bool>(false);
    std::function<void()> endBattle = [ended, backToWorld] {
        if (*ended) return;
        *ended = true;
        EndBattle(backToWorld);
    };
    // The reward chosen, if it is still one of the building's (an advert may have redrawn them).
    // A replay shows a battle again; its rewards were the first battle's.
    RewardPtr reward;
    if (!replaying && building && !building->chooseRewardLst.empty()) {
        const auto& list = building->chooseRewardLst;
        // A choice still on the list is granted. With no choice made, as after the plain button,
        // the first on the list is taken. A choice no longer on the list grants nothing.
        if (chosenReward_ && std::find(list.begin(), list.end(), chosenReward_) != list.end()) reward = chosenReward_;
        else if (!chosenReward_) reward = list.front();
    }
    AudioManager::Instance().StopBGM();
    if (client) client->Clean();
    battleEnded_ = true;
    // May destroy this screen, so what follows uses only locals, and the two methods it goes on to
    // call read no members. Code added below has to keep to that.
    UIManager::Instance().ClearPanel(std::string(PanelName(UIPanelType::CellBattleUIPanel)));
    if (!reward) {
        endBattle();
        return;
    }
    // Emptied so that the same building cannot offer its rewards again. The chosen one lives on
    // through the shared pointer taken above.
    building->chooseRewardLst.clear();
    AddSelectedReward(reward, endBattle);
}

// The top overlay shows a new reward through the redirect; the popup's close (or the reward
// exchange's) ends the battle. When nothing shows it, the screen shows the popup itself.
void CellBattleUIPanel::AddSelectedReward(const RewardPtr& reward, const std::function<void()>& endBattle) {
    bool shown = false;
    // Captures a local by reference, so it must not be called after this method returns. That is
    // why the redirect is set just before AddReward and cleared right after it.
    auto show = [&shown, endBattle](const RewardPtr& r) {
        shown = true;
        RedirectSelectRewardShow(r, endBattle);
    };
    GameHelper::RedirectCommonReward(show);
    if (auto player = Base::CurrentPlayerSlot()) player->AddReward(reward);
    GameHelper::RedirectCommonReward(nullptr);
    // Also covers the case without a current player, where AddReward never runs. Without it
    // nothing would call endBattle and the player would be stuck after the battle.
    if (!shown) RedirectSelectRewardShow(reward, endBattle);
}

void CellBattleUIPanel::RedirectSelectRewardShow(const RewardPtr& reward, const std::function<void()>& endBattle) {
    auto& ui = UIManager::Instance();
    if (ui.IsPanelOpening(UIPanelType::RewardExchangePanel)) {
        if (UIPanel* exchange = ui.GetCachedPanel(UIPanelType::RewardExchangePanel)) {
            // The handler already on the panel is kept and runs first, so that waiting for the
            // close does not replace what others hung on it.
            auto before = exchange->afterCloseEvent;
            exchange->afterCloseEvent = [before, endBattle] {
                if (before) before();
                endBattle();
            };
            return;
        }
    }
    Engine::GameObject* popup = GameHelper::ShowCommonReward(reward);
    auto* message = popup ? popup->GetComponent<CommonRewardMessage>() : nullptr;
    // With no popup to close, the battle is ended at once, since no later event would do it.
    if (!message) {
        endBattle();
        return;
    }
    message->closeEvent = endBattle;
}

void CellBattleUIPanel::EndBattle(bool backToWorld) {
    auto& core = ClientCore::Instance();
    // A demo battle, or one that no game mode waits for, goes back to the title whoever won.
    if (Base::MainGame::isTestBattle || !core.battleEndBackEvent) {
        BackToWorldOrTitle();
        return;
    }
    if (backToWorld) {
        core.ChangePlayerScene(EPlayerScene::World);
        core.BattleBackToWorld();
        return;
    }
    // Reached by an ordinary battle the player lost as attacker or won by the defender, outside an
    // HQ battle and a replay.
    ClientPlayerServices().PlayerDefeat();
}

// ---------------------------------------------------------------- description

VARNOK_SCREEN(CellBattleUIPanel) {
    // Ties the names used by the screen's description to members and handlers. The names are plain
    // strings, so renaming a member does not carry them along. Parts not marked Required() may be
    // missing, which is why the methods above test such pointers before using them.
    screen.Field("godHUD", &CellBattleUIPanel::godHUD)
        .Field("elementBar", &CellBattleUIPanel::elementBar)
        .Field("roundText", &CellBattleUIPanel::roundText).Required()
        .Field("hudTemplate", &CellBattleUIPanel::hudTemplate).Required()
        .Field("hudRoot", &CellBattleUIPanel::hudRoot).Required()
        .Field("actorRootListRoot", &CellBattleUIPanel::actorRootListRoot).Required()
        .Field("enemyListRoot", &CellBattleUIPanel::enemyListRoot)
        .Field("historyListRoot", &CellBattleUIPanel::historyListRoot)
        .Field("buffDetailListRoot", &CellBattleUIPanel::buffDetailListRoot)
        .Field("switchListRoot", &CellBattleUIPanel::switchListRoot)
        .Field("buffDetailRoot", &CellBattleUIPanel::buffDetailRoot)
        .Field("switchLstRoot", &CellBattleUIPanel::switchLstRoot)
        .Field("weatherDescRoot", &CellBattleUIPanel::weatherDescRoot)
        .Field("supplyRoot", &CellBattleUIPanel::supplyRoot)
        .Field("singleCardChooseRoot", &CellBattleUIPanel::singleCardChooseRoot)
        .Field("resultRoot", &CellBattleUIPanel::resultRoot).Required()
        .Field("attrInfo", &CellBattleUIPanel::attrInfo)
        .Field("infoTeamRoot", &CellBattleUIPanel::infoTeamRoot)
        .Field("actionInfo", &CellBattleUIPanel::actionInfo)
        .Field("scenarioDetail", &CellBattleUIPanel::scenarioDetail)
        .Field("multiSelectRoot", &CellBattleUIPanel::multiSelectRoot)
        .Field("godWord", &CellBattleUIPanel::godWord)
        .Field("flyingTextTemplate", &CellBattleUIPanel::flyingTextTemplate)
        .Field("safeModeText", &CellBattleUIPanel::safeModeText)
        .Field("cardDeckCountText", &CellBattleUIPanel::cardDeckCountText)
        .Field("switchCountText", &CellBattleUIPanel::switchCountText)
        .Field("heroBtnText", &CellBattleUIPanel::heroBtnText)
        .Field("supplyBtn", &CellBattleUIPanel::supplyBtn)
        .Field("reinforceBtn", &CellBattleUIPanel::reinforceBtn)
        .Field("shipBtn", &CellBattleUIPanel::shipBtn)
        .Field("switchBtnObj", &CellBattleUIPanel::switchBtnObj)
        .Field("turnEndHint", &CellBattleUIPanel::turnEndHint)
        .Field("btnStateSelect", &CellBattleUIPanel::btnStateSelect).Required()
        .Field("cardSelectRoot", &CellBattleUIPanel::cardSelectRoot)
        .Field("adsBtn", &CellBattleUIPanel::adsBtn)
        .Field("noBattleText", &CellBattleUIPanel::noBattleText).Required()
        .Field("backBtn", &CellBattleUIPanel::backBtn).Required()
        .Bind("ClickLeave", &CellBattleUIPanel::ClickLeave)
        .Bind("ClickTurnEnd", &CellBattleUIPanel::ClickTurnEnd)
        .Bind("ClickQuitReplay", &CellBattleUIPanel::ClickQuitReplay)
        .Bind("ClickAdsRefreshReward", &CellBattleUIPanel::ClickAdsRefreshReward)
        .Bind("ToggleWeatherDescRoot", &CellBattleUIPanel::ToggleWeatherDescRoot)
        .Bind("ShowSupplyPanel", &CellBattleUIPanel::ShowSupplyPanel)
        .Bind("ClickHero", &CellBattleUIPanel::ClickHero)
        .Bind("ClickMoveButton", &CellBattleUIPanel::ClickMoveButton)
        .Bind("ClickCancelMove", &CellBattleUIPanel::ClickCancelMove)
        .Bind("ClickShowSwitchActorLst", &CellBattleUIPanel::ClickShowSwitchActorLst)
        .Bind("CancelSwitchActorSelect", &CellBattleUIPanel::CancelSwitchActorSelect)
        .Bind("CloseSwitchActorLst", &CellBattleUIPanel::CloseSwitchActorLst)
        .Bind("CloseScenarioDetail", &CellBattleUIPanel::CloseScenarioDetail)
        .Bind("ForceHideBuffDetail", &CellBattleUIPanel::ForceHideBuffDetail)
        .Bind("OnClickSwitchSafeMode", &CellBattleUIPanel::OnClickSwitchSafeMode)
        .Bind("HandleOnClickResult", &CellBattleUIPanel::HandleOnClickResult);
}

}  // namespace Varnok::Client
