/*
 * Fills the battle screen's pickers and panels: units on the field, professions to deploy, the
 * selected unit, a cell's actions and a siege army's team. Both pickers build their list from
 * named children of their own object, and a click on a row goes to ClickRole, which moves the
 * mark, writes the texts and may call the function given to Init. The unit picker calls it on
 * every click, the reinforcement picker only when the profession already shown is clicked again.
 * The small helpers skip null parts, so a layout that lacks one still draws the others.
 */
#include "client/screens/battle/BattleConfigWidgets.h"

#include "battle/BattleActor.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/older/NPCInteractPanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace {

void Shown(Engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// A figure by its sprite name; an empty name leaves the image as the layout drew it.
void ShowFigure(Engine::Image* img, const std::string& spriteName) {
    if (img && !spriteName.empty()) img->SetSprite(ResourceManager::Instance().GetNPCImage(spriteName));
}

// The closing line break sets entries apart when several are joined into one text.
std::string SkillLine(const std::string& name, const std::string& desc) {
    return Common::StrFormat("【{0}】\n{1}\n", name, desc);
}

// The list over the root's "Content" with its "RoleButton" as the item template; none until the
// layout holds both.
template <class List>
void BuildList(Engine::GameObject* root, std::unique_ptr<List>& list) {
    // Awake and Init both come here, so either may be first. A list once made is kept, and if a
    // child was missing the next call looks again.
    if (list) return;
    Engine::GameObject* content = GameHelper::FindEx(root, "Content");
    Engine::GameObject* button = GameHelper::FindEx(root, "RoleButton");
    if (content && button) list = std::make_unique<List>(content, button);
}

}  // namespace

// ---------------- the unit picker ----------------

void BattleRoleBtn::Init() {
    FindParts();
    // The mark is the layout's to give; a row built without it may still carry one by name.
    if (!isSelected) isSelected = GameHelper::FindEx(gameObject(), "Selected");
    // A row starts unmarked; ClickRole turns the mark on.
    Shown(isSelected, false);
}

void BattleRoleBtn::DrawToDo(const BattleActorRef& actor) {
    if (!actor) return;
    ShowFigure(img, actor->ModelName);
    SetText(coord, Common::StrFormat("({0}, {1})", actor->Coord.x, actor->Coord.y));
    // A -1 in either coordinate means no place on the field and hides the label: (-1, 4) is
    // hidden, (0, 0) is shown.
    Shown(coordRoot, actor->Coord.x != -1 && actor->Coord.y != -1);
    SetText(name, actor->Name);
}

void BattleConfigRoot::Awake() { BuildList(gameObject(), battleRolelist); }

// Replaces the callback and hides the details of the last pick before the new rows are drawn.
void BattleConfigRoot::Init(const std::vector<BattleActorRef>& actors, Picked picked) {
    picked_ = std::move(picked);
    Shown(curRoleRoot, false);
    BuildList(gameObject(), battleRolelist);
    if (battleRolelist)
        battleRolelist->Init(actors, nullptr, [this](const BattleActorRef& actor, BattleRoleBtn* btn) { ClickRole(actor, btn); });
}

void BattleConfigRoot::ClickRole(const BattleActorRef& actor, BattleRoleBtn* btn) {
    if (!actor) return;
    // Goes over all the rows shown, so marking the clicked one also clears the one before it.
    if (battleRolelist)
        for (BattleRoleBtn* shown : battleRolelist->GetShowItems()) Shown(shown->isSelected, shown == btn);
    Shown(curRoleRoot, true);
    SetText(curNameText, actor->Name);
    SetText(curAbilityText, AbilityText(*actor));
    SetText(curSkillText, SkillText(actor));
    // Called last, with the details already drawn. The copy keeps the function alive if it calls
    // Init and so replaces picked_.
    if (auto todo = picked_) todo(actor, btn);
}

// The third figure is what the shared formula makes of the unit's defence, not the defence itself.
// SelectPanel uses the same formula, so the two agree.
std::string BattleConfigRoot::AbilityText(const Base::BattleActor& actor) {
    return "血量:" + Common::ToText(actor.GetFixedMaxHP()) + "\n攻击:" + Common::ToText(actor.Attack()) +
           "\n伤害抵御:" + Common::ToText(Base::Formulas::CalcDamageReduce(actor.Defense(), false)) +
           "\n物理豁免:" + Common::ToText(actor.DefenseReduce()) + "\n魔法豁免:" + Common::ToText(actor.MagicDefenseReduce());
}

// The actor must not be null; ClickRole has checked it. Entries keep the order of AttackSkills,
// ids without a card row are left out, and the descriptions are worked out for this unit.
std::string BattleConfigRoot::SkillText(const BattleActorRef& actor) {
    std::string text;
    for (int32_t cardId : actor->AttackSkills) {
        const auto* card = Config::GetConfig<Config::CardConfig>(cardId);
        if (card) text += SkillLine(card->Name, GameHelper::GetCardConfigDesc(*card, actor, nullptr));
    }
    return text;
}

// ---------------- the reinforcement picker ----------------

void ReinforceRoleBtn::Init() {
    FindParts();
    isSelected = GetRefsGameObject("Selected");
    Shown(isSelected, false);
}

void ReinforceRoleBtn::DrawToDo(const ProfessionRef& profession) {
    if (!profession) return;
    ShowFigure(img, profession->GetMapAvator());
    // The label that holds a position in the unit picker holds the cost of deploying here.
    SetText(coord, Common::StrFormat("部署({0})", Base::Formulas::CalcConfigCostCoin(*profession, 1, 1)));
    SetText(name, profession->Name);
}

void ReinforceConfigRoot::Awake() { BuildList(gameObject(), battleRolelist); }

void ReinforceConfigRoot::Init(const std::vector<ProfessionRef>& professions, std::function<void(int32_t, int32_t)> todo) {
    // The function gets the profession's id and kDeployCount.
    reinforceTodo = std::move(todo);
    // A new list has nothing picked yet: the first click on any row only shows it.
    curID = 0;
    Shown(curRoleRoot, false);
    BuildList(gameObject(), battleRolelist);
    if (battleRolelist)
        battleRolelist->Init(professions, nullptr,
                             [this](const ProfessionRef& profession, ReinforceRoleBtn* btn) { ClickRole(profession, btn); });
}

// The first click on a profession shows it, and another click on the same one deploys it.
void ReinforceConfigRoot::ClickRole(const ProfessionRef& profession, ReinforceRoleBtn* btn) {
    if (!profession) return;
    if (battleRolelist)
        for (ReinforceRoleBtn* shown : battleRolelist->GetShowItems()) Shown(shown->isSelected, shown == btn);
    Shown(curRoleRoot, true);
    SetText(curNameText, profession->Name);
    SetText(curAbilityText, AbilityText(*profession));
    SetText(curSkillText, SkillText(*profession));
    // Clicks on 7, 7, 9, 7 deploy once, at the second: the 9 takes over curID, so the last 7 only
    // shows again. curID stays after a deployment, so 7, 7, 7 deploys twice. As 0 stands for no
    // pick, this counts on no profession having the id 0.
    if (profession->ID != curID) {
        curID = profession->ID;
        return;
    }
    if (auto todo = reinforceTodo) todo(profession->ID, kDeployCount);
}

std::string ReinforceConfigRoot::AbilityText(const Config::ProfessionConfig& profession) {
    // The texts take entries 0, 3 and 1, in that order, and an entry past the end reads as 0: {5,
    // 6} gives 5, 0 and 6.
    const auto ability = [&](std::size_t i) { return i < profession.Abilitys.size() ? profession.Abilitys[i] : 0; };
    return "力量:" + Common::ToText(ability(0)) + "\n耐力:" + Common::ToText(ability(3)) + "\n魔力:" + Common::ToText(ability(1));
}

// The default attack comes first, then the passive skills. The attack is looked up among the cards
// and the passives among the skills, so the two kinds of id must not be mixed.
std::string ReinforceConfigRoot::SkillText(const Config::ProfessionConfig& profession) {
    std::string text;
    if (profession.DefaultAttackCard != 0)
        if (const auto* card = Config::GetConfig<Config::CardConfig>(profession.DefaultAttackCard)) {
            // There is no unit yet to take figures from, so the description is made with a fresh
            // proxy.
            CreatureDataProxy proxy;
            text += SkillLine(card->Name, GameHelper::GetCardConfigDesc(*card, proxy));
        }
    for (int32_t skillId : profession.PassiveSkills)
        if (const auto* skill = Config::GetConfig<Config::SkillConfig>(skillId)) {
            CreatureDataProxy proxy;
            text += SkillLine(skill->Name, GameHelper::GetPassiveSkillDesc(skillId, proxy));
        }
    return text;
}

// ---------------- the selected unit ----------------

void SelectPanel::Init(const BattleActorRef& selected) {
    // The unit already shown is not drawn again. When only its health has changed, refreshHPBar is
    // the call to make; the other figures are written again only after a different selection.
    if (selected == selectedBa) return;
    selectedBa = selected;
    // With no unit the selection is cleared, but the texts and the bar keep what they last showed.
    if (!selected) return;
    if (portrait) portrait->Init(*selected);
    SetText(battleActorAbility, "攻击:" + Common::ToText(selected->Attack()) + "\n伤害抵御:" +
                                    Common::ToText(Base::Formulas::CalcDamageReduce(selected->Defense(), false)));
    SetText(actorExtraAbility, "物理豁免:" + Common::ToText(selected->DefenseReduce()) + "\n魔法豁免:" +
                                   Common::ToText(selected->MagicDefenseReduce()));
    SetText(obtainedExp, "积累经验:" + Common::ToText(selected->gainExp));
    refreshHPBar();
}

// Can be called by itself after a change in health, and does nothing without a selection. Init
// ends with it, so a new selection writes the log line too.
void SelectPanel::refreshHPBar() {
    if (!selectedBa) return;
    Base::DebugInfo::Log(selectedBa->Name + "血量变化");
    if (hpbar) hpbar->UpdateBar(static_cast<float>(selectedBa->CurrentHp), static_cast<float>(selectedBa->MaxHp));
}

// ---------------- the cell's actions ----------------

void CellActionLst::Init(Base::Coordinate, std::shared_ptr<CellActionGroup> group) {
    curActions = std::move(group);
    Refresh();
}

void CellActionLst::Refresh() {
    // The conditional yields a temporary list, which the const reference keeps alive to the end of
    // the function. Without a group it is empty, and every slot gets hidden.
    const auto& actions = curActions ? curActions->actions : std::vector<ECellAction>{};
    for (std::size_t i = 0; i < btnRoots.size(); ++i) {
        Engine::GameObject* slot = btnRoots[i];
        if (!slot) continue;
        // The button of the last refresh has to go first, or the new one would be laid over it.
        GameHelper::ClearAllChild(slot);
        // An action's enum value is its index in btns, so the templates must stand in the enum's
        // order. With 5 templates, 4 slots and the actions {2, 0}, slot 0 gets a copy of btns[2]
        // and slot 1 of btns[0]. Slots 2 and 3 get index 5, find no template and are hidden.
        // Actions beyond the last slot are not drawn.
        const auto index = i < actions.size() ? static_cast<std::size_t>(actions[i]) : btns.size();
        Engine::GameObject* templ = index < btns.size() ? btns[index] : nullptr;
        if (!templ) {
            slot->SetActive(false);
            continue;
        }
        // The slot gets a copy, so one template can serve many refreshes. The copy is set to the
        // slot's origin and switched on, whatever position and state the template has.
        Engine::GameObject* btn = Engine::Engine::Get().Clone(templ, slot);
        btn->rect.anchoredPosition = {0, 0};
        btn->localPosition = {};
        btn->SetActive(true);
        slot->SetActive(true);
    }
    Shown(backBtnRoot, curActions && curActions->prevActions);
}

// Goes up one group. Refresh then hides the back button if that group has none before it.
void CellActionLst::ClickBack() {
    if (!curActions) return;
    curActions = curActions->prevActions;
    Refresh();
}

// ---------------- a siege army's team ----------------

void SiegeArmyTeamItem::Awake() {
    if (!teamArmyList && listRoot && itemTemplate)
        teamArmyList = std::make_unique<UIList<Base::SiegeArmyPtr, SiegeArmyItem>>(listRoot, itemTemplate);
}

void SiegeArmyTeamItem::DrawToDo(const Base::SiegeArmyConfigPtr& config) {
    // A row may be drawn before it wakes, so the list is made here if need be. The test in Awake
    // keeps a second call from replacing it.
    Awake();
    if (!config || !teamArmyList) return;
    // The items get a pointer to this row's own guid2RoleData, so that member has to outlive their
    // use of it.
    teamArmyList->Init(config->siegeArmies, [this](SiegeArmyItem* item) { item->SetConfigItem(&guid2RoleData, nullptr); });
}

VARNOK_CLASSES(BattleConfigWidgets) {
    using Engine::Registry;
    // The mark is not required because BattleRoleBtn::Init can also find it by the name
    // "Selected".
    Registry::Register<BattleRoleBtn>("BattleRoleBtn", "BaseUIItem").Field("isSelected", &BattleRoleBtn::isSelected);
    // The list has no field here: BuildList finds its parts by the names "Content" and
    // "RoleButton", and renaming either child in the layout leaves the picker without rows.
    Registry::Register<BattleConfigRoot>("BattleConfigRoot")
        .Field("curRoleRoot", &BattleConfigRoot::curRoleRoot).Required()
        .Field("curNameText", &BattleConfigRoot::curNameText).Required()
        .Field("curAbilityText", &BattleConfigRoot::curAbilityText).Required()
        .Field("curSkillText", &BattleConfigRoot::curSkillText).Required();
    Registry::Register<ReinforceRoleBtn>("ReinforceRoleBtn", "BaseUIItem");
    Registry::Register<ReinforceConfigRoot>("ReinforceConfigRoot")
        .Field("curRoleRoot", &ReinforceConfigRoot::curRoleRoot).Required()
        .Field("curNameText", &ReinforceConfigRoot::curNameText).Required()
        .Field("curAbilityText", &ReinforceConfigRoot::curAbilityText).Required()
        .Field("curSkillText", &ReinforceConfigRoot::curSkillText).Required();
    Registry::Register<ReinforceTip>("ReinforceTip")
        .Field("item", &ReinforceTip::item)
        .Field("tipContent", &ReinforceTip::tipContent);
    Registry::Register<SelectPanel>("SelectPanel")
        .Field("portrait", &SelectPanel::portrait).Required()
        .Field("hpbar", &SelectPanel::hpbar).Required()
        .Field("battleActorAbility", &SelectPanel::battleActorAbility).Required()
        .Field("actorExtraAbility", &SelectPanel::actorExtraAbility).Required()
        .Field("obtainedExp", &SelectPanel::obtainedExp).Required();
    // The order of both arrays matters: btnRoots sets where the buttons appear, btns which action
    // each template stands for.
    Registry::Register<CellActionLst>("CellActionLst")
        .Field("btnRoots", &CellActionLst::btnRoots)
        .Field("btns", &CellActionLst::btns)
        .Field("backBtnRoot", &CellActionLst::backBtnRoot).Required()
        .Bind("ClickBack", &CellActionLst::ClickBack);
    Registry::Register<SiegeArmyTeamItem>("SiegeArmyTeamItem", "BaseUIItem")
        .Field("listRoot", &SiegeArmyTeamItem::listRoot).Required()
        .Field("itemTemplate", &SiegeArmyTeamItem::itemTemplate).Required();
}

}  // namespace Varnok::Client
