// Check of the shipped game data, table group by table group: every field that names a row of
// another table names one that exists (or the value that means none), the ids the rules look up
// without a test exist, and the rows meet what the rules draw from them (positive weights, paired
// lists of equal length, drops that always give what their caller takes).
//
// The world and story tables are checked in WorldReferencesTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/UIPanelType.h"
#include "data/DataCheck.h"

using namespace Varnok;
using namespace Varnok::Testing::DataCheck;

namespace {

// A template, so that int32_t ids and std::size_t list lengths both reach the matching
// std::to_string overload without a cast at the call.
template <class I>
std::string N(I n) {
    return std::to_string(n);
}

// ---- Units ----

// A counter-attack answers the unit's last attacker; a card aimed like a melee attack would hit
// the front row instead and provoke a counter-attack of its own.
void CheckCounterCard(Faults& f, const std::string& where, int32_t cardId) {
    // An id of 0 means the unit has no such card, and an id without a row gives a null pointer
    // too. Both are passed over here because the callers test the same id with RefOr, so a missing
    // card gives one fault and not two.
    if (const auto* card = cardId ? Find<CardConfig>(cardId) : nullptr)
        f.Expect(card->skillTargetStrategy == Base::ESkillTargetStrategy::CounterAttack, where,
                 "CardConfig " + N(cardId) + " is no counter-attack card (skillTargetStrategy must be 3)");
}

// Checks the fields that professions and monsters share through CreatureConfig. The caller builds
// the prefix from its own row, so a fault reads "MonsterConfig 12 Grows" and not the name of the
// base type. A failed test only adds to f and the next one still runs, so one pass lists all that
// is wrong with a row.
void CheckUnitRow(Faults& f, const std::string& at, const CreatureConfig& u) {
    f.Expect(u.Abilitys.size() == 8, at + " Abilitys", "has " + N(u.Abilitys.size()) + " entries, not 8");
    // Grows is measured against the real length of Abilitys, not against 8. A row with 7 abilities
    // and 7 grows therefore gives one fault, for Abilitys; a row with 8 and 7 gives one, for
    // Grows.
    f.Expect(u.Grows.size() == u.Abilitys.size(), at + " Grows",
             "has " + N(u.Grows.size()) + " entries for " + N(u.Abilitys.size()) + " abilities");
    // The single card fields take 0 as "no card" and go through RefOr. The lists below go through
    // Refs, which has no such value: a 0 inside BaseCards is looked up like any other id and is a
    // fault unless a row 0 exists.
    f.RefOr<CardConfig>(at + " DefaultAttackCard", u.DefaultAttackCard);
    f.RefOr<CardConfig>(at + " CounterattackSkill", u.CounterattackSkill);
    f.RefOr<CardConfig>(at + " DeathCard", u.DeathCard);
    f.RefOr<CardConfig>(at + " KillCard", u.KillCard);
    f.RefOr<CardConfig>(at + " EnterCard", u.EnterCard);
    f.RefOr<CardConfig>(at + " StrikeCard", u.StrikeCard);
    f.Refs<CardConfig>(at + " BaseCards", u.BaseCards);
    f.Refs<CardConfig>(at + " LPCards", u.LPCards);
    f.Refs<CardConfig>(at + " ExtraWeaponCardLst", u.ExtraWeaponCardLst);
    f.Refs<SkillConfig>(at + " PassiveSkills", u.PassiveSkills);
    f.Refs<WeaponCardPoolConfig>(at + " WeaponCardPoolLst", u.WeaponCardPoolLst);
    f.Refs<AdventureSkillConfig>(at + " AdventureSkills", u.AdventureSkills);
    // Skills and levels are paired by position, so a list that is one entry short would leave the
    // last skill without a level.
    f.Expect(u.AdventureSkillLevels.size() == u.AdventureSkills.size(), at + " AdventureSkillLevels",
             "has " + N(u.AdventureSkillLevels.size()) + " levels for " + N(u.AdventureSkills.size()) + " skills");
    f.RefOr<CommonRewardConfig>(at + " rewardPoolId", u.rewardPoolId);
    for (std::size_t i = 0; i < u.masterUnlockLst.size(); ++i)
        for (std::size_t j = 0; j < u.masterUnlockLst[i].unlockLst.size(); ++j) {
            // skillType decides which table the id belongs to: a passive entry names a skill, any
            // other a card. CardsOf makes the same split, so a change to one has to be made in the
            // other. The path in a fault reads like "masterUnlockLst[0].unlockLst[1].id".
            const auto& s = u.masterUnlockLst[i].unlockLst[j];
            const std::string w = at + " " + Item("masterUnlockLst", i) + "." + Item("unlockLst", j) + ".id";
            if (s.skillType == Base::EMasterSkillType::PassiveSkill)
                f.Ref<SkillConfig>(w, s.id);
            else
                f.Ref<CardConfig>(w, s.id);
        }
    f.RefOr<HeroTalentUnlockConfig>(at + " heroTalentUnlockId", u.heroTalentUnlockId);
    f.Refs<RoleLevelUpConfig>(at + " levelUpDataLst", u.levelUpDataLst);
    // Tests the kind of the card, after the RefOr above has tested that it exists.
    CheckCounterCard(f, at + " CounterattackSkill", u.CounterattackSkill);
}

// Checks weighted talent sets, whether they stand in a profession or in a pool row. The prefix
// already holds the field name, so a fault reads "TalentSkillPoolConfig 1 poolLst[2].rate". An
// empty list passes: that is fine for a profession, and the loop over TalentSkillPoolConfig tests
// emptiness itself before it calls this.
void CheckTalentSets(Faults& f, const std::string& at, const std::vector<TalentSkillPoolKVP>& sets) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::string w = Item(at, i);
        // Each weight has to be positive, not just their sum, so a set with rate 0 is a fault even
        // beside sets that can be drawn.
        f.Expect(sets[i].rate > 0, w + ".rate", "must be above 0 (weight of a talent draw)");
        f.Expect(!sets[i].skillIdLst.empty(), w + ".skillIdLst", "is empty");
        f.Refs<SkillConfig>(w + ".skillIdLst", sets[i].skillIdLst);
    }
}

// Collects the faults of all unit tables in one object and asserts once at the end, so a single
// run shows the whole list. The ids used by the rules come first, since a table without rows would
// pass through its loop without a word; after them come the row loops and the questions about a
// table as a whole.
TEST(DataReferencesTest, UnitTables) {
    Faults f;
    // The text beside each list only serves the message. An id may stand under several reasons and
    // is then reported once for each: without row 2000 there would be one fault for "starting
    // roles" and one for "test battle". Keep a reason's list in step with the rule that uses the
    // ids.
    f.Fixed<ProfessionConfig>({
        {"dummy and floor actor", {1011}},
        {"assistant", {1104}},
        {"ship and headquarters actor", {1105}},
        {"first hero", {1003}},
        {"starting roles", {2000, 2004, 2006, 2017}},
        {"chess roles and battle reinforcements", {3071, 3072, 3073, 3074, 3075}},
        {"chess hero", {3119}},
        {"shopkeeper portrait", {1005}},
        {"roster guides", {2015, 2105, 2301, 3014, 3062, 3151, 3152}},
        {"Guide_1004", {3020}},
        {"test battle", {2102, 2000}},
        {"debug unit", {1001}},
        {"experience fodder", {3132, 3145}},
    });
    f.Fixed<TalentSkillPoolConfig>({{"default talent pool", {1}}});
    f.Fixed<RoleLevelUpConfig>({{"soldier break track", {4}}});
    f.Fixed<AdventureSkillConfig>({{"spares enemies, heal power, discount, infamy", {2, 3, 4, 5}},
                                   {"gather", {10}},
                                   {"books for any skill", {14}}});
    f.Fixed<WarUnitConfig>({{"militia", {109}}});

    // Both sets are filled during the loop and judged after it, because "some profession of this
    // guild exists" can only be answered once the last row has been seen.
    std::set<int32_t> guilds;
    std::set<int32_t> guildRanks;
    for (const auto& p : Rows<ProfessionConfig>()) {
        const std::string at = At(p);
        CheckUnitRow(f, at, p);
        f.RefOr<ItemConfig>(at + " ProfessionItem", p.ProfessionItem);
        // The one override id is read in two tables: it has to name a talent pool and also a
        // reward drop of the same number. A missing drop is caught by the null test in front of
        // AlwaysYieldsEquipment and reported with the same message as a drop that can come out
        // without equipment.
        if (p.talentSkillPoolOverride != 0) {
            f.Ref<TalentSkillPoolConfig>(at + " talentSkillPoolOverride", p.talentSkillPoolOverride);
            const auto* drop = Find<CommonRewardConfig>(p.talentSkillPoolOverride);
            f.Expect(drop && AlwaysYieldsEquipment(*drop), at + " talentSkillPoolOverride",
                     "CommonRewardConfig " + N(p.talentSkillPoolOverride) + " must always yield equipment (growth of the third break)");
        }
        CheckTalentSets(f, at + " talentSkillPoolLst", p.talentSkillPoolLst);
        guilds.insert(p.GuildId);
        // Ranks count only for professions that belong to a guild. A profession of rank 1 with
        // GuildId 0 does not satisfy the demand for rank 1 further down.
        if (p.GuildId != 0) guildRanks.insert(p.Rank);
    }
    // The guard keeps a missing row from being reported twice, since the list of fixed ids above
    // already names 1011. The same holds for 1104 below.
    if (const auto* dummy = Find<ProfessionConfig>(1011))
        f.Expect(dummy->ProfessionType == 1, "ProfessionConfig 1011 ProfessionType", "must be 1");
    if (const auto* assistant = Find<ProfessionConfig>(1104))
        f.Expect(assistant->ProfessionType == 2, "ProfessionConfig 1104 ProfessionType", "must be 2");
    f.Expect(guilds.count(10), "ProfessionConfig", "no profession of guild 10 (recruitable)");
    f.Expect(guilds.count(3), "ProfessionConfig", "no profession of guild 3 (toolsmen)");
    for (int32_t rank : {-1, 0, 1})
        f.Expect(guildRanks.count(rank), "ProfessionConfig", "no profession of a guild of rank " + N(rank) + " (demo battle)");
    // Asks the manager for its own list instead of repeating the filter here. The test for guild
    // 10 above is weaker: it still passes when all professions of that guild are locked behind a
    // room, and this one does not.
    f.Expect(!ProfessionConfigManager::Instance().GetCampRandomProfessionLst().empty(), "ProfessionConfig",
             "the camp's recruit list (guild 10 minus room-locked professions) is empty");

    for (const auto& m : Rows<MonsterConfig>()) {
        CheckUnitRow(f, At(m), m);
        f.Refs<ItemConfig>(At(m) + " DropItems", m.DropItems);
        // One fault stands for both lists. With 3 items, 3 counts and 2 rates it is raised,
        // because the third item would have no rate.
        f.Expect(m.DropItemCount.size() == m.DropItems.size() && m.DropRate.size() == m.DropItems.size(),
                 At(m) + " DropItemCount/DropRate", "must be as long as DropItems");
    }
    // NPC rows do not go through CheckUnitRow, so the two length rules are repeated here.
    // Profession is tested with Ref and not RefOr: an NPC cannot leave it at 0 unless a profession
    // 0 exists.
    for (const auto& n : Rows<NPCConfig>()) {
        f.Expect(n.Abilitys.size() == 8, At(n) + " Abilitys", "has " + N(n.Abilitys.size()) + " entries, not 8");
        f.Expect(n.Grows.size() == n.Abilitys.size(), At(n) + " Grows",
                 "has " + N(n.Grows.size()) + " entries for " + N(n.Abilitys.size()) + " abilities");
        f.Ref<ProfessionConfig>(At(n) + " Profession", n.Profession);
    }
    for (const auto& m : Rows<MapNPCConfig>()) f.Ref<NPCConfig>(At(m) + " NPCId", m.NPCId);
    for (const auto& t : Rows<TalentSkillPoolConfig>()) {
        f.Expect(!t.poolLst.empty(), At(t) + " poolLst", "is empty");
        CheckTalentSets(f, At(t) + " poolLst", t.poolLst);
    }
    for (const auto& h : Rows<HeroTalentUnlockConfig>())
        for (std::size_t i = 0; i < h.unlockDataLst.size(); ++i) {
            const std::string w = At(h) + " " + Item("unlockDataLst", i) + ".equipId";
            f.Ref<EquipConfig>(w, h.unlockDataLst[i].equipId);
            // The row is looked up a second time because Ref reports a missing one but returns
            // nothing. Any talentPoolType other than 0 is accepted here.
            if (const auto* e = Find<EquipConfig>(h.unlockDataLst[i].equipId))
                f.Expect(static_cast<int32_t>(e->talentPoolType) != 0, w, "EquipConfig " + N(e->ID) + " has no talentPoolType");
        }
    for (const auto& r : Rows<RoleLevelUpConfig>()) {
        f.Expect(!r.levelItemLst.empty(), At(r) + " levelItemLst", "is empty");
        for (std::size_t i = 0; i < r.levelItemLst.size(); ++i)
            for (std::size_t j = 0; j < r.levelItemLst[i].costItemLst.size(); ++j)
                f.Ref<ItemConfig>(At(r) + " " + Item("levelItemLst", i) + "." + Item("costItemLst", j) + ".itemId",
                                  r.levelItemLst[i].costItemLst[j].itemId);
    }
    // The loop above asks for one level item on each track; this track needs four, so three would
    // pass there and fail here.
    if (const auto* breaks = Find<RoleLevelUpConfig>(4))
        f.Expect(breaks->levelItemLst.size() >= 4, "RoleLevelUpConfig 4 levelItemLst", "needs at least 4 break steps");
    for (const auto& a : Rows<AdventureSkillConfig>()) {
        f.Expect(!a.ExpLst.empty(), At(a) + " ExpLst", "is empty");
        for (std::size_t i = 0; i < a.ExpLst.size(); ++i)
            f.Expect(a.ExpLst[i] > 0, At(a) + " " + Item("ExpLst", i), "must be above 0 (training would never end)");
    }
    // An empty card list raises nothing here or in the next table: only the ids that are present
    // are tested.
    for (const auto& w : Rows<WeaponCardPoolConfig>()) f.Refs<CardConfig>(At(w) + " cardLst", w.cardLst);
    for (const auto& c : Rows<CardPoolConfig>()) f.Refs<CardConfig>(At(c) + " CardList", c.CardList);

    // Older modes.
    for (const auto& w : Rows<WarUnitConfig>()) {
        f.RefOr<ItemConfig>(At(w) + " unlockItemId", w.unlockItemId);
        // The loop below it would accept an empty list in silence, so emptiness needs its own
        // test.
        f.Expect(!w.attrLst.empty(), At(w) + " attrLst", "is empty (level 1 reads its first entry)");
        for (std::size_t i = 0; i < w.attrLst.size(); ++i)
            for (std::size_t j = 0; j < w.attrLst[i].upgradeCost.size(); ++j)
                f.Ref<ItemConfig>(At(w) + " " + Item("attrLst", i) + "." + Item("upgradeCost", j) + ".itemId",
                                  w.attrLst[i].upgradeCost[j].itemId);
    }
    for (const auto& c : Rows<CityEventConfig>()) f.Ref<WorldMapConfig>(At(c) + " mapId", c.mapId);
    for (const auto& w : Rows<WorldMapConfig>()) {
        f.Refs<ProfessionConfig>(At(w) + " NormalSoldiers", w.NormalSoldiers);
        f.Refs<ProfessionConfig>(At(w) + " RareSoldiers", w.RareSoldiers);
        // Each rare soldier needs the rate at its own index. NormalSoldiers has no list of rates
        // to pair with.
        f.Expect(w.RareRate.size() == w.RareSoldiers.size(), At(w) + " RareRate", "must be as long as RareSoldiers");
    }
    // A trap skill is read through BaseSkillConfig, so it meets the same rules as the rows of
    // SkillConfig in BattleTables. A rule added to CheckSkillRow applies to both tables.
    for (const auto& t : Rows<TrapSkillConfig>()) CheckSkillRow(f, At(t), t);
    VARNOK_EXPECT_NO_FAULTS(f);
}

// ---- Cards, skills, buffs, weathers, strategy cards and battle objects ----

TEST(DataReferencesTest, BattleTables) {
    // The battle tables form chains, and each link is tested once where it starts: card to
    // scenario to skill, skill to buff, triggered card or weather, strategy to strategy effect to
    // battle event to profession. A break deep in a chain is thus reported at the row that holds
    // the bad id, not at each row that leads there.
    Faults f;
    f.Fixed<CardConfig>({{"ForceAttack and LoseControl", {1}},
                         {"wait card of every actor", {32}},
                         {"DeathBomb", {720}},
                         {"guides", {47, 262, 264}}});
    // Buff -1 is a real row that has to exist, not a sign for "none". The value for none in buff
    // fields is 0, as RefOr takes it by default.
    f.Fixed<BuffConfig>({{"AddTrigger template", {-1}},
                         {"shield and temporary shield", {22, 78}},
                         {"HQ energy and reinforcement points", {47}},
                         {"flag buffs", {1, 3, 5, 6, 7, 8, 16, 28, 29, 77}}});
    f.Fixed<WeatherConfig>({{"battle guides", {1, 3, 11, 12}}});

    // Counts strategy cards by rank. Reading a rank that was not counted creates an entry of 0, so
    // a gap such as "ranks 0, 1 and 3 only" shows up as a fault for rank 2 without a separate
    // lookup.
    std::map<int32_t, int> strategyRanks;
    for (const auto& c : Rows<CardConfig>()) {
        const std::string at = At(c);
        f.RefOr<BuffConfig>(at + " selfRequiredBuffId", c.selfRequiredBuffId);
        f.RefOr<BuffConfig>(at + " RequiredBuffId", c.RequiredBuffId);
        f.RefOr<ItemConfig>(at + " needItemId", c.needItemId);
        // Becomes true as soon as one group has no conditions. A card with two groups that both
        // carry conditions fails, because there would be no group left when neither holds. A card
        // without groups fails as well, since the loop does not run and the value stays false.
        bool unconditional = false;
        for (std::size_t g = 0; g < c.skillScenarioGroupLst.size(); ++g) {
            const auto& group = c.skillScenarioGroupLst[g];
            const std::string gw = at + " " + Item("skillScenarioGroupLst", g);
            unconditional = unconditional || group.conditionDataLst.empty();
            f.Expect(!group.scenarioInfos.empty(), gw + ".scenarioInfos", "is empty");
            for (std::size_t i = 0; i < group.conditionDataLst.size(); ++i) {
                const auto& cond = group.conditionDataLst[i];
                const std::string cw = gw + "." + Item("conditionDataLst", i);
                using C = Base::EConditionType;
                f.Expect(cond.conditionType != C::None, cw + ".conditionType", "None never holds");
                // paramBuffId is tested for just these two condition types. For the others its
                // value is not looked at, so a leftover number there raises no fault.
                if (cond.conditionType == C::IncludeBuff || cond.conditionType == C::ExcludeBuff)
                    f.Ref<BuffConfig>(cw + ".paramBuffId", cond.paramBuffId);
            }
            for (std::size_t i = 0; i < group.scenarioInfos.size(); ++i) {
                const std::string sw = gw + "." + Item("scenarioInfos", i);
                // A scenario step has to name a skill, while a filterBuffId of 0 stands for no
                // filter.
                f.Ref<SkillConfig>(sw + ".skillId", group.scenarioInfos[i].skillId);
                f.RefOr<BuffConfig>(sw + ".filterBuffId", group.scenarioInfos[i].filterBuffId);
            }
        }
        f.Expect(unconditional, at + " skillScenarioGroupLst", "has no group without conditions");
        // A strategy card is described in two tables under the same id. This tests the way from
        // card to strategy, and the loop over StrategyConfig further down tests the way back;
        // together they hold the two sets of ids equal. Adding a row to only one of the tables
        // fails in one direction or the other.
        if (c.strategyFlag) {
            f.Ref<StrategyConfig>(at + " (strategy card)", c.ID);
            ++strategyRanks[c.rank];
        }
    }
    // Supplies draw ranks 0 to 2; room production reaches every rank up to 3, one rank at a time.
    for (int32_t rank = 0; rank <= 3; ++rank)
        f.Expect(strategyRanks[rank] > 0, "CardConfig", "no strategy card of rank " + N(rank));

    // CheckSkillRow walks the three effect lists of the skill. The type of an effect decides
    // whether its key or its value is an id and of which table; types without a case in
    // CheckEffects are passed over.
    for (const auto& s : Rows<SkillConfig>()) CheckSkillRow(f, At(s), s);
    std::set<int32_t> upgradedSkills;
    for (const auto& l : Rows<SkillLevelUpConfig>()) {
        const std::string at = At(l);
        f.Ref<SkillConfig>(at + " skillId", l.skillId);
        // insert returns false in second when the skill was seen before, so the fault falls on the
        // later row. If rows 5 and 9 both name skill 40 and row 5 is visited first, only row 9 is
        // reported.
        f.Expect(upgradedSkills.insert(l.skillId).second, at + " skillId", "skill " + N(l.skillId) + " has two level-up rows");
        // Null when the skill does not exist. Ref has already reported that, and the index test
        // below then lets its entries pass, as there is no effect list to measure them against.
        const auto* skill = Find<SkillConfig>(l.skillId);
        for (std::size_t i = 0; i < l.levelUpLst.size(); ++i) {
            const std::string w = at + " " + Item("levelUpLst", i);
            f.RefOr<SkillConfig>(w + ".overrideSkillId", l.levelUpLst[i].overrideSkillId);
            for (std::size_t j = 0; j < l.levelUpLst[i].overrideLst.size(); ++j) {
                // The index counts from 0 into the EffectList of the row's own skill, even if the
                // level also names an overrideSkillId. For a skill with 3 effects 0 to 2 are
                // valid, and 3 or -1 is a fault.
                const int32_t index = l.levelUpLst[i].overrideLst[j].index;
                f.Expect(!skill || (index >= 0 && static_cast<std::size_t>(index) < skill->EffectList.size()),
                         w + "." + Item("overrideLst", j) + ".index", "names no effect of the skill");
            }
        }
    }
    for (const auto& b : Rows<BuffConfig>()) {
        const std::string at = At(b);
        // An attribute and its change share an index, so a shorter list would leave an attribute
        // without a change, or a change without an attribute.
        f.Expect(b.attrList.size() == b.attrChangeList.size(), at + " attrChangeList",
                 "has " + N(b.attrChangeList.size()) + " entries for " + N(b.attrList.size()) + " attributes");
        f.Refs<SkillConfig>(at + " attackSkillLst", b.attackSkillLst);
        f.Refs<SkillConfig>(at + " counterAttackSkillLst", b.counterAttackSkillLst);
    }
    // Skipped when the row is missing, which the fixed buff ids above report.
    if (const auto* trigger = Find<BuffConfig>(-1))
        f.Expect(trigger->buffType == Base::EBuffType::Trigger, "BuffConfig -1 buffType", "must be 3 (Trigger)");

    // Counts the weathers that can be offered without any warzone, for the minimum of two tested
    // after the loop. One that requires a warzone does not count, whatever its rare value.
    int offered = 0;
    for (const auto& w : Rows<WeatherConfig>()) {
        const std::string at = At(w);
        f.Expect(w.round >= 1, at + " round", "must be 1 or more (the weather's duration)");
        // A changeMax of 0 is exempt from the comparison. With changeMin 2, a changeMax of 0, 2 or
        // 5 passes and 1 is a fault.
        f.Expect(w.changeMax == 0 || w.changeMax >= w.changeMin, at + " changeMax", "is below changeMin");
        f.RefOr<WarzoneConfig>(at + " requireWarzoneId", w.requireWarzoneId);
        f.RefOr<ProfessionConfig>(at + " godId", w.godId);
        // RefOr covers a godId without a row, so this looks only at professions that exist. Both
        // lists have to be filled; a god with BaseCards alone fails.
        if (const auto* god = w.godId ? Find<ProfessionConfig>(w.godId) : nullptr)
            f.Expect(!god->BaseCards.empty() && !god->LPCards.empty(), at + " godId",
                     "ProfessionConfig " + N(w.godId) + " needs BaseCards and LPCards (a god plays both)");
        if (w.rare >= 0 && w.rare <= 2 && w.requireWarzoneId == 0) ++offered;
    }
    f.Expect(offered >= 2, "WeatherConfig", "fewer than two weathers of rare 0 to 2 offered without a warzone");

    for (const auto& s : Rows<StrategyConfig>()) {
        // IsStrategyCard is false for a card that does not exist and for one without the flag, so
        // this single fault covers both cases.
        f.Expect(IsStrategyCard(s.ID), At(s), "has no CardConfig row with strategyFlag of the same id");
        f.Ref<StrategyEffectConfig>(At(s) + " strategyEffect", s.strategyEffect);
    }
    for (const auto& e : Rows<StrategyEffectConfig>()) {
        // Strategy effects use the effect list of skills and hence the same reading of key and
        // value. They have no summon or EffectID field tested here, which is why CheckEffects is
        // called directly and not CheckSkillRow.
        CheckEffects(f, At(e) + " EffectList", e.EffectList);
        f.Refs<BattleEventConfig>(At(e) + " battleEventLst", e.battleEventLst);
    }
    for (const auto& b : Rows<BattleEventConfig>()) f.Ref<ProfessionConfig>(At(b) + " missionMasterId", b.missionMasterId);
    for (const auto& o : Rows<InteractObjectConfig>()) {
        f.RefOr<ProfessionConfig>(At(o) + " Profession", o.Profession);
        f.RefOr<CardConfig>(At(o) + " DeathCard", o.DeathCard);
    }
    VARNOK_EXPECT_NO_FAULTS(f);
}

// ---- Items, equipment, gems, constants ----

void CheckAttrs(Faults& f, const std::string& at, const std::vector<EquipLevelAttrKvp>& attrs) {
    using A = Base::EEquipAttrType;
    using L = Base::EEquipAttrLimitAreaType;
    // The meaning of SubType depends on AttrType: a number in a small range, a skill, a card or an
    // adventure skill. There is no default label, so a compiler that warns about unhandled
    // enumerators points here when a type is added; until it has a case, its SubType goes
    // unchecked.
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        const auto& a = attrs[i];
        const std::string w = Item(at, i);
        switch (a.AttrType) {
            case A::Ability:
                f.Expect(a.SubType >= 0 && a.SubType <= 9, w + ".SubType", "is no ability");
                break;
            case A::AttackEffect:
            case A::PassiveEffect:
                f.Ref<SkillConfig>(w + ".SubType", a.SubType);
                break;
            case A::ExtraCard:
            case A::ChargeCard:
            case A::DeathCard:
                f.Ref<CardConfig>(w + ".SubType", a.SubType);
                break;
            case A::AdSkill:
                f.Ref<AdventureSkillConfig>(w + ".SubType", a.SubType);
                break;
            case A::SpecialAttr:
                f.Expect(a.SubType >= 0 && a.SubType <= 2, w + ".SubType", "is no special attribute");
                break;
        }
        // Stands outside the switch because the limit is independent of the kind of attribute.
        // Professions and heroes are both rows of ProfessionConfig; for other limits LimitParam is
        // not read.
        if (a.Limit == L::Profession || a.Limit == L::Hero) f.Ref<ProfessionConfig>(w + ".LimitParam", a.LimitParam);
    }
}

// Tests the item ids of a list, not the amounts. Besides costs it also serves fixedItemReward in
// CheckDrop, as both are lists of ItemKVP. An empty list passes.
void CheckCosts(Faults& f, const std::string& at, const std::vector<ItemKVP>& costs) {
    for (std::size_t i = 0; i < costs.size(); ++i) f.Ref<ItemConfig>(Item(at, i) + ".itemId", costs[i].itemId);
}

// Covers items, equipment, gems, recipes and resources. The rows are tested one by one first,
// while counters gather what the table has to offer as a whole; those are judged after the
// equipment loop.
TEST(DataReferencesTest, ItemTables) {
    Faults f;
    f.Fixed<ItemConfig>({
        {"gold, medicine", {1, 2}},
        {"HP and BP heal", {25, 26}},
        {"scores", {27, 28, 29}},
        {"gems", {30}},
        {"experience item", {33}},
        {"leader training", {34, 35, 36, 37, 38}},
        {"knight res, GM area", {39, 40}},
        {"divination item and wish stone", {41}},
        {"parts, science core, magic core", {43, 44, 45}},
        {"borrowed-hero calls", {46}},
        {"influence, heal points", {49, 50}},
        {"food, search points", {56, 57}},
        {"guild-task token, explore points", {80, 81}},
        {"magic stone, battery", {83, 97}},
        {"open-slot, craft, destiny, teacher", {123, 124, 125, 126}},
    });
    f.Fixed<EquipConfig>({{"training post goods", {55, 56, 57}},
                          {"blessing of the magic core", {70}},
                          {"super armour of bosses", {92}},
                          {"talent bases of every generated unit", {93, 153}},
                          {"camp rest", {135}}});
    f.Fixed<ConstConfig>({{"level per move, mission help count", {1, 3}}});

    for (const auto& i : Rows<ItemConfig>()) {
        const std::string at = At(i);
        f.RefOr<WorldEventConfig>(at + " worldEventId", i.worldEventId);
        // RefOr accepts 0, which an event item may not have. A wrong id other than 0 is left to
        // RefOr, so either mistake gives one fault.
        if (i.Type == Base::ItemType::EventItem)
            f.Expect(i.worldEventId != 0, at + " worldEventId", "an event item (Type 8) must name its world event");
        f.RefOr<CommonRewardConfig>(at + " commonRewardId", i.commonRewardId);
        f.RefOr<AdventureSkillConfig>(at + " addAdSkillExp.AdSkillId", i.addAdSkillExp.AdSkillId);
        f.RefOr<AdventureSkillConfig>(at + " unlockAdSkill", i.unlockAdSkill);
    }

    // Expedition gains go by type: Item (0) into the ship building's store, where the pre-battle
    // screen pays supplies in influence and conscripts come from magic cores; Score (4) is carried home.
    for (int32_t id : {2, 43, 44, 45, 49})
        if (const auto* i = Find<ItemConfig>(id))
            f.Expect(i->Type == Base::ItemType::Item, At(*i) + " Type", "must be 0 (Item, kept in the ship building's store)");
    // As with the items of the loop above, these ids are in the fixed list, so a missing row is
    // skipped here and reported there.
    for (int32_t id : {27, 28, 29})
        if (const auto* i = Find<ItemConfig>(id))
            f.Expect(i->Type == Base::ItemType::Score, At(*i) + " Type", "must be 4 (Score, carried home)");

    // Counts equipment by the pair of modifyType and Rank. A pair that was not counted reads as 0,
    // so asking for an absent rank gives a fault and needs no find.
    std::map<std::pair<Base::EModifyType, int32_t>, int> byKindRank;
    int smithGoods = 0;
    bool tempRollsHigh = false;
    for (const auto& e : Rows<EquipConfig>()) {
        const std::string at = At(e);
        f.RefOr<CardConfig>(at + " deathCardReplace", e.deathCardReplace);
        f.RefOr<CardConfig>(at + " killCardReplace", e.killCardReplace);
        f.RefOr<CardConfig>(at + " counterAttackReplace", e.counterAttackReplace);
        // A replacement takes the place of the unit's own counter card, so it is held to the same
        // target strategy as CounterattackSkill in CheckUnitRow.
        CheckCounterCard(f, at + " counterAttackReplace", e.counterAttackReplace);
        f.RefOr<CardConfig>(at + " enterCardReplace", e.enterCardReplace);
        f.RefOr<CardConfig>(at + " strikeCardReplace", e.strikeCardReplace);
        f.RefOr<CardConfig>(at + " recycleCardId", e.recycleCardId);
        f.RefOr<ProfessionConfig>(at + " limitProfession", e.limitProfession);
        CheckAttrs(f, at + " RareAttrPools", e.RareAttrPools);
        CheckAttrs(f, at + " BaseAttrLst", e.BaseAttrLst);
        CheckAttrs(f, at + " configAttrLst", e.configAttrLst);
        CheckCosts(f, at + " costLst", e.costLst);
        ++byKindRank[{e.modifyType, e.Rank}];
        // Stricter than the count by rank: rows with notEquip are left out. If all Bless rows
        // carry notEquip, the ranks 0 to 3 can still be complete while this counter stays 0.
        if (e.modifyType == Base::EModifyType::Bless && !e.notEquip && e.Rank >= 0 && e.Rank <= 2) ++smithGoods;
        // One EquipTemp row is enough to require gems, whatever its own Rank. The test after the
        // loop then reads as "no such row, or EquipAttrConfig has rows".
        if (e.modifyType == Base::EModifyType::EquipTemp) tempRollsHigh = true;
    }
    // Supplies draw expedition modifications of ranks 1 to 3; room production draws blessings of
    // one rank from 0 to 3; the blacksmith sells blessings of ranks 0 to 2.
    for (int32_t rank = 1; rank <= 3; ++rank)
        f.Expect(byKindRank[{Base::EModifyType::MissionModify, rank}] > 0, "EquipConfig",
                 "no MissionModify row of rank " + N(rank));
    for (int32_t rank = 0; rank <= 3; ++rank)
        f.Expect(byKindRank[{Base::EModifyType::Bless, rank}] > 0, "EquipConfig", "no Bless row of rank " + N(rank));
    f.Expect(smithGoods > 0, "EquipConfig", "no Bless row of rank 0 to 2 without notEquip (blacksmith goods)");
    // Only BaseAttrLst is searched; an entry of sub type 3 in RareAttrPools or configAttrLst does
    // not count.
    if (const auto* rest = Find<EquipConfig>(135)) {
        bool heal = std::any_of(rest->BaseAttrLst.begin(), rest->BaseAttrLst.end(), [](const auto& a) { return a.SubType == 3; });
        f.Expect(heal, "EquipConfig 135 BaseAttrLst", "needs an attribute of sub type 3 (the heal percent of camp rest)");
    }
    // A temporary piece rolled at rank 2 or more gets a gem.
    f.Expect(!tempRollsHigh || !Rows<EquipAttrConfig>().empty(), "EquipAttrConfig", "is empty, but EquipTemp pieces get gems");
    for (const auto& g : Rows<EquipAttrConfig>()) {
        CheckAttrs(f, At(g) + " attrLst", g.attrLst);
        CheckCosts(f, At(g) + " costLst", g.costLst);
    }
    for (const auto& r : Rows<RecipeConfig>()) {
        f.Refs<ItemConfig>(At(r) + " ItemIds", r.ItemIds);
        f.Refs<ItemConfig>(At(r) + " CraftItemIds", r.CraftItemIds);
        // Two pairs share one fault: ingredients with their counts, and products with theirs. An
        // ingredient list of 3 with 2 counts fails even when the products match.
        f.Expect(r.ItemNums.size() == r.ItemIds.size() && r.CraftItemNums.size() == r.CraftItemIds.size(), At(r),
                 "counts and item lists differ in length");
    }
    for (const auto& r : Rows<ResourceConfig>()) {
        f.Refs<ItemConfig>(At(r) + " ItemReward", r.ItemReward);
        f.Expect(r.ItemRate.size() == r.ItemReward.size(), At(r) + " ItemRate", "must be as long as ItemReward");
    }
    VARNOK_EXPECT_NO_FAULTS(f);
}

// ---- Reward drops and item pools ----

void CheckDrop(Faults& f, const CommonRewardConfig& r) {
    // A drop has four drawn categories (items, members, equipment, strategies) beside its fixed
    // items. With isAll set they are handled independently; without it one category is drawn by
    // weight. That is why the tests of weights apply only to rows without isAll.
    const std::string at = At(r);
    CheckCosts(f, at + " fixedItemReward", r.fixedItemReward);
    f.Refs<RewardPoolConfig>(at + " itemRewardLst", r.itemRewardLst);
    float memberWeight = 0;
    for (std::size_t i = 0; i < r.memberRewardLst.size(); ++i) {
        const auto& m = r.memberRewardLst[i];
        const std::string w = at + " " + Item("memberRewardLst", i);
        f.Refs<ProfessionConfig>(w + ".limitIdLst", m.limitIdLst);
        // Asks ProfessionConfigManager which professions fit the entry, so an entry whose limits
        // exclude each other is found although each id in it exists.
        f.Expect(MemberAlwaysYields(m), w, "allows no profession");
        memberWeight += m.rate;
    }
    // A weight matters only where there is a choice. A single entry with rate 0 passes, two
    // entries with 0 and 0 fail, and 0 with 0.5 passes.
    if (!r.isAll && r.memberRewardLst.size() > 1)
        f.Expect(memberWeight > 0, at + " memberRewardLst", "the member weights (rate) add up to 0");
    for (std::size_t i = 0; i < r.equipmentPoolLst.size(); ++i) {
        const std::string w = at + " " + Item("equipmentPoolLst", i);
        f.Refs<EquipConfig>(w + ".equipmentIdLst", r.equipmentPoolLst[i].equipmentIdLst);
        // The candidates are the listed ids plus all equipment of the same modifyType with
        // startRare <= Rank < endRare. The upper end is excluded: startRare 1 and endRare 1 match
        // nothing, and the pool then depends on its listed ids. Ids without a row still count as
        // candidates; Refs above reports them.
        f.Expect(!EquipmentCandidates(r.equipmentPoolLst[i]).empty(), w, "has no equipment to draw");
    }
    for (std::size_t i = 0; i < r.strategyPoolLst.size(); ++i) {
        const auto& s = r.strategyPoolLst[i];
        const std::string w = at + " " + Item("strategyPoolLst", i);
        // Starts from the cards found by rank alone, since the limit entries have a chance of
        // their own. One limit entry with rate 1 or more is enough to make the draw certain. With
        // an empty rank range, entries of 0.5 and 0.9 fail because both can miss, while 0.5 and 1
        // pass.
        bool sure = !StrategyCandidates(s).empty();
        for (std::size_t j = 0; j < s.limitIdLst.size(); ++j) {
            f.Expect(IsStrategyCard(s.limitIdLst[j].id), w + "." + Item("limitIdLst", j) + ".id",
                     "CardConfig " + N(s.limitIdLst[j].id) + " is no strategy card");
            sure = sure || s.limitIdLst[j].rate >= 1;
        }
        f.Expect(sure, w, "may have no strategy card to draw");
    }
    if (!r.isAll) {
        // Only categories that hold entries add their weight, because the weight of an empty
        // category cannot lead to a reward. The second half of the condition lets through a row
        // without any category, for example one with fixed items only, whose sum is 0 for want of
        // anything to draw.
        float weight = 0;
        if (!r.itemRewardLst.empty()) weight += r.GetItemTypeRate();
        if (!r.equipmentPoolLst.empty()) weight += r.GetEquipmentTypeRate();
        if (!r.strategyPoolLst.empty()) weight += r.GetStrategyTypeRate();
        if (!r.memberRewardLst.empty()) weight += r.GetMemberTypeRate();
        f.Expect(weight > 0 || r.itemRewardLst.size() + r.equipmentPoolLst.size() + r.strategyPoolLst.size() +
                                       r.memberRewardLst.size() == 0,
                 at, "the weights of its categories add up to 0");
    }
}

// Tests the drops in three layers: CheckDrop for each row by itself, stronger promises for drops
// whose caller relies on a certain result, and limits on what the home base can be granted. The
// item pools that the drops draw from follow at the end.
TEST(DataReferencesTest, RewardTables) {
    Faults f;
    f.Fixed<CommonRewardConfig>({
        {"growth modifies of breaks 0 to 2", {50, 205, 206}},
        {"pool-1 talent", {209}},
        {"wish goods", {70, 71}},
        {"GM trades", {67, 72, 73}},
        {"draws", {74, 75, 100, 76}},
        {"weekday draws", {77, 78, 79, 80}},
        {"adverts", {44, 45, 37}},
        {"travellers", {104, 105, 106, 121}},
        {"tavern", {119, 120}},
        {"lend-hero rewards", {131, 130, 122, 123}},
    });
    // The last list follows from its formula: 73 + 1 is 74 and 73 + 9 is 82, so it covers levels 1
    // to 9. A further level needs pool 83 and an entry here.
    f.Fixed<RewardPoolConfig>({
        {"gem shop", {35}},
        {"draw costs", {41, 42}},
        {"recruit costs by rank", {13, 14, 15}},
        {"hospital", {17}},
        {"reroll", {23}},
        {"food recruits", {53}},
        {"EquipTemp level-ups", {45, 46, 47, 48}},
        {"level-ups (73 + level)", {74, 75, 76, 77, 78, 79, 80, 81, 82}},
    });

    for (const auto& r : Rows<CommonRewardConfig>()) CheckDrop(f, r);
    // CheckDrop only asks that each equipment pool has something to draw. Here the drop as a whole
    // has to give a piece: with isAll set, a pool with rate 1 or more is needed; without it,
    // equipment has to be the only category and each pool filled.
    for (int32_t id : {50, 205, 206, 209})
        if (const auto* r = Find<CommonRewardConfig>(id))
            f.Expect(AlwaysYieldsEquipment(*r), At(*r), "must always yield equipment (every generated unit takes its first piece)");
    for (int32_t first : {74, 75}) {
        // Tests the merged drop and not its parts: one of the three may come out empty as long as
        // the combination does not. Merged leaves out ids without a row, and the fixed list above
        // reports those.
        f.Expect(AlwaysYields(Merged({first, 100, 76})), "CommonRewardConfig " + N(first) + ", 100 and 76",
                 "a draw of them can come out empty");
    }
    for (int32_t id : {77, 78, 79, 80})
        if (const auto* r = Find<CommonRewardConfig>(id))
            f.Expect(!r->memberRewardLst.empty() && !r->memberRewardLst[0].limitIdLst.empty(), At(*r) + " memberRewardLst[0].limitIdLst",
                     "must list the featured professions of the day");
    for (int32_t id : {104, 105, 121, 119, 120})
        if (const auto* r = Find<CommonRewardConfig>(id))
            f.Expect(AlwaysYieldsMember(*r), At(*r), "must always yield a member (travellers and the tavern take its first)");

    // Drops granted to the home base: draws, the daily advert, the reward traveller, lent heroes
    // and boxes. The home base keeps only temporary and toolsman equipment and no strategy cards.
    std::set<int32_t> homeDrops = {74, 75, 100, 76, 77, 78, 79, 80, 44, 106, 130, 131, 122, 123};
    // Adds each drop that an item opens into. The set keeps a drop that several items share from
    // being tested and reported more than once.
    for (const auto& i : Rows<ItemConfig>())
        if (i.commonRewardId != 0) homeDrops.insert(i.commonRewardId);
    for (int32_t id : homeDrops) {
        const auto* r = Find<CommonRewardConfig>(id);
        // Nothing is lost by skipping: the ids written out above are in the fixed list of this
        // test, and those taken from items are tested in ItemTables.
        if (!r) continue;
        for (std::size_t i = 0; i < r->equipmentPoolLst.size(); ++i) {
            // The kind is tested twice, on the pool and on each listed row. Listed ids join the
            // candidates without a look at their modifyType, so an EquipTemp pool could otherwise
            // hand out a Bless piece through equipmentIdLst.
            const auto kind = r->equipmentPoolLst[i].modifyType;
            f.Expect(kind == Base::EModifyType::EquipTemp || kind == Base::EModifyType::ToolsmanModify,
                     At(*r) + " " + Item("equipmentPoolLst", i) + ".modifyType",
                     "a home-base reward keeps only EquipTemp (2) and ToolsmanModify (7) equipment");
            for (int32_t e : r->equipmentPoolLst[i].equipmentIdLst)
                if (const auto* row = Find<EquipConfig>(e))
                    f.Expect(row->modifyType == Base::EModifyType::EquipTemp || row->modifyType == Base::EModifyType::ToolsmanModify,
                             At(*r) + " " + Item("equipmentPoolLst", i) + ".equipmentIdLst",
                             "EquipConfig " + N(e) + " is dropped by a home-base reward (only EquipTemp and ToolsmanModify are kept)");
        }
        f.Expect(r->strategyPoolLst.empty(), At(*r) + " strategyPoolLst", "a home-base reward grants no strategy cards");
    }

    for (const auto& p : Rows<RewardPoolConfig>()) {
        const std::string at = At(p);
        f.Expect(!p.items.empty(), at + " items", "is empty");
        float weight = 0;
        for (std::size_t i = 0; i < p.items.size(); ++i) {
            const auto& d = p.items[i].itemKvp;
            const std::string w = at + " " + Item("items", i) + ".itemKvp";
            f.Ref<ItemConfig>(w + ".itemId", d.itemId);
            f.Expect(d.count > 0, w + ".count", "must be above 0");
            // With a count of 3, a countTop of 0 or 5 passes; 3 is a fault, because an upper end
            // that is set has to lie above count.
            f.Expect(d.countTop == 0 || d.countTop > d.count, w + ".countTop", "must be 0 or above count");
            weight += p.items[i].rate;
        }
        // The sum matters when one of several items is drawn. In other pools rate is the chance of
        // each item by itself, and a pool that may give nothing is accepted here.
        if (p.onlyOneItem && p.items.size() > 1) f.Expect(weight > 0, at + " items", "the weights (rate) add up to 0");
    }
    // Stricter than the sum above: each gem entry needs a positive rate of its own, so rates 0 and
    // 1 pass the general rule and fail this one.
    if (const auto* gems = Find<RewardPoolConfig>(35))
        for (std::size_t i = 0; i < gems->items.size(); ++i)
            f.Expect(gems->items[i].rate > 0, At(*gems) + " " + Item("items", i) + ".rate", "must be above 0 (gem shop draw)");
    VARNOK_EXPECT_NO_FAULTS(f);
}

// ---- Home base ----


TEST(DataReferencesTest, HomeTables) {
    // Joins buildings, rooms and guild tasks. The buildings are read before the rooms on purpose:
    // they gather the technologies a new game starts with, and the starting capacities cannot be
    // summed without them.
    Faults f;
    f.Fixed<HQBuildingConfig>({{"EmptyLand, HQ, Shop, Hospital, Arena, Tavern, Science, Guild, smithy, Farm",
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                               {"ChessBattle", {14}}});
    f.Fixed<RoomConfig>({{"barracks, leadership", {13, 14}},
                         {"gem and normal hospital beds", {16, 17}},
                         {"upload count", {37}},
                         {"opened by the guild screen", {6, 26}}});
    f.Fixed<ShipUnitConfig>({{"ship units", {1, 2}}});
    f.Fixed<LeaderConfig>({{"leader", {1}}});

    // The counterpart of the fixed list above, with the same ids. That list demands a row for each
    // id, and this set rejects a row with any other id, so a new building has to be entered in
    // both.
    const std::set<int32_t> buildingTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14};
    std::map<int32_t, int32_t> baseSlots;
    std::set<int32_t> builtAtStart;
    for (const auto& h : Rows<HQBuildingConfig>()) {
        const std::string at = At(h);
        f.Expect(buildingTypes.count(h.ID), at, "the id is no EHQBuildingType");
        f.Expect(!h.modelPath.empty(), at + " modelPath", "is empty (the home base shows every slot by its model)");
        // Row 0 may go without a main technology. For the others a 0 is caught here and an unknown
        // id by the RefOr below.
        if (h.ID != 0) f.Expect(h.MainTechnologyId != 0, at + " MainTechnologyId", "is 0 (its screen upgrades the main technology)");
        f.RefOr<RoomConfig>(at + " MainTechnologyId", h.MainTechnologyId);
        f.Refs<RoomConfig>(at + " TechnologyLst", h.TechnologyLst);
        f.RefOr<ItemConfig>(at + " production.ItemId", h.production.ItemId);
        if (h.production.ItemId != 0) f.Expect(h.production.CostTime > 0, at + " production.CostTime", "must be above 0");
        if (h.isBaseBuilding) {
            // emplace leaves an existing entry alone, so the first building keeps the slot and
            // "it" points to it. If buildings 3 and 5 both have InitPos 2, the fault stands at 5
            // and names 3; a third one in that slot would name 3 as well.
            auto [it, fresh] = baseSlots.emplace(h.InitPos, h.ID);
            f.Expect(fresh, at + " InitPos", "slot " + N(h.InitPos) + " already holds HQBuildingConfig " + N(it->second));
        }
        // Remembers rooms, not buildings: the ids are compared with RoomConfig rows when the
        // starting capacities are summed. The test against 0 keeps "no technology" out of the set.
        if (h.isInitFlag && h.MainTechnologyId != 0) builtAtStart.insert(h.MainTechnologyId);
        for (std::size_t i = 0; i < h.buildingFunctions.size(); ++i) {
            const auto& b = h.buildingFunctions[i];
            const std::string w = at + " " + Item("buildingFunctions", i);
            // Both names may be left empty. A screen is looked up by its text, so a misspelt name
            // shows up here; the function names are a closed list, and a new one has to be added
            // to this condition.
            f.Expect(b.panelName.empty() || Client::PanelTypeFromName(b.panelName), w + ".panelName", "\"" + b.panelName + "\" is no screen");
            f.Expect(b.functionName.empty() || b.functionName == "ChessRoleLst" || b.functionName == "ToolsmanEquip",
                     w + ".functionName", "\"" + b.functionName + "\" is no building function");
        }
    }

    std::map<Base::ETechnologyAttr, float> start;
    for (const auto& r : Rows<RoomConfig>()) {
        const std::string at = At(r);
        f.Expect(r.levelLst.size() >= 2, at + " levelLst", "needs row 0 (not built) and at least one level");
        // An AdSkill room has to name its skill, whereas any other room may leave the field at 0.
        // A value that is set has to exist in both cases.
        if (r.type == Base::ETechnologyType::AdSkill)
            f.Ref<AdventureSkillConfig>(at + " adSkillId", r.adSkillId);
        else
            f.RefOr<AdventureSkillConfig>(at + " adSkillId", r.adSkillId);
        // Starts at row 0, so the row for "not built" meets the same rules as the levels,
        // including a city value for each city attribute.
        for (std::size_t i = 0; i < r.levelLst.size(); ++i) {
            const auto& level = r.levelLst[i];
            const std::string w = at + " " + Item("levelLst", i);
            f.Refs<ProfessionConfig>(w + ".unlockUnitLst", level.unlockUnitLst);
            f.RefOr<ProfessionConfig>(w + ".heroUnlock", level.heroUnlock);
            CheckCosts(f, w + ".levelUpData.items", level.levelUpData.items);
            if (r.type == Base::ETechnologyType::CityAttr)
                f.Expect(level.cityValueChangeLst.size() == r.cityAttrLst.size(), w + ".cityValueChangeLst",
                         "has " + N(level.cityValueChangeLst.size()) + " values for " + N(r.cityAttrLst.size()) + " city attributes");
        }
        // A new game has every room at row 0, and the main technologies of the buildings it starts with at row 1.
        if (r.type == Base::ETechnologyType::Attr && !r.levelLst.empty()) {
            // valueChange is added up, not replaced. A Barracks room with 2 in row 0 and 3 in row
            // 1 adds 5 if its building stands at the start, and 2 if not. The size tests keep rows
            // that are too short, already reported above, from being read past their end.
            start[r.technologyAttr] += r.levelLst[0].valueChange;
            if (builtAtStart.count(r.ID) && r.levelLst.size() > 1) start[r.technologyAttr] += r.levelLst[1].valueChange;
        }
    }
    using T = Base::ETechnologyAttr;
    // The least a new game needs of each capacity. The name is kept as text beside the enumerator
    // for the message.
    const std::vector<std::pair<T, std::pair<const char*, float>>> capacities = {
        {T::Barracks, {"Barracks", 4}},          {T::Leadership, {"Leadership", 2}},
        {T::Tavern, {"Tavern", 1}},              {T::Population, {"Population", 1}},
        {T::StrategyBag, {"StrategyBag", 1}},    {T::GuildTaskCount, {"GuildTaskCount", 1}},
        {T::ExtraDrawCardResult, {"ExtraDrawCardResult", 1}}, {T::HospitalCount, {"HospitalCount", 1}},
        {T::UploadRoleCount, {"UploadRoleCount", 1}},         {T::TechUpgradeQueue, {"TechUpgradeQueue", 1}},
    };
    // An attribute that no room provides reads as 0 and fails. The sum is cut to a whole number
    // before it is compared, so 3.9 Barracks count as 3 and miss the 4 that are needed.
    for (const auto& [attr, need] : capacities)
        f.Expect(static_cast<int32_t>(start[attr]) >= need.second, "RoomConfig",
                 std::string("a new game starts with ") + N(static_cast<int32_t>(start[attr])) + " " + need.first +
                     ", needs at least " + N(static_cast<int32_t>(need.second)));

    bool openTask = false;
    for (const auto& g : Rows<GuildTaskConfig>()) {
        const std::string at = At(g);
        using E = Base::EGuildTaskExpireType;
        for (std::size_t i = 0; i < g.TaskRules.size(); ++i)
            f.Ref<AdventureSkillConfig>(at + " " + Item("TaskRules", i) + ".skillId", g.TaskRules[i].skillId);
        // ExpireType decides which fields are required. The field that the ending of the task
        // depends on goes through Ref; for the other types the same field may be 0 but may not
        // name a missing row. A BattleWin task thus needs a battle building and may leave
        // extraAreaId at 0.
        if (g.ExpireType == E::BattleWin)
            f.Ref<BuildingConfig>(at + " battleBuildingId", g.battleBuildingId);
        else
            f.RefOr<BuildingConfig>(at + " battleBuildingId", g.battleBuildingId);
        if (g.ExpireType == E::AreaWin)
            f.Ref<AreaConfig>(at + " extraAreaId", g.extraAreaId);
        else
            f.RefOr<AreaConfig>(at + " extraAreaId", g.extraAreaId);
        if (g.ExpireType == E::AreaWin || g.ExpireType == E::BattleWin)
            f.Expect(g.battleWinTime >= 1, at + " battleWinTime", "must be 1 or more");
        if (g.ExpireType == E::ServerTime) f.Expect(g.costTime > 0, at + " costTime", "must be above 0");
        if (g.ExpireType == E::SubmitItem) f.Expect(!g.CostItemLst.empty(), at + " CostItemLst", "names nothing to submit");
        f.RefOr<WarzoneConfig>(at + " needWarzoneId", g.needWarzoneId);
        CheckCosts(f, at + " CostItemLst", g.CostItemLst);
        // Has no value for "none": each guild task needs an item pool as its reward, while the
        // extra item below is optional.
        f.Ref<RewardPoolConfig>(at + " itemReward", g.itemReward);
        f.RefOr<ItemConfig>(at + " searchPhaseExtraItem", g.searchPhaseExtraItem);
        f.Expect(g.MinPeople >= 1, at + " MinPeople", "must be 1 or more");
        // Stays true once a suitable task is found. A task that is special or tied to a warzone
        // does not count, so a table made up of those alone fails after the loop.
        openTask = openTask || (!g.isSpecialTask && g.needWarzoneId == 0);
    }
    f.Expect(openTask, "GuildTaskConfig", "no task that is not special and needs no warzone");
    for (const auto& t : Rows<TaskDetailConfig>())
        f.Expect(t.RewardPoolRates.size() == t.RewardPoolIds.size(), At(t) + " RewardPoolRates",
                 "must be as long as RewardPoolIds");
    // The only assertion of this test; the macro prints the collected faults one per line when
    // there are any.
    VARNOK_EXPECT_NO_FAULTS(f);
}

}  // namespace
