/*
 * Runs the battle tutorials: a table holds each lesson's story ids, and the guides start those
 * stories as the battle goes on and answer named guide steps by choosing what to point at. Awake
 * comes first, since it fetches the field and hooks its events; from then on a new round leads
 * through OnNewRound to TriggerStory, which sends the id out as a message. A step arrives by name
 * in DoForceGuide, where the lesson finds its target with the shared helpers and hands it to
 * PointAt. A unit or cell of the field is first covered by a clear rectangle on the screen.
 * OnDestroy takes the hooks off again.
 */
#include "client/screens/battle/BattleGuides.h"

#include <algorithm>
#include <iterator>

#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/battle/CellMapActor.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/common/RoleSimpleInfoPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/SceneBounds.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/UiExtras.h"
#include "units/Adventurer.h"
#include "units/Creature.h"

namespace Varnok::Client {

namespace {

// Every battle lesson and the stories of its moments. The lesson's weather is the battle's own
// (Base::LessonWeather), so that a replay or a headless battle plays as the window did.
constexpr BattleLesson kLessons[] = {
    {"Guide_1001", 5, 6, 0},   {"Guide_1002", 11, 0, 0}, {"Guide_1003", 16, 0, 0}, {"Guide_1004", 20, 0, 0},
    {"Guide_1005", 25, 27, 0}, {"Guide_1006", 0, 0, 32}, {"Guide_1101", 37, 38, 0}, {"Guide_1102", 40, 41, 0},
    {"Guide_1103", 45, 0, 0},  {"Guide_1104", 50, 0, 0},  {"Guide_1105", 55, 0, 0},  {"Guide_1106", 60, 0, 0},
    {"Guide_1107", 65, 66, 0},
};

constexpr int32_t kFirstTurn = 1;
// These are round numbers, not counts of turns: the second turn comes at round 3, and round 2
// starts no story.
constexpr int32_t kSecondTurn = 3;
constexpr int32_t kSpecialSkillCard = 47;

}  // namespace

// The match is exact and the first row wins. The pointer leads into a constant table that lasts as
// long as the program, so a guide can keep a reference to its row.
const BattleLesson* BattleGuide::FindLesson(const std::string& guideName) {
    for (const auto& lesson : kLessons)
        if (guideName == lesson.guideName) return &lesson;
    return nullptr;
}

// The name must have a row in the table, because the result is dereferenced without a test. Every
// guide class here passes its own class name, so class and row have to be renamed together.
BattleGuide::BattleGuide(const char* guideName) : lesson_(*FindLesson(guideName)) {}

// When this returns early, _field stays null and nothing is hooked. Steps can still be asked for
// afterwards, which is why the helpers and the lessons test the field, the client and the screen
// each time.
void BattleGuide::Awake() {
    // Set up anywhere but on a battle, it would hook a field left over from the last one.
    if (!Client()) {
        Base::DebugInfo::Log(std::string(lesson_.guideName) + " teaches in battle only; it does nothing here");
        return;
    }
    _field = Base::BattleFieldManager::Instance().GetBattleField();
    if (!_field) return;
    auto& events = _field->events;
    // A lesson with neither turn story needs no round hook: Guide_1006 (0, 0, 32) skips this and
    // only starts story 32 below.
    if (lesson_.firstTurnStory != 0 || lesson_.secondTurnStory != 0) {
        const int32_t id = events.NewRoundEvent.Add([this] { OnNewRound(); });
        // The drop holds its own shared pointer to the field, so the field is still alive when the
        // hook is removed, and the id goes back to the very event list that issued it.
        Hook([field = _field, id] { field->events.NewRoundEvent.Remove(id); });
    }
    // Last, so that the field is set and the round hook is in place before the story is announced.
    if (lesson_.atOnceStory != 0) TriggerStory(lesson_.atOnceStory);
}

// The field may outlive the scene (the manager keeps it for the result): nothing may call a guide
// that is gone.
void BattleGuide::OnDestroy() {
    // Each hook captures this guide's address, so all of them must be off the field before the
    // guide's memory goes. Clearing the list makes a second call harmless.
    for (auto& drop : drops_) drop();
    drops_.clear();
}

// Reached only through the hook set in Awake, which exists only when there is a field, so _field
// needs no test here.
void BattleGuide::OnNewRound() {
    if (_field->round == kFirstTurn) TriggerStory(lesson_.firstTurnStory);
    else if (_field->round == kSecondTurn) TriggerStory(lesson_.secondTurnStory);
}

// Zero means no story and is filtered here, so callers pass table values as they are: at round 3
// Guide_1002 passes 0 and no message is sent.
void BattleGuide::TriggerStory(int32_t storyId) {
    if (storyId != 0) Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent, Base::MsgParam::Of(storyId));
}

// Looked up at each use instead of being stored, and it may be null while no such panel is cached,
// so every caller tests it.
CellBattleUIPanel* BattleGuide::Screen() const {
    return UIManager::Instance().GetCachedPanel<CellBattleUIPanel>(UIPanelType::CellBattleUIPanel);
}

// The guide has to sit on the same object as the battle client; on any other object this is null,
// and Awake then leaves the guide idle.
CellBattleFieldClient* BattleGuide::Client() const { return gameObject()->GetComponent<CellBattleFieldClient>(); }

ActorRoot* BattleGuide::FirstActorRoot() const {
    auto* screen = Screen();
    if (!screen) return nullptr;
    const auto rows = screen->ShownActorRoots();
    return rows.empty() ? nullptr : rows.front();
}

// Rows are matched by the actor pointer itself, and only among the rows now shown; a unit without
// a shown row gives null.
ActorRoot* BattleGuide::ActorRootOf(const ActorPtr& actor) const {
    auto* screen = Screen();
    if (!screen || !actor) return nullptr;
    for (ActorRoot* row : screen->ShownActorRoots())
        if (row->actor == actor) return row;
    return nullptr;
}

Engine::GameObject* BattleGuide::GuideChild(ActorRoot* row) { return row ? row->gameObject()->FindDeep("Guide") : nullptr; }

// A row can show several cards of one id, so all of them are returned. A null row gives an empty
// list, which lets callers pass the result of a failed row search straight in.
std::vector<Engine::GameObject*> BattleGuide::CardsOf(ActorRoot* row, int32_t cardId) {
    std::vector<Engine::GameObject*> cards;
    if (!row || !row->cardUILst) return cards;
    for (CardItem* item : row->cardUILst->GetShowItems())
        if (item->_card && item->_card->id == cardId) cards.push_back(item->gameObject());
    return cards;
}

Engine::GameObject* BattleGuide::WorldTarget(Engine::Vec3 min, Engine::Vec3 max) const {
    auto* screen = Screen();
    if (!screen || !screen->cameraLeft) return nullptr;
    Engine::GameObject* panel = screen->gameObject();
    // Every corner of the box as the tilted camera sees it: two opposite corners alone give a thin
    // strip that misses most of the unit.
    Engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // The three bits of the counter choose min or max for x, y and z, which covers all eight
    // corners. Corner 5 is binary 101, so it takes max.x, min.y and max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 world{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        const Engine::Vec3 point = screen->cameraLeft->WorldToScreenPoint(world);
        Engine::Vec2 local;
        // One corner that cannot be brought onto the panel gives up the whole target, as a box
        // built from the remaining corners would have the wrong size.
        if (!Engine::ScreenPointToLocalPoint(*panel, {point.x, point.y}, local)) return nullptr;
        // The bounds start inside out, at 1e9 and -1e9, so the first corner replaces both and the
        // later ones can only widen the box.
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    // One clear rectangle a battle screen, moved for each target: it takes no clicks, so the click
    // inside the hole still reaches the field.
    Engine::GameObject* rt = panel->Find("TargetRT");
    // Found again by name after the first use. Since the same object is moved, a rectangle
    // returned earlier moves along with it: two places on the field cannot be held as targets at
    // the same time.
    if (!rt) {
        rt = Engine::Engine::Get().CreateObject("TargetRT", panel);
        auto* image = rt->AddComponent<Engine::Image>();
        image->raycastTarget = false;
        image->color = {0, 0, 0, 0};
    }
    // With both anchors on one point the rectangle does not stretch with the panel, so sizeDelta
    // below is its real size. For lo (-100, -50), hi (60, 30) and a 1920 by 1080 panel with a
    // centred pivot, the middle (-20, -10) becomes (940, 530) and the size 160 by 80.
    rt->rect.anchorMin = rt->rect.anchorMax = {0, 0};
    rt->rect.pivot = {0.5f, 0.5f};
    // The local points are measured from the screen's pivot, the anchors from its corner.
    rt->rect.anchoredPosition = (lo + hi) * 0.5f + panel->size() * panel->rect.pivot;
    rt->rect.sizeDelta = hi - lo;
    rt->localPosition = {0, 0, 0};
    // Laid out at once, so that the caller gets the rectangle with its new place already worked
    // out.
    Engine::Engine::Get().LayoutNow();
    return rt;
}

// Goes from the unit to its view on the field, then to the view's collider, whose box is projected
// by WorldTarget. An entry with an empty view or without a collider counts as no view.
Engine::GameObject* BattleGuide::UnitTarget(const ActorPtr& actor) const {
    auto* client = Client();
    if (!client || !actor) return nullptr;
    auto it = client->mapActorDics.find(actor);
    if (it == client->mapActorDics.end() || !it->second || !it->second->GetBoxCollider()) return nullptr;
    const Engine::BoxCollider* box = it->second->GetBoxCollider();
    return WorldTarget(ExtendTools::GetBoxColliderBoundsMin(box), ExtendTools::GetBoxColliderBoundsMax(box));
}

void BattleGuide::PointAtEach(const std::string& guideName, const std::vector<Engine::GameObject*>& targets, const std::string& hint) {
    std::vector<Engine::GameObject*> shown;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(shown),
                 [](Engine::GameObject* t) { return t && t->activeInHierarchy(); });
    // Targets that are null or hidden have been dropped by now. If none is left, one call with
    // null must still go out, or the step would never be ended.
    if (shown.empty()) {
        PointAt(guideName, nullptr, hint);
        return;
    }
    for (Engine::GameObject* target : shown) PointAt(guideName, target, hint);
}

void BattleGuide::PointAtFirstEnemy(const std::string& guideName) {
    // The two branches differ in kind, so this binds to a temporary copy of the list, which the
    // reference keeps alive to the end of the method. Without a defender the list is empty and the
    // target null.
    const auto& enemies = _field && _field->defender ? _field->defender->battleGroups : std::vector<ActorPtr>{};
    PointAt(guideName, enemies.empty() ? nullptr : UnitTarget(enemies.front()), "选择攻击目标");
}

void BattleGuide::PointAtFirstPortrait(const std::string& guideName, const std::string& hint) {
    PointAt(guideName, GuideChild(FirstActorRoot()), hint);
}

// ---- the lessons' steps ----

void Guide_1001::DoForceGuide(const std::string& guideName) {
    if (guideName == "ClickBuff") {
        Engine::GameObject* target = nullptr;
        const auto* ours = _field && _field->attacker ? &_field->attacker->battleGroups : nullptr;
        // The buff belongs to the first unit of the attacking side. Any missing link, from the
        // screen down to an empty buff list, leaves the target null, and PointAt is still called
        // with it.
        ActorInfoHud* hud = Screen() && ours && !ours->empty() ? Screen()->GetActorHud(ours->front()) : nullptr;
        if (hud && hud->buffHUD && hud->buffHUD->list) {
            const auto buffs = hud->buffHUD->list->GetShowItems();
            if (!buffs.empty()) target = buffs.front()->gameObject();
        }
        PointAt(guideName, target, "点击Buff");
    } else if (guideName == "CloseBuff") {
        // This step waits for no click: it closes the buff details itself and ends, even when
        // there is no screen.
        if (auto* screen = Screen()) screen->ForceHideBuffDetail();
        EndGuide();
    } else if (guideName == "ClickCard") {
        PointAtFirstPortrait(guideName, "点击单位");
    } else if (guideName == "ClickTarget") {
        PointAtFirstEnemy(guideName);
    } else if (guideName == "ClickEndTurn") {
        PointAt(guideName, Screen() ? Screen()->GetRefsGameObject("TurnEnd") : nullptr, "点击");
    } else if (guideName == "ClickAction") {
        ActorRoot* row = FirstActorRoot();
        PointAt(guideName, row && row->countDisplay ? row->countDisplay->gameObject() : nullptr, "行动力，点击继续");
    } else {
        UnknownStep(guideName);
    }
}

void Guide_1002::DoForceGuide(const std::string& guideName) {
    if (guideName == "ClickPortrait") {
        PointAtFirstPortrait(guideName, "点击立绘");
    } else if (guideName == "ClickSPSkill") {
        std::vector<Engine::GameObject*> targets;
        std::vector<CardSelectItem*> choices;
        // Without a screen or a selection root the list of choices stays empty, and PointAtEach
        // then receives no targets.
        if (auto* screen = Screen(); screen && screen->cardSelectRoot) screen->cardSelectRoot->GetComponentsInChildren(choices);
        for (CardSelectItem* choice : choices)
            if (choice->data && choice->data->id == kSpecialSkillCard && choice->cardItem) targets.push_back(choice->cardItem->gameObject());
        PointAtEach(guideName, targets, "点击特殊技能");
    } else {
        UnknownStep(guideName);
    }
}

void Guide_1003::DoForceGuide(const std::string& guideName) {
    // Both are fetched before the steps are told apart; god is null whenever the screen is, so the
    // first two steps need to test god alone.
    auto* screen = Screen();
    GodHUD* god = screen ? screen->godHUD : nullptr;
    if (guideName == "ClickGodSkill") {
        PointAt(guideName, god && god->godBpSkillItem ? god->godBpSkillItem->gameObject() : nullptr, "查看神罚技能");
    } else if (guideName == "ClickGod") {
        PointAt(guideName, god ? god->guideClickArea : nullptr, "查看神祇信息");
    } else if (guideName == "ClickClose") {
        // The button to press lies on the unit info panel and not on the battle screen, so it is
        // looked up separately.
        auto* info = UIManager::Instance().GetCachedPanel<RoleSimpleInfoPanel>(UIPanelType::RoleSimpleInfoPanel);
        PointAt(guideName, info ? info->closeBtn : nullptr, "关闭界面");
    } else if (guideName == "ClickPortrait") {
        PointAtFirstPortrait(guideName, "点击立绘");
    } else if (guideName == "ClickDetail") {
        PointAt(guideName, screen && screen->cardSelectRoot ? screen->cardSelectRoot->FindDeep("ButtonDetail") : nullptr, "点击详情");
    } else {
        UnknownStep(guideName);
    }
}

// Works in two passes: the field gives the guid of the first defender with the wanted unit id,
// then the shown enemy list is searched for that guid, as its rows carry unit data and not the
// battle actor.
void Guide_1004::DoForceGuide(const std::string& guideName) {
    if (guideName != "ClickEnemyInfo") {
        UnknownStep(guideName);
        return;
    }
    std::string guid;
    if (_field && _field->defender)
        for (const auto& actor : _field->defender->battleGroups) {
            const auto* row = actor && actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
            if (!row || row->ID != kArcherUnit) continue;
            guid = actor->creature->guid;
            break;
        }
    std::vector<Engine::GameObject*> targets;
    // The test for an empty guid matters: a row with neither ad nor creature yields an empty
    // string too, and would otherwise match when no such defender was found.
    if (auto* screen = Screen(); screen && screen->enemyActorItemLst && !guid.empty())
        for (SimpleUnitInfo* item : screen->enemyActorItemLst->GetShowItems()) {
            const auto& datum = item->data;
            const std::string shown = datum.ad ? datum.ad->guid : datum.creature ? datum.creature->guid : std::string();
            if (shown == guid) targets.push_back(item->gameObject());
        }
    PointAtEach(guideName, targets, "查看详情");
}

void Guide_1005::Awake() {
    // The base has to run first, because it sets _field; it stays null when the guide is not on a
    // battle.
    BattleGuide::Awake();
    if (!_field) return;
    const int32_t id = _field->events.BattleActorDeathEvent.Add([this](const ActorPtr& dead) {
        // Only the first defender to fall counts. The flag is set before the story is announced,
        // so a further death cannot start it again.
        if (weatherFlag || !dead || dead->curTeam != Base::EBattleTeamType::Defender) return;
        weatherFlag = true;
        TriggerStory(kFirstDeathStory);
    });
    Hook([field = _field, id] { field->events.BattleActorDeathEvent.Remove(id); });
}

// Replaces the base rule for round 3. If a defender falls in round 2, story 26 comes then and 27
// at round 3; if none has fallen when round 3 is announced, 27 is left out.
void Guide_1005::OnNewRound() {
    if (_field->round == kFirstTurn) TriggerStory(lesson_.firstTurnStory);
    else if (_field->round == kSecondTurn && weatherFlag) TriggerStory(lesson_.secondTurnStory);
}

void Guide_1005::DoForceGuide(const std::string& guideName) {
    if (guideName != "Element1") {
        UnknownStep(guideName);
        return;
    }
    auto* screen = Screen();
    PointAt(guideName, screen && screen->elementBar && screen->elementBar->elementText ? screen->elementBar->elementText->gameObject() : nullptr,
            "光暗平衡");
}

void Guide_1006::DoForceGuide(const std::string& guideName) {
    const auto hero = _field ? _field->GetCurHero(Base::EBattleTeamType::Attacker) : nullptr;
    // Null without a hero or without a shown row for the ship; GuideChild and CardsOf both accept
    // that.
    ActorRoot* shipRow = ActorRootOf(hero ? hero->shipActor : nullptr);
    if (guideName == "ClickHero") {
        PointAt(guideName, GuideChild(shipRow), "查看计策卡");
    } else if (guideName == "ClickArcher") {
        PointAtEach(guideName, CardsOf(FirstActorRoot(), kReinforceCard), "点击增援卡");
    } else if (guideName == "ClickPos") {
        Engine::GameObject* target = nullptr;
        if (auto* client = Client(); client && _field) {
            // The field names a free cell for the attacking side, and its id is the link to the
            // scene object that stands for that cell in the client's map.
            const int32_t posId = _field->GetMapPosId(_field->GetAvailablePos(Base::EBattleTeamType::Attacker, false));
            for (const auto& [obj, id] : client->objToPosIdDic) {
                const auto* box = id == posId && obj ? obj->GetComponent<Engine::BoxCollider>() : nullptr;
                // Objects of other cells and those without a collider are passed over; the first
                // match ends the search.
                if (!box) continue;
                const Engine::Vec3 a = box->WorldMin(), b = box->WorldMax();
                target = WorldTarget({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                                     {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
                break;
            }
        }
        PointAt(guideName, target, "选择");
    } else if (guideName == "ClickBigGun") {
        PointAtEach(guideName, CardsOf(shipRow, kShipGunCard), "点击战术卡");
    } else if (guideName == "ClickTarget") {
        PointAtFirstEnemy(guideName);
    } else {
        UnknownStep(guideName);
    }
}

void Guide_1102::DoForceGuide(const std::string& guideName) {
    if (guideName != "ClickSwitch") {
        UnknownStep(guideName);
        return;
    }
    // On the chess board the reserves come in through the reinforcement button; in a battle of an
    // expedition the same list comes through the ship's switch.
    auto* screen = Screen();
    Engine::GameObject* target = screen ? screen->switchBtnObj : nullptr;
    // The switch counts only while it is really visible. The ship's button replaces it when it is
    // missing or hidden, and is passed on without a visibility test of its own.
    if (screen && !(target && target->activeInHierarchy())) target = screen->shipBtn;
    PointAt(guideName, target, "点击增援");
}

// Makes the guide classes creatable by name. A new lesson needs three things under one name: a row
// in kLessons, a class that passes that name to BattleGuide, and a line here.
VARNOK_CLASSES(BattleGuides) {
    using Engine::Registry;
    Registry::Register<Guide_1001>("Guide_1001", "GuideBase");
    Registry::Register<Guide_1002>("Guide_1002", "GuideBase");
    Registry::Register<Guide_1003>("Guide_1003", "GuideBase");
    Registry::Register<Guide_1004>("Guide_1004", "GuideBase");
    Registry::Register<Guide_1005>("Guide_1005", "GuideBase");
    Registry::Register<Guide_1006>("Guide_1006", "GuideBase");
    Registry::Register<Guide_1101>("Guide_1101", "GuideBase");
    Registry::Register<Guide_1102>("Guide_1102", "GuideBase");
    Registry::Register<Guide_1103>("Guide_1103", "GuideBase");
    Registry::Register<Guide_1104>("Guide_1104", "GuideBase");
    Registry::Register<Guide_1105>("Guide_1105", "GuideBase");
    Registry::Register<Guide_1106>("Guide_1106", "GuideBase");
    Registry::Register<Guide_1107>("Guide_1107", "GuideBase");
}

}  // namespace Varnok::Client
