// The war screen over the war scene: before each battle the round's battles, the hand and the
// player's teams; during a battle the two teams' health and luck, the phase and the luck roulette.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "world/older/WarManager.h"

namespace Varnok::Engine {
// Only pointers to these two are declared below, so a forward declaration is enough. Engine::Color
// is held by value in WarPanel and therefore needs its full definition from the includes.
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

enum class WarPanelState : int32_t { PreBattle = 0, Battle = 1 };

// Serves both as a row of WarPanel's warOperationLst_ and as a fixed part of BattleInfoItem,
// WarBattleHud and WarBattleStart, so a change to this class touches all of these places.
class HandCardItem : public UIListItem<Base::WarOperation> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* pointText = nullptr;
    void DrawToDo(const Base::WarOperation& card) override;
    // Static, so a name can be had from the kind alone, without an item or a card.
    static std::string CardName(Base::EWarOperation kind);
};

class WarTeamItem : public UIListItem<Base::WarTeamPtr> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Image* hpBar = nullptr;
    Engine::Text* numText = nullptr;
    Engine::Image* leaderIcon = nullptr;
    Engine::Image* soldierIcon = nullptr;
    Engine::GameObject* rootObj = nullptr;
    using UIListItem<Base::WarTeamPtr>::Init;
    // Declaring Init here would hide the overloads of UIListItem by C++ name lookup, which is why
    // the using line above brings them back. This one needs nothing but the team. It sets data
    // before DrawToDo, so the drawing may read either data or its argument, and it passes a null
    // team on unchecked.
    void Init(const Base::WarTeamPtr& team) {
        data = team;
        DrawToDo(team);
    }
    void DrawToDo(const Base::WarTeamPtr& team) override;
};

// A row made of other items: one battle supplies a card and a team for each side, in the same
// attacker and defender pairs that WarBattleHud uses.
class BattleInfoItem : public UIListItem<Base::WarBattleInfoPtr> {
public:
    HandCardItem* attackerHandCardItem = nullptr;
    HandCardItem* defenderHandCardItem = nullptr;
    WarTeamItem* attackerWarTeam = nullptr;
    WarTeamItem* defenderWarTeam = nullptr;
    Engine::Text* winRuleText = nullptr;
    void DrawToDo(const Base::WarBattleInfoPtr& battle) override;
};

class WarTeamSelectItem : public UIListItem<Base::WarTeamPtr> {
public:
    Engine::Image* leaderImg = nullptr;
    Engine::Image* unitImg = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* leaderAttackText = nullptr;
    Engine::Text* leaderHpText = nullptr;
    Engine::Text* unitAttackText = nullptr;
    Engine::Text* unitHpText = nullptr;
    Engine::Text* unitEnergyAttackAddText = nullptr;
    Engine::Text* unitEnergyDeathAddText = nullptr;
    Engine::GameObject* selectedObj = nullptr;
    Engine::Image* hpBar = nullptr;
    // The mark belongs to the row rather than to the team it shows. Change it through SetSelected,
    // so that the flag and selectedObj can stay in step.
    bool isSelected = false;
    void DrawToDo(const Base::WarTeamPtr& team) override;
    void SetSelected(bool selected);
};

// Init brings the candidates, the number wanted and the callback together. The callback takes a
// whole list of teams, not one call for each pick.
class WarTeamSelectRoot : public Engine::Component {
public:
    using ToDo = std::function<void(const std::vector<Base::WarTeamPtr>&)>;
    UIListRoot* selectLstRoot = nullptr;
    Engine::GameObject* confirmBtn = nullptr;
    Engine::Text* titleText = nullptr;
    int32_t selectCount = 1;

    void Awake() override;
    void Init(const std::vector<Base::WarTeamPtr>& teams, int32_t count, ToDo todo);
    void OnClickConfirm();
    int32_t SelectedCount() const;

private:
    std::unique_ptr<UIList<Base::WarTeamPtr, WarTeamSelectItem>> selectLst_;
    // Kept because the confirming click comes later than Init and OnClickConfirm takes no
    // argument. Whatever the function captures by reference has to live until then.
    ToDo todo_;
    void RefreshConfirm();
};

// Not a list item like WarTeamItem: WarBattleHud holds one for each side, filled through Init
// alone.
class WarTeamBattleItem : public Engine::Component {
public:
    Engine::Text* nameText = nullptr;
    Engine::Image* hpBar = nullptr;
    Engine::Image* luckyBar = nullptr;
    Engine::Text* numText = nullptr;
    void Init(const Base::WarTeamPtr& team);
};

// The field names match those of BattleInfoItem, but the teams here are WarTeamBattleItem, so the
// two classes cannot stand in for each other.
class WarBattleHud : public Engine::Component {
public:
    HandCardItem* attackerHandCardItem = nullptr;
    HandCardItem* defenderHandCardItem = nullptr;
    WarTeamBattleItem* attackerWarTeam = nullptr;
    WarTeamBattleItem* defenderWarTeam = nullptr;
    Engine::Image* attackerLeaderHeadIcon = nullptr;
    Engine::Image* defenderLeaderHeadIcon = nullptr;
    void Init(const Base::WarBattleInfoPtr& battle);
};

class LuckyBarItem : public UIListItem<Base::LuckyBarData> {
public:
    Engine::Image* img = nullptr;
    void DrawToDo(const Base::LuckyBarData& segment) override;
};

// InitBar has to come first: it is the one method here that is given a battle, and battle_ is what
// can carry it over to the later calls. SweepLegs and ResultText are static and need no bar at
// all.
class LuckyBar : public Engine::Component {
public:
    UIListRoot* barLstRoot = nullptr;
    Engine::GameObject* current = nullptr;
    Engine::Text* luckyText = nullptr;
    float maxWidth = 100;

    void Awake() override;
    void InitBar(const Base::WarBattleInfoPtr& battle);
    void RefreshLuckyResult();
    // The marker sweeps to the left end, across to the right end and back to the outcome's place.
    void SetLuckyEnv(float rollTime);
    // The three legs' lengths in seconds for a marker at fraction p ending at fraction r.
    static std::vector<float> SweepLegs(float rollTime, float p, float r);
    static std::string ResultText(Base::ELuckyType type);

private:
    std::unique_ptr<UIList<Base::LuckyBarData, LuckyBarItem>> barLst_;
    Base::WarBattleInfoPtr battle_;
};

class WarBattleStart : public Engine::Component {
public:
    HandCardItem* attackerCard = nullptr;
    HandCardItem* defenderCard = nullptr;
    // The duel of the two cards: both fly in, the winner grows, the loser shrinks, then todo.
    void Init(const Base::WarBattleInfoPtr& battle, std::function<void()> todo);
};

class WarPanel : public UIPanel {
public:
    // The phase banner has no animation to call back: the war goes on after this long.
    static constexpr double kPhaseBannerLength = 0.6;

    UIListRoot* handCardLstRoot = nullptr;
    UIListRoot* battleInfoLstRoot = nullptr;
    UIListRoot* playerTeamLstRoot = nullptr;
    WarBattleStart* warBattleStart = nullptr;
    WarBattleHud* battleInfoItem = nullptr;
    Engine::Text* phaseText = nullptr;
    LuckyBar* luckyBar = nullptr;
    Engine::GameObject* preBattleRoot = nullptr;
    Engine::GameObject* battleRoot = nullptr;
    Engine::Text* attackerLose = nullptr;
    Engine::Text* defenderLose = nullptr;
    Engine::GameObject* changePhaseBanner = nullptr;
    Engine::Text* changePhaseText = nullptr;
    WarTeamSelectRoot* selectRoot = nullptr;
    Engine::GameObject* selectBtnObj = nullptr;
    Engine::GameObject* handCardObj = nullptr;

    WarPanelState curState = WarPanelState::PreBattle;
    Base::WarBattleInfoPtr warBattleInfo;
    int32_t changePhaseEndCount = 0;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void Redraw();
    void SelectRandomAllies();
    void ChangePhaseEnd();
    void ClickBack();
    // Passes the click on without a null check, so selectRoot must be set before this can be
    // called.
    void ClickSelectConfirm() { selectRoot->OnClickConfirm(); }
    // Hands out the pointer as it stands. It starts as null, so a caller has to test it.
    Base::WarManager* Manager() const { return warManager_; }

private:
    // The three lists pair with the three list roots above. Each is null until it is built and is
    // destroyed with the panel.
    std::unique_ptr<UIList<Base::WarOperation, HandCardItem>> warOperationLst_;
    std::unique_ptr<UIList<Base::WarBattleInfoPtr, BattleInfoItem>> warBattleInfoLst_;
    std::unique_ptr<UIList<Base::WarTeamPtr, WarTeamItem>> playerTeamLst_;
    Base::WarManager* warManager_ = nullptr;
    int32_t attackerLoseSum_ = 0;
    int32_t defenderLoseSum_ = 0;
    int phaseTimer_ = 0;
    void ClickBattle(const Base::WarBattleInfoPtr& battle);
    // A card is named by its place and not by its value, so two equal cards stay distinct, but an
    // index goes stale once the hand changes.
    void ClickHandCard(int32_t index);
    // The team comes as a bare pointer, not as a WarTeamPtr: it can be compared with the battle's
    // teams but gives no hold on the team's lifetime.
    void OnHPChange(const Base::WarTeam* team, int32_t damage, Base::EWarTeamDamageType type);
    void OnPhaseChange();
    void OnBattleEnd(Base::EWarBattleResult result);
    void RedrawBattle();
    void ShowField(bool shown);
    Engine::Image* boxImage_ = nullptr;
    Engine::Image* maskImage_ = nullptr;
    Engine::Color boxColor_{}, maskColor_{};
};

}  // namespace Varnok::Client
