/*
 * Draws a war in two states: before a battle it shows the list of battles, the player's hand and
 * teams, and during one the health bars, the luck bar and the phase name. OnOpen picks the war
 * manager, and from then on events switch the state, report damage and luck, and announce phases
 * and the result. The player's choices of teams and cards go straight into that manager, after
 * which the affected parts are redrawn from it. Short timed animations end by signalling
 * WarClient, through BattleStartEvent after the card duel and startFlag after the phase banner.
 */
#include "client/screens/older/WarPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/war/WarClient.h"
#include "config/LeaderConfig.h"
#include "config/WarUnitConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

using Base::EEvent;
using Base::MsgParam;

namespace {

// Shared by the strongest segments of the luck bar and the damage popup of a full-luck hit.
const Engine::Color kGold{1, 235.0f / 255, 4.0f / 255, 1};

std::string WholeOf(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// Fill of a bar, held to 0..1: 150 of 200 gives 0.75, and 250 of 200 gives 1. A maximum of zero or
// less gives an empty bar instead of a division by zero.
float Ratio(int32_t a, int32_t b) { return b > 0 ? std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.0f, 1.0f) : 0.0f; }

// A null image is ignored, so callers can pass optional pictures unchecked. An empty model name
// skips the lookup and takes the same path as a model without a picture.
void SetHead(Engine::Image* image, const std::string& model) {
    if (!image) return;
    const Engine::Sprite* sprite = model.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(model, true);
    image->SetSprite(sprite);
    // No picture for the model: an empty place rather than a white square.
    image->SetAlpha(sprite ? 1.0f : 0.0f);
}

// Empty for a missing team or a team without a leader, which SetHead turns into a hidden picture.
std::string LeaderModel(const Base::WarTeamPtr& team) {
    return team && team->leaderData ? GameHelper::GetLeaderSpriteName(*team->leaderData) : std::string{};
}

std::string UnitModel(const Base::WarTeamPtr& team) {
    const auto* row = team ? team->GetConfig() : nullptr;
    return row ? row->modelName : std::string{};
}

// A whole factor is printed as an integer, so 2.0 reads "2" and 10.0 keeps its zero. Otherwise the
// padding of std::to_string is cut: 1.5 becomes "1.500000" and then "1.5".
std::string FactorText(float f) {
    const auto whole = static_cast<int32_t>(f);
    if (static_cast<float>(whole) == f) return std::to_string(whole);
    std::string s = std::to_string(f);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

}  // namespace

// ---- widgets ----

std::string HandCardItem::CardName(Base::EWarOperation kind) {
    switch (kind) {
        case Base::EWarOperation::Normal: return "普通";
        case Base::EWarOperation::Defense: return "守势";
        case Base::EWarOperation::ForceAttack: return "猛攻";
        case Base::EWarOperation::Speed: return "机动";
    }
    return {};
}

void HandCardItem::DrawToDo(const Base::WarOperation& card) {
    nameText->SetText(CardName(card.warOperation));
    pointText->SetText(std::to_string(card.value));
}

// A null team is a valid input here: it stands for a place not filled yet, with a prompt for a
// name and the details under rootObj hidden. The other branch must switch rootObj on again, or an
// item once drawn empty would stay bare.
void WarTeamItem::DrawToDo(const Base::WarTeamPtr& team) {
    if (!team) {
        nameText->SetText("待选择");
        if (rootObj) rootObj->SetActive(false);
        return;
    }
    if (rootObj) rootObj->SetActive(true);
    nameText->SetText(team->name());
    if (hpBar) hpBar->fillAmount = Ratio(team->force, team->maxForce);
    if (numText) numText->SetText(WholeOf(team->force, team->maxForce));
    SetHead(leaderIcon, LeaderModel(team));
    SetHead(soldierIcon, UnitModel(team));
}

void BattleInfoItem::DrawToDo(const Base::WarBattleInfoPtr& battle) {
    if (!battle) return;
    // A card shows only once that side has played one.
    const bool attackerPlayed = battle->attacker && !battle->phaseLst.empty();
    // The defender's card depends on the phases alone, while the attacker's also needs a team in
    // place.
    const bool defenderPlayed = !battle->phaseLst.empty();
    attackerHandCardItem->gameObject()->SetActive(attackerPlayed);
    if (attackerPlayed) attackerHandCardItem->DrawToDo(battle->env.attackerCard);
    defenderHandCardItem->gameObject()->SetActive(defenderPlayed);
    if (defenderPlayed) defenderHandCardItem->DrawToDo(battle->env.defenderCard);
    attackerWarTeam->Init(battle->attacker);
    defenderWarTeam->Init(battle->defender);
    // The hidden flag is tested first, so a battle whose rule is hidden reads as unknown whichever
    // way isLargeWin is set.
    winRuleText->SetText(battle->isHidden ? "未知" : battle->isLargeWin ? "比大" : "比小");
}

void WarTeamSelectItem::DrawToDo(const Base::WarTeamPtr& team) {
    if (!team) return;
    SetHead(leaderImg, LeaderModel(team));
    SetHead(unitImg, UnitModel(team));
    if (nameText) nameText->SetText(team->name());
    const auto& d = team->warBattleData;
    leaderAttackText->SetText(std::to_string(d.leaderAttack));
    leaderHpText->SetText(std::to_string(d.leaderHp));
    unitAttackText->SetText(std::to_string(d.attack));
    unitHpText->SetText(std::to_string(d.hp));
    unitEnergyAttackAddText->SetText(std::to_string(d.energyAttackAdd));
    unitEnergyDeathAddText->SetText(std::to_string(d.energyAdd));
    if (hpBar) hpBar->fillAmount = Ratio(team->force, team->maxForce);
}

// The flag is the selection itself, read by SelectedCount and OnClickConfirm; the highlight object
// is optional and only mirrors it.
void WarTeamSelectItem::SetSelected(bool selected) {
    isSelected = selected;
    if (selectedObj) selectedObj->SetActive(selected);
}

void WarTeamSelectRoot::Awake() {
    selectLst_ = UIList<Base::WarTeamPtr, WarTeamSelectItem>::Create(selectLstRoot, false);
}

// Counted afresh from the shown items instead of kept in a counter, so it cannot drift from their
// flags. Before Awake has created the list the count is 0.
int32_t WarTeamSelectRoot::SelectedCount() const {
    int32_t n = 0;
    if (selectLst_)
        for (auto* item : selectLst_->GetShowItems()) n += item->isSelected ? 1 : 0;
    return n;
}

// The button needs the exact number: with selectCount 2 it stays hidden at 0 or 1 picks and
// appears at 2. It must be called after each change of a selection.
void WarTeamSelectRoot::RefreshConfirm() {
    if (confirmBtn) confirmBtn->SetActive(SelectedCount() == selectCount);
}

void WarTeamSelectRoot::Init(const std::vector<Base::WarTeamPtr>& teams, int32_t count, ToDo todo) {
    todo_ = std::move(todo);
    selectCount = count;
    gameObject()->SetActive(true);
    if (titleText) titleText->SetText(Common::StrFormat("请选择{0}个队伍", count));
    // Each item starts unselected, so picks from an earlier opening do not carry over. A click on
    // a selected item releases it; a click on another one counts only while there is room. With a
    // count of 1 and A selected, clicking B does nothing until A is clicked again.
    selectLst_->Init(
        teams, [](WarTeamSelectItem* item) { item->SetSelected(false); },
        [this](const Base::WarTeamPtr&, WarTeamSelectItem* item) {
            if (item->isSelected) item->SetSelected(false);
            else if (SelectedCount() < selectCount) item->SetSelected(true);
            RefreshConfirm();
        });
    RefreshConfirm();
}

void WarTeamSelectRoot::OnClickConfirm() {
    // Gathered by walking the items, so the result follows the order of the list, not the order of
    // the clicks.
    std::vector<Base::WarTeamPtr> chosen;
    for (auto* item : selectLst_->GetShowItems())
        if (item->isSelected) chosen.push_back(item->data);
    // Hidden before the callback runs, so a callback that opens the chooser again does not have it
    // closed straight afterwards.
    gameObject()->SetActive(false);
    if (auto todo = todo_) todo(chosen);
}

// Unlike WarTeamItem, which shows the team's force, this takes health from the battle data, where
// it changes during the fight. A null team clears both texts and empties both bars, so nothing of
// an earlier team remains.
void WarTeamBattleItem::Init(const Base::WarTeamPtr& team) {
    if (!team) {
        nameText->SetText("");
        numText->SetText("");
        if (hpBar) hpBar->fillAmount = 0;
        if (luckyBar) luckyBar->fillAmount = 0;
        return;
    }
    const auto& d = team->warBattleData;
    nameText->SetText(team->name());
    if (hpBar) hpBar->fillAmount = Ratio(d.GetTotalCurHP(), d.totalMaxHP);
    numText->SetText(WholeOf(d.GetTotalCurHP(), d.totalMaxHP));
    if (luckyBar) luckyBar->fillAmount = Ratio(d.luckyPoint, Base::WarBattleData::MaxLuckyPoint);
}

void WarBattleHud::Init(const Base::WarBattleInfoPtr& battle) {
    if (!battle) return;
    // Cards are refreshed only while their objects are active; this method never switches them on
    // or off. Both cards are optional.
    if (attackerHandCardItem && attackerHandCardItem->gameObject()->activeSelf())
        attackerHandCardItem->DrawToDo(battle->env.attackerCard);
    if (defenderHandCardItem && defenderHandCardItem->gameObject()->activeSelf())
        defenderHandCardItem->DrawToDo(battle->env.defenderCard);
    attackerWarTeam->Init(battle->attacker);
    defenderWarTeam->Init(battle->defender);
    SetHead(attackerLeaderHeadIcon, LeaderModel(battle->attacker));
    SetHead(defenderLeaderHeadIcon, LeaderModel(battle->defender));
}

void LuckyBarItem::DrawToDo(const Base::LuckyBarData& segment) {
    // The sign of LuckyType tells the side and its absolute value the strength, so -3 and 3 share
    // one colour. Strengths 3, 2 and 1 give gold, green and grey, and anything else stays white.
    const int32_t strength = std::abs(static_cast<int32_t>(segment.LuckyType));
    Engine::Color colour{1, 1, 1, 1};
    if (strength == 3) colour = kGold;
    else if (strength == 2) colour = {0, 1, 0, 1};
    else if (strength == 1) colour = {0.5f, 0.5f, 0.5f, 1};
    if (img) img->color = colour;
    // The segment is placed by anchors, as fractions of the parent's width, so it scales with the
    // bar: start 0.25 and end 0.5 cover the second quarter. Zero offsets make it fill that span
    // exactly at full height.
    auto& rect = gameObject()->rect;
    rect.anchorMin = {segment.start, 0};
    rect.anchorMax = {segment.end, 1};
    rect.SetOffsets({0, 0}, {0, 0});
}

void LuckyBar::Awake() {
    // The laid-out width wins when it is positive; otherwise the value maxWidth already has is
    // kept, so the marker arithmetic in SetLuckyEnv does not work with a zero size from the
    // layout.
    maxWidth = gameObject()->rect.sizeDelta.x > 0 ? gameObject()->rect.sizeDelta.x : maxWidth;
    barLst_ = UIList<Base::LuckyBarData, LuckyBarItem>::Create(barLstRoot, false);
    if (current) current->rect.anchoredPosition = {0, current->rect.anchoredPosition.y};
}

// Remembers the battle for SetLuckyEnv and RefreshLuckyResult, which do nothing or show an empty
// text without one. A null battle also empties the bar.
void LuckyBar::InitBar(const Base::WarBattleInfoPtr& battle) {
    battle_ = battle;
    if (barLst_) barLst_->Init(battle ? battle->env.GetLuckyBarDataLst() : std::vector<Base::LuckyBarData>{});
}

// Negative values favour the player's side and positive ones the enemy's, with the size giving the
// degree. Zero and values outside -3..3 have no text.
std::string LuckyBar::ResultText(Base::ELuckyType type) {
    switch (static_cast<int32_t>(type)) {
        case -3: return "我方大优势";
        case -2: return "我方中优势";
        case -1: return "我方小优势";
        case 1: return "敌方小优势";
        case 2: return "敌方中优势";
        case 3: return "敌方大优势";
        default: return {};
    }
}

void LuckyBar::RefreshLuckyResult() {
    if (luckyText) luckyText->SetText(battle_ ? ResultText(battle_->env.curLuckyResult) : std::string{});
}

// Splits rollTime over a path at constant speed: from p to the left end, across the whole bar,
// then back from the right end to r. The lengths are p, 1 and 1 - r. With rollTime 3 and p and r
// both 0.5 the path is 2 long and the legs last 0.75, 1.5 and 0.75. For p and r within 0..1 the
// path is at least 1, so the division is sound.
std::vector<float> LuckyBar::SweepLegs(float rollTime, float p, float r) {
    const float q = 1 - r;
    const float whole = p + 1 + q;
    return {rollTime * p / whole, rollTime / whole, rollTime * q / whole};
}

void LuckyBar::SetLuckyEnv(float rollTime) {
    if (!current || !battle_) return;
    const float w = maxWidth;
    // The marker's x runs from -w/2 to w/2 around the middle, and p is the same place as a
    // fraction: for a width of 400, x = 100 gives 0.25 + 0.5 = 0.75. The clamp covers a marker
    // lying outside the bar.
    const float p = std::clamp(current->rect.anchoredPosition.x / w + 0.5f, 0.0f, 1.0f);
    float r = 0;
    for (const auto& segment : battle_->env.GetLuckyBarDataLst())
        if (segment.LuckyType == battle_->env.curLuckyResult) {
            // The marker stops at a random point inside the first segment of the rolled result, so
            // its resting place agrees with the text shown later. If no segment matches, r stays
            // 0, the left end.
            r = Base::Utils::RandomTool::GetRandomNoSync(segment.start, segment.end);
            break;
        }
    const auto legs = SweepLegs(rollTime, p, r);
    auto& scheduler = Engine::Engine::Get().scheduler();
    Engine::GameObject* marker = current;
    const float y = marker->rect.anchoredPosition.y;
    // The marker is set at the end of each leg, not moved in between. Delays count from now, so
    // they are running sums: legs of 0.75, 1.5 and 0.75 fire at 0.75, 2.25 and 3.
    scheduler.After(this, legs[0], [marker, w, y] { marker->rect.anchoredPosition = {-w / 2, y}; });
    scheduler.After(this, legs[0] + legs[1], [marker, w, y] { marker->rect.anchoredPosition = {w / 2, y}; });
    // The result text is refreshed in the same step that lands the marker, so the outcome is not
    // given away while the sweep is under way. Subtracting 0.5 from r undoes the shift used for p.
    scheduler.After(this, legs[0] + legs[1] + legs[2], [this, marker, w, y, r] {
        marker->rect.anchoredPosition = {w * (r - 0.5f), y};
        RefreshLuckyResult();
    });
}

void WarBattleStart::Init(const Base::WarBattleInfoPtr& battle, std::function<void()> todo) {
    gameObject()->SetActive(true);
    attackerCard->DrawToDo(battle->env.attackerCard);
    defenderCard->DrawToDo(battle->env.defenderCard);
    Engine::GameObject* a = attackerCard->gameObject();
    Engine::GameObject* d = defenderCard->gameObject();
    // Undoes the scales of the previous duel, which left one card at 1.3 and the other at 0.7.
    a->localScale = d->localScale = {1, 1, 1};
    const float y = a->rect.anchoredPosition.y;
    a->rect.anchoredPosition = {-1200, y};
    d->rect.anchoredPosition = {1200, y};
    // The first test matters when both pointers are null, which would otherwise compare equal and
    // name a missing attacker the winner. In every case but an attacker's win the defender's card
    // is the one enlarged.
    const bool attackerWon = battle->env.duelWinTeam && battle->env.duelWinTeam == battle->attacker;
    Engine::GameObject* winner = attackerWon ? a : d;
    Engine::GameObject* loser = attackerWon ? d : a;
    auto& scheduler = Engine::Engine::Get().scheduler();
    scheduler.After(this, 0.5, [a, d, y] {
        a->rect.anchoredPosition = {-200, y};
        d->rect.anchoredPosition = {200, y};
    });
    scheduler.After(this, 0.8, [winner, loser] {
        winner->localScale = {1.3f, 1.3f, 1.3f};
        loser->localScale = {0.7f, 0.7f, 0.7f};
    });
    scheduler.After(this, 1.3, [todo = std::move(todo)] {
        if (todo) todo();
    });
}

// ---- the screen ----

void WarPanel::Awake() {
    UIPanel::Awake();
    warOperationLst_ = UIList<Base::WarOperation, HandCardItem>::Create(handCardLstRoot, false);
    warBattleInfoLst_ = UIList<Base::WarBattleInfoPtr, BattleInfoItem>::Create(battleInfoLstRoot, false);
    playerTeamLst_ = UIList<Base::WarTeamPtr, WarTeamItem>::Create(playerTeamLstRoot, false);
    if (warBattleStart) warBattleStart->gameObject()->SetActive(false);
}

// Resets what an earlier opening may have left visible, then chooses the war manager. That choice
// has to come before the ally button and Redraw, which both read through warManager_.
void WarPanel::OnOpen() {
    curState = WarPanelState::PreBattle;
    attackerLose->gameObject()->SetActive(false);
    defenderLose->gameObject()->SetActive(false);
    selectRoot->gameObject()->SetActive(false);
    if (changePhaseBanner) changePhaseBanner->SetActive(false);
    WarClient* client = WarClient::TryInstance();
    // The manager held by a running WarClient comes first; without a client, or when it has none,
    // the shared instance is shown.
    warManager_ = client && client->warManager ? client->warManager : &Base::WarManager::Instance();
    selectBtnObj->SetActive(!warManager_->selectTeamLst.empty());
    Redraw();
}

void WarPanel::AddListeners() {
    AddListener(EEvent::UI_WarPanel_Start_Perform, [this](const MsgParam&) {
        // Without a current battle nothing is played, and BattleStartEvent is not sent either.
        // Otherwise the client is told only after the duel animation has finished and been hidden.
        const Base::WarBattleInfoPtr battle = warManager_->GetCurBattleInfo();
        if (!battle) return;
        warBattleStart->Init(battle, [this] {
            warBattleStart->gameObject()->SetActive(false);
            if (auto* client = WarClient::TryInstance()) client->BattleStartEvent();
        });
    });
    AddListener(EEvent::UI_WarPanel_ChangeToBattle, [this](const MsgParam&) {
        curState = WarPanelState::Battle;
        // The popups show running totals, so both sums start again from zero for each battle.
        attackerLoseSum_ = defenderLoseSum_ = 0;
        // Redraw fetches the current battle into warBattleInfo. It must run before the event
        // below, because OnPhaseChange prefers that field and would otherwise announce the phase
        // of the previous battle.
        Redraw();
        Base::Raise(EEvent::WarBattle_PhaseChange);
    });
    AddListener(EEvent::UI_WarPanel_ChangeToPreBattle, [this](const MsgParam&) {
        curState = WarPanelState::PreBattle;
        attackerLose->gameObject()->SetActive(false);
        defenderLose->gameObject()->SetActive(false);
        Redraw();
    });
    AddListener(EEvent::WarTeam_HPChange, [this](const MsgParam& p) {
        OnHPChange(p.Get<Base::WarTeam*>(0), p.Get<int32_t>(1), p.Get<Base::EWarTeamDamageType>(2));
    });
    AddListener(EEvent::WarTeam_LuckyChange, [this](const MsgParam&) { RedrawBattle(); });
    AddListener(EEvent::WarTeam_FullLuckyAttack, [](const MsgParam& p) {
        const auto* team = p.Get<Base::WarTeam*>(0);
        if (!team) return;
        const char* side = team->teamType == Base::EBattleTeamType::Attacker ? "Attacker" : "Defender";
        // The side is inserted as the plain word Attacker or Defender and the factor through
        // FactorText, so 2.0 shows as 2 and 1.5 as 1.5.
        GameHelper::ShowHint(Common::StrFormat("<color=yellow>{0}方{1}倍攻击!</color>", side, FactorText(p.Get<float>(1))));
    });
    AddListener(EEvent::WarBattle_BattleEnd, [this](const MsgParam& p) { OnBattleEnd(p.Get<Base::EWarBattleResult>(0)); });
    AddListener(EEvent::WarBattle_PhaseChange, [this](const MsgParam&) { OnPhaseChange(); });
    AddListener(EEvent::SetLuckyEnv, [this](const MsgParam& p) { luckyBar->SetLuckyEnv(p.Get<float>(0)); });
}

// Damage and luck events call this whatever the state is, so it does nothing outside a battle,
// even though warBattleInfo may still hold the last one.
void WarPanel::RedrawBattle() {
    if (curState != WarPanelState::Battle || !warBattleInfo) return;
    battleInfoItem->Init(warBattleInfo);
    luckyBar->InitBar(warBattleInfo);
}

void WarPanel::ShowField(bool shown) {
    // During a battle the frame thins out, so the two ranks on the field show under the bars.
    if (!boxImage_) {
        if (Engine::GameObject* box = gameObject()->FindDeep("Box")) boxImage_ = box->GetComponent<Engine::Image>();
        if (Engine::GameObject* mask = gameObject()->FindDeep("Mask")) maskImage_ = mask->GetComponent<Engine::Image>();
        // The colours are read before the first change below and kept, so leaving the battle state
        // brings back the original look. Reading them later would store the thinned values
        // instead.
        if (boxImage_) boxColor_ = boxImage_->color;
        if (maskImage_) maskColor_ = maskImage_->color;
    }
    // The box keeps its hue and drops to an alpha of 0.35, while the mask becomes fully
    // transparent.
    if (boxImage_) boxImage_->color = shown ? Engine::Color{boxColor_.r, boxColor_.g, boxColor_.b, 0.35f} : boxColor_;
    if (maskImage_) maskImage_->color = shown ? Engine::Color{0, 0, 0, 0} : maskColor_;
}

// Shows one of the two roots and fills only that one. The battle branch returns early, so the
// lists of the other state are left as they were until it comes back.
void WarPanel::Redraw() {
    preBattleRoot->SetActive(curState == WarPanelState::PreBattle);
    battleRoot->SetActive(curState == WarPanelState::Battle);
    ShowField(curState == WarPanelState::Battle);
    if (curState == WarPanelState::Battle) {
        warBattleInfo = warManager_->GetCurBattleInfo();
        RedrawBattle();
        const Base::WarBattlePhase* phase = warBattleInfo ? warBattleInfo->GetCurPhase() : nullptr;
        // A battle without a current phase, or no battle at all, reads as ended.
        phaseText->SetText(phase ? phase->GetName() : "结束");
        return;
    }
    const Base::WarBattleInfoPtr current = warManager_->GetCurBattleInfo();
    // When no battle is current the list is emptied instead of showing battles already fought.
    warBattleInfoLst_->Init(current ? warManager_->battleInfoLst : std::vector<Base::WarBattleInfoPtr>{}, nullptr,
                            [this](const Base::WarBattleInfoPtr& battle, BattleInfoItem*) { ClickBattle(battle); });
    // A card can be played only until the current battle has its first phase; from then on the
    // hand stays hidden.
    const bool showHand = current && current->phaseLst.empty();
    handCardObj->SetActive(showHand);
    if (showHand)
        warOperationLst_->Init(warManager_->attackerHandCard, nullptr,
                               [this](const Base::WarOperation&, HandCardItem* item) { ClickHandCard(item->Index); });
    playerTeamLst_->Init(warManager_->attackerTeam);
}

// Puts one of the player's teams in as the battle's attacker, replacing the one there. The
// callback holds its own shared pointer to the battle, so that battle stays alive while the
// chooser is open. Picking the team already in place changes nothing and skips the redraw.
void WarPanel::ClickBattle(const Base::WarBattleInfoPtr& battle) {
    selectRoot->Init(warManager_->attackerTeam, 1, [this, battle](const std::vector<Base::WarTeamPtr>& chosen) {
        if (chosen.empty() || chosen.front() == battle->attacker) return;
        battle->attacker = chosen.front();
        Redraw();
    });
}

void WarPanel::ClickHandCard(int32_t index) {
    const Base::WarBattleInfoPtr battle = warManager_->GetCurBattleInfo();
    // A card needs an attacking team, so without one the player gets a hint and the hand stays
    // open for another try.
    if (!battle || !battle->attacker) {
        GameHelper::ShowHint("请选择队伍!");
        return;
    }
    warManager_->SetPlayerOperation(index);
    // Hidden at once, so a second card cannot be clicked for the same battle.
    handCardObj->SetActive(false);
}

// Adds two allies to the player's teams, once: after the confirm the remaining candidates are
// dropped and the button disappears. OnOpen keeps that button hidden as well when there are no
// candidates.
void WarPanel::SelectRandomAllies() {
    selectRoot->Init(warManager_->selectTeamLst, 2, [this](const std::vector<Base::WarTeamPtr>& chosen) {
        if (chosen.empty()) return;
        for (const auto& team : chosen) warManager_->attackerTeam.push_back(team);
        warManager_->selectTeamLst.clear();
        selectBtnObj->SetActive(false);
        playerTeamLst_->Init(warManager_->attackerTeam);
    });
}

void WarPanel::OnHPChange(const Base::WarTeam* team, int32_t damage, Base::EWarTeamDamageType type) {
    if (!team) return;
    const bool attacker = team->teamType == Base::EBattleTeamType::Attacker;
    Engine::Text* popup = attacker ? attackerLose : defenderLose;
    int32_t& sum = attacker ? attackerLoseSum_ : defenderLoseSum_;
    popup->gameObject()->SetActive(true);
    popup->color = type == Base::EWarTeamDamageType::FullLucky ? kGold : Engine::Color{1, 0, 0, 1};
    // A leader kill replaces the number with a message and leaves the sum alone, so the next
    // ordinary hit goes on from the earlier total.
    if (type == Base::EWarTeamDamageType::LeaderKill) {
        popup->SetText("突袭斩首!");
    } else {
        // The total is kept as a negative number, which supplies the minus sign: hits of 30 and
        // then 20 show -30 and -50.
        sum -= damage;
        popup->SetText(std::to_string(sum));
    }
    RedrawBattle();
}

void WarPanel::OnPhaseChange() {
    // Falls back to the manager because a phase event can come before the first battle redraw has
    // set warBattleInfo.
    const Base::WarBattleInfoPtr battle = warBattleInfo ? warBattleInfo : warManager_->GetCurBattleInfo();
    const Base::WarBattlePhase* phase = battle ? battle->GetCurPhase() : nullptr;
    const std::string name = phase ? phase->GetName() : "结束";
    phaseText->SetText(name);
    if (changePhaseText) changePhaseText->SetText(name);
    if (changePhaseBanner) changePhaseBanner->SetActive(true);
    // One call back per phase change; a new change replaces the one still waiting.
    auto& scheduler = Engine::Engine::Get().scheduler();
    if (phaseTimer_) scheduler.Cancel(phaseTimer_);
    phaseTimer_ = scheduler.After(this, kPhaseBannerLength, [this] {
        // Cleared before the call, so a later phase change does not cancel a timer that has
        // already fired.
        phaseTimer_ = 0;
        ChangePhaseEnd();
    });
}

// Takes the banner down and raises the client's startFlag, the screen's sign that the announcement
// is over. It is also bound by name for the layout, so the timer is not its only way in.
void WarPanel::ChangePhaseEnd() {
    ++changePhaseEndCount;
    if (changePhaseBanner) changePhaseBanner->SetActive(false);
    if (auto* client = WarClient::TryInstance()) client->startFlag = true;
}

// Results other than a win for either side show just the heading. The outcome is recorded in the
// callback of the message box, not when the event arrives.
void WarPanel::OnBattleEnd(Base::EWarBattleResult result) {
    std::string text = "战斗结束\r\n";
    if (result == Base::EWarBattleResult::AttackerWin) text += "我方胜利";
    else if (result == Base::EWarBattleResult::DefenderWin) text += "敌方胜利";
    GameHelper::ShowMessageBox(text, [this, result] {
        // A war from the developer's test control belongs to no warzone and completes none.
        auto* player = Base::MainGame::playerData.get();
        if (player && warManager_ && warManager_->warzoneId > 0) {
            // The outcome goes into the player's data before the save, so the save contains it,
            // and both come before ClickBack leaves the screen.
            player->WarzoneBattleEnd(static_cast<int32_t>(result), warManager_->warzoneId);
            ClientCore::Instance().SavePlayerData();
        }
        ClickBack();
    });
}

// With a return event set, the battle goes back to the world; otherwise the start-up scene is
// loaded.
void WarPanel::ClickBack() {
    auto& core = ClientCore::Instance();
    if (core.battleEndBackEvent) core.BattleBackToWorld();
    else core.ChangeSceneAsync(ClientCore::kStartUpScene);
}

// Fields that the code uses without a null check are marked Required. When a new use drops such a
// check, the field needs the mark too.
VARNOK_CLASSES(WarPanel) {
    using Engine::Registry;
    Registry::Register<HandCardItem>("HandCardItem", "BaseUIItem")
        .Field("nameText", &HandCardItem::nameText).Required()
        .Field("pointText", &HandCardItem::pointText).Required();
    Registry::Register<WarTeamItem>("WarTeamItem", "BaseUIItem")
        .Field("nameText", &WarTeamItem::nameText).Required()
        .Field("hpBar", &WarTeamItem::hpBar)
        .Field("numText", &WarTeamItem::numText)
        .Field("leaderIcon", &WarTeamItem::leaderIcon)
        .Field("soldierIcon", &WarTeamItem::soldierIcon)
        .Field("rootObj", &WarTeamItem::rootObj);
    Registry::Register<BattleInfoItem>("BattleInfoItem", "BaseUIItem")
        .Field("attackerHandCardItem", &BattleInfoItem::attackerHandCardItem).Required()
        .Field("defenderHandCardItem", &BattleInfoItem::defenderHandCardItem).Required()
        .Field("attackerWarTeam", &BattleInfoItem::attackerWarTeam).Required()
        .Field("defenderWarTeam", &BattleInfoItem::defenderWarTeam).Required()
        .Field("winRuleText", &BattleInfoItem::winRuleText).Required();
    Registry::Register<WarTeamSelectItem>("WarTeamSelectItem", "BaseUIItem")
        .Field("leaderImg", &WarTeamSelectItem::leaderImg)
        .Field("unitImg", &WarTeamSelectItem::unitImg)
        .Field("nameText", &WarTeamSelectItem::nameText)
        .Field("leaderAttackText", &WarTeamSelectItem::leaderAttackText).Required()
        .Field("leaderHpText", &WarTeamSelectItem::leaderHpText).Required()
        .Field("unitAttackText", &WarTeamSelectItem::unitAttackText).Required()
        .Field("unitHpText", &WarTeamSelectItem::unitHpText).Required()
        .Field("unitEnergyAttackAddText", &WarTeamSelectItem::unitEnergyAttackAddText).Required()
        .Field("unitEnergyDeathAddText", &WarTeamSelectItem::unitEnergyDeathAddText).Required()
        .Field("selectedObj", &WarTeamSelectItem::selectedObj)
        .Field("hpBar", &WarTeamSelectItem::hpBar);
    Registry::Register<WarTeamSelectRoot>("WarTeamSelectRoot")
        .Field("selectLstRoot", &WarTeamSelectRoot::selectLstRoot).Required()
        .Field("confirmBtn", &WarTeamSelectRoot::confirmBtn).Required()
        .Field("titleText", &WarTeamSelectRoot::titleText)
        .Bind("OnClickConfirm", &WarTeamSelectRoot::OnClickConfirm);
    Registry::Register<WarTeamBattleItem>("WarTeamBattleItem")
        .Field("nameText", &WarTeamBattleItem::nameText).Required()
        .Field("hpBar", &WarTeamBattleItem::hpBar)
        .Field("luckyBar", &WarTeamBattleItem::luckyBar)
        .Field("numText", &WarTeamBattleItem::numText).Required();
    Registry::Register<WarBattleHud>("WarBattleHud")
        .Field("attackerHandCardItem", &WarBattleHud::attackerHandCardItem)
        .Field("defenderHandCardItem", &WarBattleHud::defenderHandCardItem)
        .Field("attackerWarTeam", &WarBattleHud::attackerWarTeam).Required()
        .Field("defenderWarTeam", &WarBattleHud::defenderWarTeam).Required()
        .Field("attackerLeaderHeadIcon", &WarBattleHud::attackerLeaderHeadIcon)
        .Field("defenderLeaderHeadIcon", &WarBattleHud::defenderLeaderHeadIcon);
    Registry::Register<LuckyBarItem>("LuckyBarItem", "BaseUIItem").Field("img", &LuckyBarItem::img);
    Registry::Register<LuckyBar>("LuckyBar")
        .Field("barLstRoot", &LuckyBar::barLstRoot).Required()
        .Field("current", &LuckyBar::current).Required()
        .Field("luckyText", &LuckyBar::luckyText);
    Registry::Register<WarBattleStart>("WarBattleStart")
        .Field("attackerCard", &WarBattleStart::attackerCard).Required()
        .Field("defenderCard", &WarBattleStart::defenderCard).Required();
}

// The banner and its text are the optional parts of the screen, and OnPhaseChange checks for both.
VARNOK_SCREEN(WarPanel) {
    screen.Field("handCardLstRoot", &WarPanel::handCardLstRoot).Required()
        .Field("battleInfoLstRoot", &WarPanel::battleInfoLstRoot).Required()
        .Field("playerTeamLstRoot", &WarPanel::playerTeamLstRoot).Required()
        .Field("warBattleStart", &WarPanel::warBattleStart).Required()
        .Field("battleInfoItem", &WarPanel::battleInfoItem).Required()
        .Field("phaseText", &WarPanel::phaseText).Required()
        .Field("luckyBar", &WarPanel::luckyBar).Required()
        .Field("preBattleRoot", &WarPanel::preBattleRoot).Required()
        .Field("battleRoot", &WarPanel::battleRoot).Required()
        .Field("attackerLose", &WarPanel::attackerLose).Required()
        .Field("defenderLose", &WarPanel::defenderLose).Required()
        .Field("changePhaseBanner", &WarPanel::changePhaseBanner)
        .Field("changePhaseText", &WarPanel::changePhaseText)
        .Field("selectRoot", &WarPanel::selectRoot).Required()
        .Field("selectBtnObj", &WarPanel::selectBtnObj).Required()
        .Field("handCardObj", &WarPanel::handCardObj).Required()
        .Bind("SelectRandomAllies", &WarPanel::SelectRandomAllies)
        .Bind("ChangePhaseEnd", &WarPanel::ChangePhaseEnd)
        .Bind("ClickBack", &WarPanel::ClickBack)
        .Bind("ClickSelectConfirm", &WarPanel::ClickSelectConfirm)
        .Preview([] {
            // A war of a new game's leaders against the enemy guild, in its first round.
            auto& war = Base::WarManager::Instance();
            // A war that already has battles is shown as it stands, so opening the preview again
            // does not start it over.
            if (war.battleInfoLst.empty()) {
                war.Init();
                war.Setup(1);
            }
            return PanelArgs{};
        });
}

}  // namespace Varnok::Client
