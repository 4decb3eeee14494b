/*
 * Copies the state of a running battle into plain strings, numbers and lists that a developer can
 * look at. The views read the developer setting once, in Awake, and act on that answer each frame,
 * so a later change of the setting does not reach them. BattleInspectorRoot watches the battle
 * client's units and adds a DebugActorInfo child for each new one, which from then on refreshes
 * itself. The registrations at the end make the components known by name.
 */
#include "client/screens/devtools/BattleDebugViews.h"

#include "battle/BaseBuff.h"
#include "battle/BattleFieldManager.h"
#include "battle/Card.h"
#include "client/ScreenRegistry.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/devtools/DevScene.h"
#include "config/CardConfig.h"
#include "config/ItemConfig.h"
#include "core/TweenManager.h"
#include "defs/BattleEnumNames.h"
#include "platform/base/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace {

// An empty name stands for no actor, so callers need no null check of their own.
std::string NameOf(const std::shared_ptr<Base::BattleActor>& actor) { return actor ? actor->Name : std::string(); }

// "{key}={value} " for every entry, in the store's order.
template <class Dic>
std::string AttrLine(const Dic& dic) {
    std::string line;
    for (const auto& [key, value] : dic) line += Common::StrFormat("{0}={1} ", Base::EnumName(key), value);
    return line;
}

// The units the battle client shows, found by guid; none outside a battle scene.
std::shared_ptr<Base::BattleActor> ShownActor(const std::string& guid) {
    auto* client = CellBattleFieldClient::TryInstance();
    if (!client) return nullptr;
    // The entries pair an actor with its view, so a guid has to be found by walking them.
    for (const auto& [actor, view] : client->mapActorDics)
        if (actor && actor->guid == guid) return actor;
    return nullptr;
}

}  // namespace

// --- one actor ---

void DebugActorInfo::SetActor(std::shared_ptr<Base::BattleActor> actor) {
    ba = std::move(actor);
    // A null actor is stored, but the fields keep their last values, and Refresh does nothing
    // until another actor is set.
    if (!ba) return;
    // These three are copied only here; Refresh rereads the other values and leaves them alone.
    Name = ba->Name;
    uuid = ba->guid;
    isSelfLogic = ba->binding.isSelfLogic;
}

void DebugActorInfo::Refresh() {
    if (!ba) return;
    curHP = ba->CurrentHp;
    curBP = ba->BalancePoint;
    curState = ba->stateBuff ? std::to_string(ba->stateBuff->buffId) : std::string();
    curCoord = ba->Coord;
    simpleInfo = Common::StrFormat("攻{0} 防{1} 魔防{2}血{3}", ba->Attack(), ba->Defense(), ba->MagicDefense, ba->MaxHp);
    const Base::BattleAttribute& attr = ba->battleAttr;
    // An empty dictionary still takes up its line, so the three parts keep their places in the
    // text.
    logicAttr = AttrLine(attr.GetAttrDic()) + "\n" + AttrLine(attr.GetActorFlagDic()) + "\n" + AttrLine(attr.GetOwnedActionFlagDic());
}

void DebugActorInfo::Awake() { developer_ = DeveloperGame(); }

void DebugActorInfo::Update() {
    if (developer_) Refresh();
}

// --- card scenarios ---

BattleCardScenarioDebugInfo::BattleCardScenarioDebugInfo(const Base::BattleCardScenario& scenario)
    : info(Common::StrFormat("id:{0} {1} Card{2} 卡Index{3} sourceSkill{4}", scenario.id, NameOf(scenario.actor),
                             scenario.card && scenario.card->cardConfig ? scenario.card->cardConfig->Name : std::string(),
                             scenario.useCardIndex, scenario.sourceSkillId)) {}

// shown is moved into scenario first, so the name has to be read from scenario and not from the
// emptied shown. This relies on scenario being declared before actorName, since members are
// initialised in the order of their declaration.
DebugBattleCardScenario::DebugBattleCardScenario(std::shared_ptr<Base::BattleCardScenario> shown)
    : scenario(std::move(shown)), actorName(scenario ? NameOf(scenario->actor) : std::string()) {}

void DebugBattleClient::Awake() {
    // This override replaces the base class's Awake, so the base's part runs only because it is
    // called here.
    SceneSingleton<DebugBattleClient>::Awake();
    developer_ = DeveloperGame();
    logicPerfirmedScenarios.clear();
    renderPerfirmedScenarios.clear();
    logicScenarios.clear();
    renderScenarios.clear();
}

void DebugBattleClient::Update() {
    if (developer_) Refresh();
}

void DebugBattleClient::Refresh() {
    auto& manager = Base::BattleFieldManager::Instance();
    // Each pointer is filled only while it is null. Left alone, both take the same field; one set
    // from outside beforehand is kept and described on its own.
    if (!logicBattle) logicBattle = manager.CurrentBattleField();
    if (!renderBattle) renderBattle = manager.CurrentBattleField();
    auto describe = [](const std::shared_ptr<Base::CellBattleField>& field, std::vector<BattleCardScenarioDebugInfo>& performed,
                       std::vector<DebugBattleCardScenario>& queued) {
        // Both lists are emptied before the null check, so without a field they show nothing
        // instead of old scenarios.
        performed.clear();
        queued.clear();
        if (!field) return;
        for (const auto& s : field->PerformedScenarios())
            if (s) performed.emplace_back(*s);
        // A null entry stays as an entry with an empty name, so this list is as long as the queue.
        // The performed list has to skip nulls, because its info is built from a reference.
        for (const auto& s : field->BattleScenarios()) queued.emplace_back(s);
    };
    describe(logicBattle, logicPerfirmedScenarios, logicScenarios);
    describe(renderBattle, renderPerfirmedScenarios, renderScenarios);
}

// --- the on-screen counter ---

std::string DebugGUI::Label() {
    // Looked at, never loaded from here.
    using Items = Base::Singleton<Config::ItemConfigManager>;
    // && stops at HasInstance when there is no manager, so Instance() is not called and the count
    // reads 0.
    const bool loaded = Items::HasInstance() && Items::Instance().loaded;
    return "Item Count:" + std::to_string(loaded ? Items::Instance().id2ItemTable.size() : 0);
}

void DebugGUI::Awake() {
    // In a player's game nothing is built and label_ stays null, which is what makes LateUpdate
    // return at once.
    if (!DeveloperGame()) return;
    Engine::Engine& engine = Engine::Engine::Get();
    Engine::GameObject* canvas = engine.CreateObject("DebugGUICanvas", gameObject());
    canvas->AddComponent<Engine::Canvas>()->sortingOrder = 100;
    Engine::GameObject* line = engine.CreateObject("Label", canvas);
    // x 100, y 100 from the screen's top-left, 200 by 100.
    line->rect.anchorMin = line->rect.anchorMax = {0, 1};
    line->rect.pivot = {0, 1};
    // Anchor and pivot are both the top-left corner, so this is the offset from the screen's
    // corner to the label's own. y grows upwards, hence -100 for 100 down.
    line->rect.anchoredPosition = {100, -100};
    line->rect.sizeDelta = {200, 100};
    label_ = line->AddComponent<Engine::Text>();
    label_->fontSize = 20;
    // The label takes no raycasts, so it does not catch clicks meant for what lies under it.
    label_->raycastTarget = false;
}

void DebugGUI::LateUpdate() {
    if (!label_) return;
    // Only the label's own object is switched, not the one this component sits on, so LateUpdate
    // keeps running and can show the label again when DebugFlag is turned back on.
    label_->gameObject()->SetActive(DebugFlag);
    if (DebugFlag) label_->SetText(Label());
}

// --- waiting tweens ---

void DebugTweenInfo::Awake() { developer_ = DeveloperGame(); }

void DebugTweenInfo::Update() {
    if (developer_) Refresh();
}

void DebugTweenInfo::Refresh() {
    // A unit no longer shown keeps its guid in place of its name.
    auto nameOr = [](const std::string& guid) {
        auto actor = ShownActor(guid);
        return actor ? actor->Name : guid;
    };
    // Checked so that Instance() is not called when there is no manager. In that case
    // waitAttackTween keeps its last lines, while actionGroupList is rebuilt either way.
    if (Base::TweenManager::HasInstance()) {
        waitAttackTween.clear();
        for (const auto& [key, wait] : Base::TweenManager::Instance().waitAttackTweenDic) {
            // One line for each key: if A and B wait for C on action 12, it reads "12|A等待C|B等待C|".
            std::string line = std::to_string(key.actionId) + "|";
            for (const auto& [guid, tweens] : wait.tweenListDic) line += nameOr(guid) + "等待" + nameOr(key.uuid) + "|";
            waitAttackTween.push_back(std::move(line));
        }
    }
    actionGroupList.clear();
    auto field = Base::BattleFieldManager::Instance().CurrentBattleField();
    if (!field) return;
    for (const auto& node : field->actionGroupQueue) {
        if (!node) continue;
        // The node's actor is looked up again among the units shown. One that is no longer there
        // leaves the name empty, so node 7 reads "7|".
        auto actor = node->actor ? ShownActor(node->actor->guid) : nullptr;
        actionGroupList.push_back(std::to_string(node->id) + "|" + NameOf(actor));
    }
}

// --- the scene's inspector root ---

void BattleInspectorRoot::Awake() { developer_ = DeveloperGame(); }

void BattleInspectorRoot::Update() {
    auto* client = CellBattleFieldClient::TryInstance();
    // Asked every frame, since the battle client may come later than this object or be gone again.
    if (!developer_ || !client) return;
    for (const auto& [actor, view] : client->mapActorDics) {
        // A unit that has its inspector is skipped, so running this every frame adds children for
        // new units only.
        if (!actor || InspectorOf(*actor)) continue;
        Engine::GameObject* obj = Engine::Engine::Get().CreateObject(actor->Name, gameObject());
        auto* info = obj->AddComponent<DebugActorInfo>();
        info->SetActor(actor);
        // Filled at once, so the fields hold values before the component's own first Update.
        info->Refresh();
        inspectors_.push_back(info);
    }
}

DebugActorInfo* BattleInspectorRoot::InspectorOf(const Base::BattleActor& actor) const {
    // Compared by address, not by guid. An inspector holds its actor through a shared pointer, so
    // that address cannot pass to a new unit while the inspector keeps the old one.
    for (DebugActorInfo* info : inspectors_)
        if (info->ba.get() == &actor) return info;
    return nullptr;
}

VARNOK_CLASSES(BattleInspectors) {
    using Engine::Registry;
    // The text, number and flag fields are listed; curCoord and the two actor pointers are not.
    Registry::Register<DebugActorInfo>("DebugActorInfo")
        .Field("syncState", &DebugActorInfo::syncState)
        .Field("Name", &DebugActorInfo::Name)
        .Field("isSelfLogic", &DebugActorInfo::isSelfLogic)
        .Field("curHP", &DebugActorInfo::curHP)
        .Field("curBP", &DebugActorInfo::curBP)
        .Field("curState", &DebugActorInfo::curState)
        .Field("uuid", &DebugActorInfo::uuid)
        .Field("simpleInfo", &DebugActorInfo::simpleInfo)
        .Field("logicAttr", &DebugActorInfo::logicAttr);
    Registry::Register<DebugBattleClient>("DebugBattleClient");
    Registry::Register<DebugGUI>("DebugGUI");
    Registry::Register<DebugTweenInfo>("DebugTweenInfo").Field("waitAttackTween", &DebugTweenInfo::waitAttackTween)
        .Field("actionGroupList", &DebugTweenInfo::actionGroupList);
    Registry::Register<BattleInspectorRoot>("BattleInspectorRoot");
}

}  // namespace Varnok::Client
