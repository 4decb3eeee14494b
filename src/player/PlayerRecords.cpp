/*
 * Holds the behaviour of the player's smaller records: search progress, countdowns, used codes,
 * team templates, the chess roster and help offers. Characters are stored as serialized role data;
 * they are built into adventurers when needed, and a changed one is saved by putting a new record
 * in place of the old. Lookups go by guid or index and answer a miss with a null, a false or an
 * extreme value instead of throwing. A help offer is given its candidates and one of them is then
 * chosen, at random or by hand.
 */
#include "player/PlayerRecords.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/AreaConfig.h"
#include "config/LeaderConfig.h"
#include "core/MsgManager.h"
#include "core/NameManager.h"
#include "core/Random.h"

namespace Varnok::Base {

// AddExp measures progress against this limit, so it has to be set for the area before points are
// added.
void SearchProcessData::SetMax(const Config::AreaConfig& areaConfig) { maxValue = areaConfig.searchProcess; }

// Progress stops at the limit; reaching it reports completion and starts again from 0. The surplus
// is handed back in the result and not kept: with 80 of 100, adding 30 leaves 0 and returns
// completed with 10 over.
SearchProcessData::ExpResult SearchProcessData::AddExp(int32_t exp) {
    const int32_t reached = std::min(curValue + exp, maxValue);
    ExpResult result{false, curValue + exp - reached};
    if (reached >= maxValue) {
        curValue = reached - maxValue;
        result.completed = true;
    } else {
        curValue = reached;
    }
    return result;
}

void CounterDownData::AddGuildTaskCounterDown(const GuildTask& task, int64_t startTime) {
    GuildTaskCounterDownLst.push_back({task.guid, task.Id, startTime});
}

// An unknown guid gives the largest 64-bit value, a start that lies later than any real time. Test
// for it before adding a duration, which would overflow.
int64_t CounterDownData::GetStartTime(const std::string& guid) const {
    for (const auto& e : GuildTaskCounterDownLst)
        if (e.TaskGuid == guid) return e.StartTime;
    return std::numeric_limits<int64_t>::max();
}

void CounterDownData::SetGemRefreshTime(int64_t newValue) {
    NextGemRefreshTime = newValue;
    MsgManager::Instance().DispatchMsg(EEvent::GemGoodsRefresh);
}

bool MilkBook::IsRewardCodeUsed(const std::string& code) const {
    return std::find(usedRewardCodeLst.begin(), usedRewardCodeLst.end(), code) != usedRewardCodeLst.end();
}

// Activity codes have their own list, so using one does not mark an equal reward code as used.
bool MilkBook::IsActivityCodeUsed(const std::string& code) const {
    return std::find(usedRewardActivityLst.begin(), usedRewardActivityLst.end(), code) !=
           usedRewardActivityLst.end();
}

// The hero, if set, comes first. Null entries are left out, so positions in the result need not
// match those in roleLst.
std::vector<std::shared_ptr<Adventurer>> TeamTemplate::GetRoleLst() const {
    std::vector<std::shared_ptr<Adventurer>> out;
    if (heroRole) out.push_back(Utils::GetAdventurerFromData(*heroRole));
    for (const auto& r : roleLst)
        if (r) out.push_back(Utils::GetAdventurerFromData(*r));
    return out;
}

std::shared_ptr<ChessData> ChessData::New() {
    auto data = std::make_shared<ChessData>();
    data->hpRate = 100;
    data->InitChessData();
    return data;
}

// Clears the lists first, so a second call resets the roster instead of doubling it. It leaves
// hpRate alone, which New sets to 100 itself.
void ChessData::InitChessData() {
    ownedChessRoleLst.clear();
    chessHeroLst.clear();
    chessTargetLst.clear();
    auto record = [](int32_t id) {
        return std::make_shared<SerializableRoleData>(*Utils::GetSpecialRole(id, 1, 1, true));
    };
    chessHeroLst.push_back(record(3119));
    for (int32_t id : {3071, 3072, 3073, 3074, 3075}) ownedChessRoleLst.push_back(record(id));
}

// Keeps the rate within 0 to 100. UpdateHomeTimers adds 5 plus 5 per full hour overdue, so 3 hours
// late on a rate of 90 asks for 20 and ends at 100.
void ChessData::HPRateChange(int32_t change) { hpRate = std::min(100, std::max(0, hpRate + change)); }

RoleDataPtr ChessData::GetHeroActor() const {
    // The negative test must come first, as the cast would turn -1 into a huge index.
    if (heroIndex < 0 || static_cast<std::size_t>(heroIndex) >= chessHeroLst.size()) return nullptr;
    return chessHeroLst[static_cast<std::size_t>(heroIndex)];
}

// Swaps in a new record for the first guid match, owned roles before heroes. Pointers taken
// earlier still show the old state, and false means the unit is not in the roster.
bool ChessData::UpdateRoleData(const Adventurer& unit) {
    for (auto* list : {&ownedChessRoleLst, &chessHeroLst})
        for (auto& r : *list)
            if (r && r->guid == unit.guid) {
                r = std::make_shared<SerializableRoleData>(unit);
                return true;
            }
    return false;
}

namespace {
// The whole text must be one number that fits 32 bits. Empty text, "12a", a leading space and an
// overflow all give 0, while "-3" is read as -3.
int32_t DecimalOrZero(const std::string& text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

// A missing offer is replaced by an empty one, so the methods below can use data without a null
// check.
ServerHelpUserData::ServerHelpUserData(std::shared_ptr<ServerHelpData> offer, const std::string& timeStr,
                                       const std::string& invitedCountStr)
    : data(offer ? std::move(offer) : std::make_shared<ServerHelpData>()),
      time(DecimalOrZero(timeStr)),
      invitedCount(DecimalOrZero(invitedCountStr)) {}

void ServerHelpUserData::GenerateRandomUser() {
    // An offer without candidates gets one made from its own description and role. It is stored in
    // the offer, so later calls draw from it and ManualChoose can find it.
    if (data->newRoleLst.empty()) {
        auto entry = std::make_shared<ServerHelpRoleData>();
        entry->desc = data->descStr;
        entry->roleData = data->GetRole();
        data->newRoleLst = {entry};
    }
    choosedData = Utils::RandomTool::GetRandomListItemNoSync(data->newRoleLst);
}

// Picks the candidate with the unit's guid. If there is none, the earlier choice stands.
void ServerHelpUserData::ManualChoose(const Adventurer& ad) {
    for (const auto& e : data->newRoleLst)
        if (e && e->roleData && e->roleData->guid == ad.guid) {
            choosedData = e;
            return;
        }
}

}  // namespace Varnok::Base
