// Set-up of a battle, its grid of cells and the queries on sides and cells.
#include "battle/CellBattleField.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BattlePlayerServices.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "units/Creature.h"
#include "battle/PlayerOperation.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

namespace Utils {

namespace {
// A static inside the function is built on first use, so a listener can be registered during
// static initialisation whatever the order of source files. The list is shared by all fields.
std::vector<std::pair<int32_t, std::function<void(CellBattleField&)>>>& FieldInitListeners() {
    static std::vector<std::pair<int32_t, std::function<void(CellBattleField&)>>> listeners;
    return listeners;
}
}  // namespace

int32_t AddFieldInitListener(std::function<void(CellBattleField&)> listener) {
    // Ids start at 1 and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    static int32_t nextId = 0;
    FieldInitListeners().emplace_back(++nextId, std::move(listener));
    return nextId;
}

void RemoveFieldInitListener(int32_t id) {
    auto& list = FieldInitListeners();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; }), list.end());
}

}  // namespace Utils

// ---- groups ----

std::shared_ptr<PathItemData> CellBattleGroup::GetPath(Coordinate start, Direction direction, int32_t forwardCount) {
    Coordinate step;
    switch (direction) {
        case Direction::Up: step = {0, 1}; break;
        case Direction::Down: step = {0, -1}; break;
        case Direction::Left: step = {-1, 0}; break;
        case Direction::Right: step = {1, 0}; break;
        default: break;
    }
    // The chain holds the start cell plus forwardCount cells, linked both ways. From (2,1) going
    // Right by 2 it is (2,1), (3,1), (4,1). A count of zero or less gives the start cell alone.
    auto head = std::make_shared<PathItemData>();
    head->coord = start;
    auto last = head;
    for (int32_t i = 0; i < forwardCount; ++i) {
        auto node = std::make_shared<PathItemData>();
        node->coord = last->coord + step;
        node->prev = last;
        last->forward = node;
        last = node;
    }
    return head;
}

void CellBattleGroup::SetPath(const std::shared_ptr<BattleActor>& actor, Direction direction, int32_t forwardCount) {
    if (!actor->path) {
        actor->path = GetPath(actor->Coord, direction, forwardCount);
        return;
    }
    // An actor already on a path first finishes the step it is on: the new route starts at the
    // next cell, or at the actor's own cell when no next one exists. The rest of the old route is
    // dropped. A path (0,0), (1,0), (2,0) turned Up by 1 becomes (0,0), (1,0), (1,1).
    const Coordinate start = actor->path->forward ? actor->path->forward->coord : actor->Coord;
    auto repath = GetPath(start, direction, forwardCount);
    repath->isRepath = true;
    repath->prev = actor->path;
    actor->path->forward = repath;
}

// Building a field makes it the current one at once, replacing whichever field was current.
CellBattleField::CellBattleField(bool logic) : isLogic(logic) { IBattleFieldContext::SetCurrent(this); }

// The flag goes down first, so actor callbacks that fire during the teardown or after it no longer
// reach this field.
CellBattleField::~CellBattleField() {
    *_alive = false;
    ReleaseRecordedHeroEquipment();
    // Another field may have become current in the meantime; its registration must stay.
    if (IBattleFieldContext::Current() == this) IBattleFieldContext::SetCurrent(nullptr);
}

// ---- set-up ----

void CellBattleField::Init(const BattleSettingPtr& settings) {
    // Tested before anything is changed, so a refused start leaves the field as it was.
    if (!settings || !settings->battleInitInfo) throw std::invalid_argument("CellBattleField::Init: no start record");
    const BattleInitInfo& info = *settings->battleInitInfo;
    // Repeated here because another field may have been constructed since this one.
    IBattleFieldContext::SetCurrent(this);
    setting = settings;
    fieldInit = true;
    // Actor guids are made from the seed and this counter, so it restarts before the first actor
    // is created.
    _nextActorId = 0;
    UseRecordedHeroEquipment();

    // The copy lets a listener add or remove listeners while it runs; such changes count from the
    // next Init. The settings are already in place for them, but the random source, the grid and
    // the sides are only set up further down.
    const auto listeners = Utils::FieldInitListeners();
    for (const auto& entry : listeners) entry.second(*this);

    switchActorLst = PlayerGuildMembers();
    battleMode = info.battleMode;
    creature2BattleTempData.clear();
    commonRes = ElementResource(6);

    playerDeathActors.clear();
    retreatActors.clear();
    enemyDeathActors.clear();
    eventActorLst.clear();
    enemyAreaNetralDeathActors.clear();
    cachedOperations.clear();
    generatedOperations.clear();
    performedScenarios.clear();
    battleScenarios.clear();
    // Seeded before the first draw this method makes, which is the distance that AddAssistant
    // picks.
    random = Utils::SyncRandom(info.seed);
    actionGroupQueue.clear();
    grid.Clear();

    elementBalance = info.elementBalance;
    // -1 stands for no override and leaves godLevel at its present value.
    if (info.godLevelOverride != -1) godLevel = info.godLevelOverride;
    playerTeam = EBattleTeamType::Attacker;
    enemyTeam = EBattleTeamType::Defender;

    auto& manager = BattleFieldManager::Instance();
    // An actor joins through the hero of its team, and BattleActorJoinBattleField drops it when
    // that hero is missing. Each BattleHero therefore has to exist before the roles of its side
    // are joined.
    auto joinRole = [&](const SerializableRoleData& role, Coordinate cell, EBattleTeamType team) {
        auto unit = Utils::GetAdventurerFromData(role);
        if (!unit) return;  // an NPC role whose row is gone
        BattleActorJoinBattleField(manager.DeployActor(unit, cell, team, isLogic));
    };

    attacker = std::make_shared<BattleHero>(EBattleTeamType::Attacker, isLogic);
    // In this mode the attacking side fields just the chess hero, on the cell of index 4, and the
    // attacker line-up in the start record is not used.
    if (battleMode == EBattleFieldMode::BattleField) {
        if (auto hero = PlayerChessHero())
            joinRole(*hero, Utils::EmbattleIndexToCoord(4, EBattleTeamType::Attacker), EBattleTeamType::Attacker);
    } else {
        for (const auto& e : info.attackerEmbattles)
            if (e && e->role)
                joinRole(*e->role, Utils::EmbattleIndexToCoord(e->index, EBattleTeamType::Attacker),
                         EBattleTeamType::Attacker);
    }
    if (auto ship = PlayerShip()) attacker->AddShipActor(ship);

    defender = std::make_shared<BattleHero>(EBattleTeamType::Defender, isLogic);
    for (const auto& e : info.defenderEmbattles)
        if (e && e->role)
            joinRole(*e->role, Utils::EmbattleIndexToCoord(e->index, EBattleTeamType::Defender),
                     EBattleTeamType::Defender);
    auto placeTowers = [&](const std::vector<RoleDataPtr>& towers, EBattleTeamType team, int32_t sign) {
        int32_t k = 0;
        for (const auto& role : towers) {
            // Counted before the null check, so an empty slot still takes up its place. The towers
            // stand at x = sign * 3 * k: the second attacker tower at (-6,-2), the first defender
            // tower at (3,-2), and a missing first tower does not move the second.
            ++k;
            if (!role) continue;
            auto unit = Utils::GetAdventurerFromData(*role);
            if (!unit) continue;
            AddBuildingActor(manager.DeployActor(unit, Coordinate(sign * 3 * k, -2), team, isLogic));
        }
    };
    placeTowers(info.attackerTowers, EBattleTeamType::Attacker, -1);
    placeTowers(info.defenderTowers, EBattleTeamType::Defender, 1);
    for (const auto& state : info.reinforcementLst) {
        if (!state) continue;
        // Each group gets its own ReinforceData, so a change to its distance during the battle
        // does not write back into the start record. A group without data gets a default one.
        auto copy = std::make_shared<CellState>();
        copy->building = state->building;
        copy->reinforceData = state->reinforceData ? std::make_shared<ReinforceData>(*state->reinforceData)
                                                   : std::make_shared<ReinforceData>();
        reinforcements.push_back(copy);
    }

    // Takes a random draw and an actor guid, so moving this call shifts the draws and guids that
    // come after it.
    AddAssistant(PlayerAssistantId());

    for (const auto& [posId, cell] : grid.PosIds()) {
        const EBattleTeamType team = grid.GetTeamByPos(posId);
        grid.SetFloorActor(team, cell, manager.SummonActor(FloorProfessionId, cell, team, isLogic));
    }

    strategy.Reset(PlayerStrategyDeck());
    round = 0;
}

// With isBattle false the actor enters and is listened to but gets no cell and no place in a
// side's list, as event actors do. Subscribing comes after EnterBattleField, so what the actor
// raises while entering is not relayed by this subscription. The join event is last, when the
// actor is fully placed.
void CellBattleField::AddBattleActor(const ActorPtr& actor, bool isBattle) {
    if (isBattle) AddActorPos(actor, actor->Coord);
    actor->EnterBattleField();
    if (isBattle) grid.AddToSide(actor);
    SubscribeActorEvents(actor);
    events.AddBattleActorEvent(actor);
}

void CellBattleField::SubscribeActorEvents(const ActorPtr& actor) {
    // The callbacks hold a raw pointer to the field and may outlive it. They hold the flag weakly
    // and test it before each use of that pointer, so a callback fired after the field is gone
    // does nothing.
    std::weak_ptr<bool> alive = _alive;
    CellBattleField* self = this;
    auto guard = [alive]() { return !alive.expired() && *alive.lock(); };
    std::vector<RelayDrop>& drops = _relayDrops[actor.get()];
    drops.reserve(drops.size() + 10);  // one for each callback below
    // Records how to undo one subscription without knowing the callback's type: its address, a
    // plain function that casts the address back and calls Remove, and the id. The address points
    // into the actor, so the actor is kept along with it, weakly, to tell later whether the
    // address still holds.
    auto keep = [&drops, weak = std::weak_ptr<BattleActor>(actor)](auto& callback, int32_t id) {
        using Callback = std::remove_reference_t<decltype(callback)>;
        drops.push_back({weak, &callback, [](void* c, int32_t i) { static_cast<Callback*>(c)->Remove(i); }, id});
    };
    keep(actor->HpChangeEvent, actor->HpChangeEvent.Add([=](const ActorPtr& a, int32_t change, bool critical) {
        if (guard()) self->events.BattleActorHPChangeEvent(a, change, critical);
    }));
    keep(actor->BuffChangeEvent, actor->BuffChangeEvent.Add([=](const ActorPtr& a, bool isAdd, const BuffPtr& buff) {
        if (guard()) self->events.BattleActorBuffChangeEvent(a, isAdd, buff);
    }));
    keep(actor->StateBuffChangeEvent, actor->StateBuffChangeEvent.Add([=](const ActorPtr& a, const BuffPtr&) {
        if (guard()) self->events.BattleActorStateChangeEvent(a);
    }));
    keep(actor->selfActionStartEvent, actor->selfActionStartEvent.Add([=](const ActorPtr& a) {
        if (guard()) self->events.BattleActorSelfStartEvent(a);
    }));
    keep(actor->willUnderAttackEvent, actor->willUnderAttackEvent.Add([=](const ActorPtr& a, const ActorPtr& by) {
        if (guard()) self->events.BattleActorWillUnderAttackEvent(a, by);
    }));
    keep(actor->MoveEndEvent, actor->MoveEndEvent.Add([=](const ActorPtr& a, EMoveEventType kind) {
        if (guard()) self->events.BattleActorMoveEndEvent(a, kind);
    }));
    // The move, BP-zero and leave callbacks run the field's own handlers, whereas the ones above
    // only pass the news on to the field's events.
    keep(actor->MoveEvent, actor->MoveEvent.Add([=](const ActorPtr& a, Coordinate previous) {
        if (guard()) self->UpdateActorPos(a, previous);
    }));
    keep(actor->BPZeroEvent, actor->BPZeroEvent.Add([=](const ActorPtr& a) {
        if (guard()) self->OnActorBPZero(a);
    }));
    keep(actor->LeaveBattleEvent, actor->LeaveBattleEvent.Add([=](const ActorPtr& a) {
        if (guard()) self->OnActorLeave(a);
    }));
    keep(actor->ActorUseSkillEvent,
         actor->ActorUseSkillEvent.Add(
             [](const ActorPtr&, int32_t, const std::shared_ptr<Card>&, const std::shared_ptr<IActorSkill>&) {}));
    // The callback is stored inside the actor itself; a strong pointer here would make the actor
    // own itself and keep it from being freed.
    std::weak_ptr<BattleActor> weakActor = actor;
    // A single slot, not a list: assigning it replaces the previous callback, and unsubscribing
    // simply empties it.
    actor->battleAttr.attributeValueChangeEvent = [weakActor](EBattleAttribute attr, int32_t value) {
        if (auto a = weakActor.lock()) a->HandleOnBattleBattleAttrChangeEvent(attr, value);
    };
}

void CellBattleField::UnsubscribeActorEvents(const ActorPtr& actor) {
    auto it = _relayDrops.find(actor.get());
    if (it == _relayDrops.end()) return;
    // The entries are taken out of the map before any of them runs, so a second call for the same
    // actor finds nothing and returns.
    const auto drops = std::move(it->second);
    _relayDrops.erase(it);
    // Once the actor is gone the stored callback address is dangling, so the entry is skipped.
    for (const auto& drop : drops)
        if (drop.actor.lock()) drop.remove(drop.callback, drop.id);
    actor->battleAttr.attributeValueChangeEvent = nullptr;
}

// Deployed actors reach the field through the hero of their team; a team without a hero leaves the
// actor out without an error.
void CellBattleField::BattleActorJoinBattleField(const ActorPtr& actor) {
    auto hero = GetCurHero(actor->curTeam);
    if (!hero) return;
    if (Utils::IsBattleActorType(*actor)) hero->AddBattleActor(actor);
    else hero->AddActorIntoBattleField(actor);
}

void CellBattleField::AddBuildingActor(const ActorPtr& actor) {
    // Both values are set before the actor enters, so whoever is told of its arrival already sees
    // them.
    actor->activeValue = 80;
    actor->isAutoAction = true;
    auto hero = GetCurHero(actor->curTeam);
    if (!hero) return;
    hero->buildingActors.push_back(actor);
    hero->AddActorIntoBattleField(actor);
}

// Queues the assistant as an attacker reinforcement group instead of placing it on the grid. An id
// without a profession row throws before anything is queued.
void CellBattleField::AddAssistant(int32_t assistantId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(assistantId);
    if (!row) throw std::invalid_argument("AddAssistant: profession " + std::to_string(assistantId) + " has no row");
    auto group = std::make_shared<CellState>();
    group->reinforceData->distance = random.GetRandom(5, 11);
    group->reinforceData->teamType = EBattleTeamType::Attacker;
    auto unit = Utils::GetAdventurer(*row, 1, 1, true);
    // The guid must be set before the next line, because the role record is built from the unit as
    // it is at that moment.
    unit->guid = NextActorGuid();
    group->reinforceData->roleLst.push_back(std::make_shared<SerializableRoleData>(*unit));
    reinforcements.push_back(group);
    // A logic field has no client to tell, so the message is left out there.
    if (!isLogic) MsgManager::Instance().DispatchMsg(EEvent::Client_ReinforceChange);
}

// ---- event actors ----

void CellBattleField::AddEventActor(int32_t professionId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!row) throw std::invalid_argument("AddEventActor: profession " + std::to_string(professionId) + " has no row");
    auto unit = Utils::GetAdventurer(*row, godLevel, 1, true);
    unit->guid = NextActorGuid();
    unit->SetActorType(EActorType::God);
    // The Void coordinate goes with isBattle false below: the actor takes part without standing on
    // a cell.
    auto actor = std::make_shared<BattleActor>(Coordinate::Void, unit, playerTeam);
    actor->Mp = 1000;
    // Listed before AddBattleActor, so listeners to the join event already find it among the event
    // actors.
    eventActorLst.push_back(actor);
    AddBattleActor(actor, false);
    MsgManager::Instance().DispatchMsg(EEvent::BattleEventChange, MsgParam::Of(true));
}

// Removes the first event actor whose row has this id; others of the same profession stay. When
// none matches, nothing changes and no message is sent.
void CellBattleField::RemoveEventActor(int32_t professionId) {
    for (auto it = eventActorLst.begin(); it != eventActorLst.end(); ++it) {
        const auto* row = (*it)->creature ? (*it)->creature->GetCreatureConfig() : nullptr;
        if (!row || row->ID != professionId) continue;
        // The copy keeps the actor alive for DoLeaveBattle after its list entry is gone. The erase
        // also invalidates the iterator, which is why the method returns instead of looping on.
        ActorPtr actor = *it;
        eventActorLst.erase(it);
        actor->DoLeaveBattle();
        MsgManager::Instance().DispatchMsg(EEvent::BattleEventChange, MsgParam::Of(false));
        return;
    }
}

// ---- sides ----

std::shared_ptr<BattleHero> CellBattleField::GetCurHero(EBattleTeamType team) {
    // Teams other than the two sides have no hero, so callers must be ready for nullptr.
    if (team == EBattleTeamType::Attacker) return attacker;
    if (team == EBattleTeamType::Defender) return defender;
    return nullptr;
}

std::shared_ptr<BattleHero> CellBattleField::GetEnemyHero(EBattleTeamType team) {
    if (team == EBattleTeamType::Attacker) return defender;
    if (team == EBattleTeamType::Defender) return attacker;
    return nullptr;
}

const CellBattleField::ActorList& CellBattleField::GetCurAreaList(EBattleTeamType team) {
    // A shared empty list lets the method return a reference even for a team without a side. For a
    // real side the reference is to the grid's own list, so copy it before a loop that may add or
    // remove actors.
    static const ActorList none;
    const ActorList* side = grid.Side(team);
    return side ? *side : none;
}

CellBattleField::ActorList CellBattleField::GetEnemyGroup(EBattleTeamType team) {
    // GetEnemyTeamType answers Attacker for anything that is not Attacker; without this test a
    // team outside the two sides would get the attackers as its enemies.
    if (team != EBattleTeamType::Attacker && team != EBattleTeamType::Defender) return {};
    return GetCurAreaList(GetEnemyTeamType(team));
}

CellBattleField::CellMap CellBattleField::GetCurAreaDic(EBattleTeamType team) {
    const CellMap* cells = grid.Cells(team);
    return cells ? *cells : CellMap{};
}

CellBattleField::CellMap CellBattleField::GetEnemyTeamDic(EBattleTeamType team) {
    if (team != EBattleTeamType::Attacker && team != EBattleTeamType::Defender) return {};
    return GetCurAreaDic(GetEnemyTeamType(team));
}

EBattleTeamType CellBattleField::GetEnemyTeamType(EBattleTeamType team) {
    return team == EBattleTeamType::Attacker ? EBattleTeamType::Defender : EBattleTeamType::Attacker;
}

CellBattleField::ActorList CellBattleField::GetEnemyArcher(const ActorPtr& actor) {
    return GetEnemyGroup(actor->curTeam);
}

// ---- cells ----

CellBattleField::ActorPtr CellBattleField::GetActorByMapPosId(int32_t posId) {
    const Coordinate cell = GetCoordByMapPosId(posId);
    // Void marks a position id that has no cell, so it is not looked up.
    return cell == Coordinate::Void ? nullptr : GetActorByCoord(cell);
}

// Looks through both sides first and then the fallen of each; the retreat and event lists are not
// searched. The casts give the entries one common pointer type, which the braced list needs.
CellBattleField::ActorPtr CellBattleField::GetActorIncludeDeath(const std::string& guid) {
    for (const ActorList* list : {&Attackers(), &Defenders(), static_cast<const ActorList*>(&playerDeathActors),
                                  static_cast<const ActorList*>(&enemyDeathActors)})
        for (const auto& a : *list)
            if (a->guid == guid) return a;
    return nullptr;
}

std::string CellBattleField::NextActorGuid() {
    // The seed keeps ids of battles with different seeds apart; the count keeps them apart within one.
    // Eight hex digits of the seed, then twenty-four of the count (written by hand: every actor,
    // floor and summon takes one).
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(32, '0');
    auto put = [&text](std::size_t end, std::size_t digits, uint64_t value) {
        // Writes hex digits from the right end and stops when the value runs out; the zeros filled
        // in above pad the rest.
        for (std::size_t i = 0; i < digits && value != 0; ++i, value >>= 4) text[end - 1 - i] = hex[value & 0xF];
    };
    // Going through uint32_t keeps a negative seed to eight digits: -1 gives ffffffff. Seed 255
    // and the third actor give 000000ff followed by twenty-three zeros and a 3. Before the
    // settings are in place the seed part is zero.
    put(8, 8, static_cast<uint32_t>(setting ? setting->battleInitInfo->seed : 0));
    put(32, 24, static_cast<uint64_t>(++_nextActorId));
    return text;
}

// Gives an empty string when the attacker side or its ship does not exist.
std::string CellBattleField::ShipGuid() const {
    return attacker && attacker->shipActor ? attacker->shipActor->guid : std::string();
}

int32_t CellBattleField::GetRandomElement(int32_t value) {
    // The change is drawn evenly around zero, and the sum is then held within -5 to 5, so a sum of
    // 7 comes back as 5.
    return std::clamp(value + GetRandom(-MaxElementChange, MaxElementChange), -5, 5);
}

}  // namespace Varnok::Base
