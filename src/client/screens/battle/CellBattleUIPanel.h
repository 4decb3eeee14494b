// The battle screen: the hands of the player's units, a HUD above every unit, the enemy list, the
// element bar, the card banner and notices, the player's input turned into driver commands, and
// at the end the result with the reward choice and the way back.
//
// The screen holds no rule: every check is asked of the battle field, every act is a command of
// the battle scene's client, which refuses it unless the player may act. The turn events are
// answered by the driver; the screen only redraws on them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "defs/WorldEnums.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {
class Camera;
}

namespace Varnok::Base {
class Adventurer;
class BaseBuff;
class BattleActor;
class BattleCardScenario;
class Card;
class CellBattleField;
class CommonReward;
struct BattleFieldInfo;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ActionInfo;
class ActorInfoHud;
class ActorRoot;
class BattleFieldInfoTeamRoot;
class BattleResultRoot;
class BattleScenarioDetailItem;
class BattleScenarioItem;
class BuffItem;
class CardItem;
class CellBattleFieldClient;
class ElementBar;
class GodHUD;
class GodWord;
class MultiSelectRoot;
class RewardChooseItem;
class SimpleActorAttrInfo;
class SimpleUnitInfo;
class SwitchActorItem;
class UISelect;
struct SimpleUnitInfoData;

enum class EActorDragCMDType : int32_t { None = 0, Card = 1, Move = 2 };
enum class ECursorType : int32_t;

class CellBattleUIPanel : public UIPanel, public Engine::IPointerClickHandler {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;
    using CardPtr = std::shared_ptr<Base::Card>;
    using ScenarioPtr = std::shared_ptr<Base::BattleCardScenario>;
    using RewardPtr = std::shared_ptr<Base::CommonReward>;
    using AdventurerPtr = std::shared_ptr<Base::Adventurer>;

    static constexpr int32_t ScenarioHistoryCount = 9;
    // The preference of the friendly-fire guard: 1 on.
    static constexpr const char* kSaveModeKey = "SaveMode";

    // --- state ---
    std::shared_ptr<Base::CellBattleField> renderBattleField;
    Base::EBattleTeamType playerTeam = Base::EBattleTeamType::Attacker;
    Base::EBattleTeamType enemyTeam = Base::EBattleTeamType::Defender;
    ActorPtr selectedBattleActor;
    int32_t _useCardIndex = 0;
    int32_t targetPosId = -1;
    EActorDragCMDType dragType = EActorDragCMDType::None;
    bool waitTurnEnd = false;
    Base::EBattleTeamType winTeam = Base::EBattleTeamType::Defender;
    int32_t selectedRewardIdx = 0;
    bool isSwitchActorMode = false;
    AdventurerPtr switchCreature;
    std::map<ActorPtr, ActorInfoHud*> actor2hpbar;

    // --- the layout ---
    GodHUD* godHUD = nullptr;
    ElementBar* elementBar = nullptr;
    Engine::Text* roundText = nullptr;
    Engine::GameObject* hudTemplate = nullptr;
    Engine::GameObject* hudRoot = nullptr;
    UIListRoot* actorRootListRoot = nullptr;
    UIListRoot* enemyListRoot = nullptr;
    UIListRoot* historyListRoot = nullptr;
    UIListRoot* buffDetailListRoot = nullptr;
    UIListRoot* switchListRoot = nullptr;
    Engine::GameObject* buffDetailRoot = nullptr;
    Engine::GameObject* switchLstRoot = nullptr;
    Engine::GameObject* weatherDescRoot = nullptr;
    Engine::GameObject* supplyRoot = nullptr;
    Engine::GameObject* singleCardChooseRoot = nullptr;
    BattleResultRoot* resultRoot = nullptr;
    SimpleActorAttrInfo* attrInfo = nullptr;
    BattleFieldInfoTeamRoot* infoTeamRoot = nullptr;
    ActionInfo* actionInfo = nullptr;
    BattleScenarioDetailItem* scenarioDetail = nullptr;
    MultiSelectRoot* multiSelectRoot = nullptr;
    GodWord* godWord = nullptr;
    Engine::GameObject* flyingTextTemplate = nullptr;
    Engine::Text* safeModeText = nullptr;
    Engine::Text* cardDeckCountText = nullptr;
    Engine::Text* switchCountText = nullptr;
    Engine::Text* heroBtnText = nullptr;
    Engine::GameObject* supplyBtn = nullptr;
    Engine::GameObject* reinforceBtn = nullptr;
    Engine::GameObject* shipBtn = nullptr;
    Engine::GameObject* switchBtnObj = nullptr;
    Engine::GameObject* turnEndHint = nullptr;
    // Index 0: the input buttons; 1: a replay's quit button.
    UISelect* btnStateSelect = nullptr;
    // Read by the first battle's guide; the strategy card choice itself comes with the replay list.
    Engine::GameObject* cardSelectRoot = nullptr;
    // The battle camera, through which scene points become screen points.
    Engine::Camera* cameraLeft = nullptr;
    // The result's advert button (new reward choices).
    Engine::GameObject* adsBtn = nullptr;
    // Shown instead of everything else when there is no battle to show.
    Engine::GameObject* noBattleText = nullptr;
    Engine::GameObject* backBtn = nullptr;

    // --- lists ---
    std::unique_ptr<UIList<ActorPtr, ActorRoot>> actorRootLst;
    std::unique_ptr<UIList<SimpleUnitInfoData, SimpleUnitInfo>> enemyActorItemLst;
    std::unique_ptr<UIList<ScenarioPtr, BattleScenarioItem>> historyLst;
    std::unique_ptr<UIList<std::shared_ptr<Base::BaseBuff>, BuffItem>> buffDetailLst;
    std::unique_ptr<UIList<AdventurerPtr, SwitchActorItem>> switchActorLst;

    // Out of line: the lists hold item types the header only names.
    CellBattleUIPanel();
    ~CellBattleUIPanel() override;
    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void OnDestroy() override;
    void Update() override;
    // The click relay of the screen's own object: a click that no control took is a click on the field.
    void OnPointerClick(Engine::PointerEventData& e) override;

    // --- called by the actor rows and their card items ---
    void FocusActor(const ActorPtr& actor);
    void ClickSelectedDetail(const AdventurerPtr& creature);
    void ShowShipChangeCardRoot();
    void HandleOnCardClick(const CardPtr& card, CardItem* item);

    // --- called by the first battle's guide ---
    void ForceHideBuffDetail();
    ActorInfoHud* GetActorHud(const ActorPtr& actor) const;

    // --- the layout's buttons ---
    void ClickTurnEnd();
    void ClickQuitReplay();
    void ClickAdsRefreshReward();
    void ToggleWeatherDescRoot();
    void ShowSupplyPanel() {}
    void ClickHero() {}
    void ClickMoveButton() { dragType = EActorDragCMDType::Move; }
    void ClickCancelMove() { dragType = EActorDragCMDType::None; }
    void ClickShowSwitchActorLst();
    void CancelSwitchActorSelect();
    void OnClickSwitchSafeMode();
    void CloseSwitchActorLst();
    void CloseScenarioDetail();
    void HandleOnClickResult();
    // Back from a screen that has no battle to show.
    void ClickLeave();

    // --- input (also what a test drives) ---
    void ClickField(Engine::Vec2 screenPosition);
    void ConfirmAction();
    void HandleOnClickSwitchActor(const AdventurerPtr& adventurer);
    void ConfirmSwitchActor();
    void HandleOnChooseReward(const RewardPtr& reward, RewardChooseItem* item);
    // The exchange box's answer: exactly two picked hand positions give one exchange.
    void ExchangeStrategyCards(const std::vector<int32_t>& handIndices);
    static int32_t GetSaveModeValue();
    void RefreshSafeModeText();

    // --- drawing ---
    void refreshHandCardLst();
    void initActorItemList();
    void RefreshElementBalance();
    void RefreshHistory();
    void ShowResult(Base::EBattleTeamType winner);
    // The cell under a screen point: a position marker or a unit's view hit by a ray through the
    // battle camera; -1 for none.
    int32_t PosIdAt(Engine::Vec2 screenPosition) const;
    // Whether the waiting card (or the move) may go to the cell under the pointer.
    bool CursorTargetValid() const;

    // The rows shown (the hand of the selected unit is the only one with cards).
    std::vector<ActorRoot*> ShownActorRoots() const;
    bool ResultShown() const { return resultShown_; }
    // The pointer shown over the battle: whether the waiting card (or move) may go where it points.
    ECursorType Cursor() const { return cursor_; }
    bool BattleEnded() const { return battleEnded_; }

private:
    CellBattleFieldClient* Client() const;
    bool Live() const { return renderBattleField != nullptr; }
    void ShowNoBattle(bool none);
    void ShowCancelSwitch(bool shown);
    void SelectActor(const ActorPtr& actor);
    void CreateHud(const ActorPtr& actor);
    void RemoveHud(const ActorPtr& actor);
    void PlaceHuds();
    void ProcessCursorTarget();
    void UpdateCursor();
    void RefreshDeckCount();
    void RefreshSwitchState();
    void RefreshSupply();
    void RefreshReinforce();
    void RefreshShipBtn();
    void RedrawCardMarkers();
    void RedrawCardNumbers();
    void SendCard(const ActorPtr& actor, int32_t index, int32_t team, int32_t posId);
    static void AddSelectedReward(const RewardPtr& reward, const std::function<void()>& endBattle);
    static void RedirectSelectRewardShow(const RewardPtr& reward, const std::function<void()>& endBattle);
    // Back through the running mode (a win, a headquarters battle, a replay), else the defeat.
    static void EndBattle(bool backToWorld);
    void OnTurnChange(bool initFlag);
    void OnScenarioStart(const ScenarioPtr& scenario);
    void OnActorDialog(const ActorPtr& actor, const std::string& text, bool flying);
    void OnBattleEventChange(bool godJoined);
    void AddFieldCallbacks();
    void RemoveFieldCallbacks();
    std::vector<ActorPtr> HandActors() const;
    ActorPtr PlayerShip() const;

    RewardPtr chosenReward_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Engine::GameObject*> hiddenForNoBattle_;
    std::vector<std::function<void()>> fieldDrops_;
    std::function<void(bool)> previousTurnChange_;
    bool turnHooked_ = false;
    ECursorType cursor_{};
    bool resultShown_ = false;
    bool confirmed_ = false;
    bool battleEnded_ = false;
};

}  // namespace Varnok::Client
