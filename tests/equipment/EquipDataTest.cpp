/*
 * Checks equipment from the roll of one attribute up to whole pieces that level, take gems, answer
 * queries and are saved. Configured entries become EquipAttrData at a given level; an EquipData
 * gathers such attributes with its rank, slots and gems. Most rolls draw on one shared random
 * stream, which the tests reseed and watch through PeekShared to prove when a draw happens and
 * when it does not. That matters most for saved pieces, which must keep their rolled values
 * instead of drawing again. The fixture's tables supply the equipment, gem and profession rows
 * behind the ids used here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "units/Adventurer.h"
#include "config/WeaponCardPoolConfig.h"
#include "equipment/EquipmentFixtures.h"
#include "platform/base/Json.h"
#include "units/EquipData.h"

using namespace Varnok;
using namespace Varnok::Base;
using Config::EquipLevelAttrKvp;
using Testing::PeekShared;
using Utils::RandomTool;

namespace {

// The defaults describe an entry without growth of its top and without a limit, so a test spells
// out just what it is about.
EquipLevelAttrKvp Entry(EEquipAttrType type, int32_t sub, int32_t value, int32_t top, int32_t perLevel,
                        float topPerLevel = 0, EEquipAttrLimitAreaType limit = EEquipAttrLimitAreaType::None,
                        int32_t limitParam = 0) {
    EquipLevelAttrKvp k;
    k.AttrType = type;
    k.SubType = sub;
    k.Value = value;
    k.Top = top;
    k.ValueAddPerLevel = perLevel;
    k.TopAddPerLevel = topPerLevel;
    k.Limit = limit;
    k.LimitParam = limitParam;
    return k;
}

// This attribute has its value given outright instead of being rolled from an entry at a level.
// The query tests need such exact values.
EquipAttrData Attr(EEquipAttrType type, int32_t sub, int32_t value,
                   EEquipAttrLimitAreaType limit = EEquipAttrLimitAreaType::None, int32_t param = 0) {
    return EquipAttrData(type, sub, value, 0, limit, param);
}

constexpr auto Ability = EEquipAttrType::Ability;
// Sub types are plain integers whose meaning depends on the attribute type, so the abilities are
// converted once here.
constexpr int32_t Strength = static_cast<int32_t>(AbilityType::Strength);
constexpr int32_t Armor = static_cast<int32_t>(AbilityType::Armor);

TEST(EquipAttrRollTest, RangesGrowWithTheLevelAndDrawOnlyWhenTheyAreOpen) {
    RandomTool::Reseed(11);
    // Value 10, Top 15, +2 a level, at level 3: 14 up to 19 excluded.
    std::set<int32_t> seen;
    // Three hundred draws over five possible values make it practically certain that each one
    // turns up, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 300; ++i) {
        // Level 3 is two steps above level 1: the value becomes 10 + 2 x 2 = 14. The top has no
        // growth of its own and moves with the value, to 15 + 2 x 2 = 19.
        EquipAttrData a(Entry(Ability, Strength, 10, 15, 2), 3);
        EXPECT_EQ(a.levelGrowValue, 2);
        seen.insert(a.value);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{14, 15, 16, 17, 18}));

    struct Case {
        const char* what;
        EquipLevelAttrKvp entry;
        int32_t level;
        // Both ends are inclusive here, so the high value is one less than the top wherever the
        // range is open.
        int32_t low, high;  // value in [low, high]
        bool draws;
    };
    // In the second row the value is 10 + 3 = 13 and the top 12 + 4 = 16, since 1.5 x 3 = 4.5
    // loses its fraction, so 15 is the highest roll. In the third, -0.7 x 2 = -1.4 becomes -1,
    // which gives a top of 9 and a highest roll of 8. Rounding down instead would give 7.
    const std::vector<Case> cases = {
        {"no top, no top growth: the value alone", Entry(Ability, Strength, 7, 0, 3), 4, 16, 16, false},
        {"float top growth truncated", Entry(Ability, Strength, 10, 12, 1, 1.5f), 4, 13, 15, true},
        {"negative top growth truncated toward zero", Entry(Ability, Strength, 5, 10, 0, -0.7f), 3, 5, 8, true},
        {"special attributes roll like abilities", Entry(EEquipAttrType::SpecialAttr, 1, 20, 20, 0), 5, 20, 20, false},
        {"adventure skills keep their value", Entry(EEquipAttrType::AdSkill, 10, 2, 9, 1), 5, 2, 2, false},
        {"cards carry no value", Entry(EEquipAttrType::ExtraCard, 103, 5, 9, 1), 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int32_t> values;
        for (int i = 0; i < 40; ++i) {
            // Peeking must not move the stream itself, or the rows that expect no draw would fail.
            // A changed number therefore means that the constructor drew.
            int32_t before = PeekShared();
            values.insert(EquipAttrData(c.entry, c.level).value);
            EXPECT_EQ(PeekShared() != before, c.draws);
        }
        // The set is sorted, so its first and last elements are the lowest and highest rolls.
        // Forty rolls are plenty for ranges of at most four values.
        EXPECT_EQ(*values.begin(), c.low);
        EXPECT_EQ(*values.rbegin(), c.high);
    }

    // The entry asks for growth of 1 a level, but an adventure skill drops it, so levelling leaves
    // its value at 2.
    EquipAttrData adSkill(Entry(EEquipAttrType::AdSkill, 10, 2, 0, 1), 1);
    EXPECT_EQ(adSkill.levelGrowValue, 0);
    adSkill.LevelUp();
    EXPECT_EQ(adSkill.value, 2);
}

TEST(EquipAttrRollTest, LimitParameterIsKeptOnlyForArmourAndProfessionLimits) {
    // The same parameter goes in with each limit, so a zero coming out shows that the constructor
    // discarded it.
    auto limited = [](EEquipAttrLimitAreaType limit) {
        return EquipAttrData(Entry(Ability, Strength, 1, 0, 0, 0, limit, 2015), 1).limitParam;
    };
    EXPECT_EQ(limited(EEquipAttrLimitAreaType::ArmorType), 2015);
    EXPECT_EQ(limited(EEquipAttrLimitAreaType::Profession), 2015);
    EXPECT_EQ(limited(EEquipAttrLimitAreaType::Hero), 0);
    EXPECT_EQ(limited(EEquipAttrLimitAreaType::None), 0);
}

TEST(EquipAttrRollTest, RangeWithItsTopBelowItsBottomIsLoggedAndRefused) {
    Testing::LogCapture log;
    EXPECT_THROW(EquipAttrData(Entry(Ability, Strength, 10, 5, 0), 1), std::invalid_argument);
    EXPECT_TRUE(log.Contains("装备属性范围错误"));
    // The top grows slower than the bottom: fine at level 1, broken from level 2 on.
    EXPECT_NO_THROW(EquipAttrData(Entry(Ability, Strength, 10, 12, 3, 1.0f), 1));
    // At level 3 the value has grown to 10 + 3 x 2 = 16 but the top just to 12 + 2 = 14, so the
    // range is upside down.
    EXPECT_THROW(EquipAttrData(Entry(Ability, Strength, 10, 12, 3, 1.0f), 3), std::invalid_argument);
}

class EquipDataTest : public ::testing::Test {
protected:
    // The fixed seed makes the rolled ranks, values and cards of each test repeatable.
    void SetUp() override { RandomTool::Reseed(5); }

    Testing::TempDataDir data;
    Testing::EquipTables equips{{"EquipConfig", Testing::kEquipDoc}, {"EquipAttrConfig", Testing::kGemDoc}};
    Testing::ProfessionTables professions{{"ProfessionConfig", Testing::kProfessionDoc}};
};

TEST_F(EquipDataTest, OrdinaryPieceRollsItsRowInOrderAndKeepsRankZero) {
    EquipData piece(1, 3, -1);
    EXPECT_FALSE(piece.isLegacy);
    EXPECT_EQ(piece.guid.size(), 32u);
    EXPECT_EQ(piece.level, 3);
    // The stored rank stays 0 for an ordinary piece, and GetEquipRank then falls back to the rank
    // in its row. Code that reads the field directly would see 0, not 1.
    EXPECT_EQ(piece.equipRank, 0);
    EXPECT_EQ(piece.GetEquipRank(), 1);  // the row's rank
    EXPECT_EQ(piece.GetMultiRate(), 2);
    EXPECT_EQ(piece.craftCount, 0);
    EXPECT_TRUE(piece.extraGemLst.empty());

    // Base attributes first, then every entry of the rare pool.
    ASSERT_EQ(piece.baseAttrs.size(), 3u);
    EXPECT_EQ(piece.baseAttrs[0].subType, Strength);
    EXPECT_GE(piece.baseAttrs[0].value, 14);
    EXPECT_LE(piece.baseAttrs[0].value, 18);
    EXPECT_EQ(piece.baseAttrs[1].value, 5);  // 3 + 1 x 2
    EXPECT_EQ(piece.baseAttrs[2].type, EEquipAttrType::AdSkill);
    EXPECT_EQ(piece.baseAttrs[2].value, 2);

    // The complete list puts the base attributes first, so the configured one rolled from the pool
    // sits at index 3.
    std::vector<EquipAttrData> all = piece.AllAttrLst();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].subType, static_cast<int32_t>(AbilityType::Physique));
    EXPECT_EQ(piece.AllAttrLst(), all);  // rolled once, read the same every time

    EXPECT_THROW(EquipData(99, 1, -1), std::invalid_argument);
    EXPECT_THROW(EquipData(4, 1, -1), std::invalid_argument);
}

TEST_F(EquipDataTest, TemporaryPiecesRollTheirRankFromTheRequestedTable) {
    // A negative rank names a table to roll from and is not stored itself. An unusual request such
    // as -7 gives the same ranks as -1.
    const std::map<int32_t, std::set<int32_t>> expected = {{-1, {1, 2}}, {-2, {1, 2, 3}}, {-3, {2, 3}}, {-7, {1, 2}}};
    for (const auto& [requested, ranks] : expected) {
        SCOPED_TRACE(requested);
        std::map<int32_t, int> seen;
        // Four hundred pieces are enough for each rank of a table to turn up and for the weights
        // of -3 to show, at about 240 against 160.
        for (int i = 0; i < 400; ++i) seen[EquipData(2, 1, requested).equipRank]++;
        std::set<int32_t> got;
        for (const auto& [rank, n] : seen) got.insert(rank);
        EXPECT_EQ(got, ranks);
        if (requested == -3) {
            EXPECT_GT(seen[3], seen[2]);  // 0.6 against 0.4
        }
    }
}

TEST_F(EquipDataTest, RankSetsCraftCountAndStartingGemOfTemporaryPieces) {
    struct Case {
        int32_t rank, craftCount, gems;
    };
    // A rank of zero or more is taken as it stands. The craft count does not simply rise with it:
    // it reaches 2 at rank 3 and is back to 0 at ranks 4 and 6. The starting gem appears from rank
    // 2 on.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 2, 1}, {4, 0, 1}, {6, 0, 1}}) {
        SCOPED_TRACE(c.rank);
        EquipData piece(2, 2, c.rank);
        EXPECT_EQ(piece.equipRank, c.rank);
        EXPECT_EQ(piece.GetEquipRank(), c.rank);
        EXPECT_EQ(piece.craftCount, c.craftCount);
        ASSERT_EQ(piece.extraGemLst.size(), static_cast<std::size_t>(c.gems));
        for (const EquipGem& gem : piece.extraGemLst) {
            EXPECT_TRUE(gem.gemId == 1 || gem.gemId == 2);
            ASSERT_EQ(gem.attrLst.size(), 1u);
            // The piece itself is level 2, so the range of 1 to 3 shows that its level has no
            // influence on the starting gem.
            if (gem.gemId == 1) {
                EXPECT_GE(gem.attrLst[0].value, 1);  // rolled at level 1
                EXPECT_LE(gem.attrLst[0].value, 3);
            }
        }
    }

    // A blessing asked to roll keeps rank 0, no slot and no gem; it answers its row's rank.
    EquipData bless(3, 1, -1);
    EXPECT_EQ(bless.equipRank, 0);
    EXPECT_EQ(bless.craftCount, 0);
    EXPECT_TRUE(bless.extraGemLst.empty());
    EXPECT_EQ(bless.GetEquipRank(), 2);
    EXPECT_EQ(bless.GetMultiRate(), 3);
    // Other rows take no gem whatever the rank asked.
    EXPECT_TRUE(EquipData(1, 1, 3).extraGemLst.empty());
}

TEST_F(EquipDataTest, NameShowsTheRankColour) {
    // This piece stores rank 0, so the blue comes from its row's rank of 2. Green for the next
    // piece likewise belongs to the row's rank of 1.
    EXPECT_EQ(EquipData(3, 1, -1).GetNameStr(), "<color=#0000FF>祝福</color>");
    EXPECT_EQ(EquipData(1, 1, -1).GetNameStr(), "<color=#00FF00>铁剑</color>");
    EXPECT_EQ(EquipData(2, 1, 4).GetNameStr(), "<color=#FFB100>临时护甲</color>");
    // Rank 20 is far above the other ranks used here and still gets a colour, red.
    EXPECT_EQ(EquipData(2, 1, 20).GetNameStr(), "<color=#FF0000>临时护甲</color>");
}

TEST_F(EquipDataTest, LevellingFromOneToFiveGrowsOnlyTheBaseAbilities) {
    EquipData piece(1, 1, -1);
    // The gem goes in before the copies are taken, so the loop can prove that levelling leaves
    // gems alone.
    piece.SetupGem(0, *Config::EquipConfigManager::GetAttrConfig(1));
    const std::vector<EquipAttrData> startBase = piece.baseAttrs;
    const EquipAttrData configured = piece.AllAttrLst().back();
    const std::vector<EquipGem> gems = piece.extraGemLst;

    for (int32_t level = 2; level <= 5; ++level) {
        piece.LevelUp();
        // The piece starts at level 1, so it has gained one level less than it shows. At level 4
        // that is 3, which adds 6 to the first attribute and 3 to the second.
        int32_t gained = level - 1;
        EXPECT_EQ(piece.level, level);
        EXPECT_EQ(piece.baseAttrs[0].value, startBase[0].value + 2 * gained);
        EXPECT_EQ(piece.baseAttrs[1].value, startBase[1].value + 1 * gained);
        EXPECT_EQ(piece.baseAttrs[2].value, startBase[2].value);  // adventure skill
        EXPECT_EQ(piece.AllAttrLst().back(), configured);
        EXPECT_EQ(piece.extraGemLst, gems);
    }
    const std::vector<EquipAttrData> atFive = piece.baseAttrs;
    // Five is the highest level: one more call changes neither the level nor the attributes.
    piece.LevelUp();
    EXPECT_EQ(piece.level, 5);
    EXPECT_EQ(piece.baseAttrs, atFive);
}

TEST_F(EquipDataTest, CraftCountSlotsAndGems) {
    EquipData piece(1, 4, -1);
    EXPECT_EQ(piece.GetCraftCount(), 0);
    // The stored rank of 0 stands for the row's rank of 1, so the first slot lifts it to 2. Rank
    // stops at 3, while the craft count goes on rising with each slot.
    piece.OpenSlot();
    EXPECT_EQ(piece.equipRank, 2);
    piece.OpenSlot();
    EXPECT_EQ(piece.equipRank, 3);
    piece.OpenSlot();
    EXPECT_EQ(piece.equipRank, 3);
    EXPECT_EQ(piece.craftCount, 3);
    EXPECT_EQ(piece.GetCraftCount(), 3);
    // Three opened slots and one for level 5 make 4.
    piece.LevelUp();  // level 5 opens one more
    EXPECT_EQ(piece.GetCraftCount(), 4);
    // The three opened slots no longer count for a legacy piece: level 5 alone gives 1, and level
    // 4 gives 0.
    piece.isLegacy = true;  // an old piece counts its level alone
    EXPECT_EQ(piece.GetCraftCount(), 1);
    piece.level = 4;
    EXPECT_EQ(piece.GetCraftCount(), 0);

    const Config::EquipAttrConfig& strengthGem = *Config::EquipConfigManager::GetAttrConfig(1);
    const Config::EquipAttrConfig& specialGem = *Config::EquipConfigManager::GetAttrConfig(2);
    // Index 0 on an empty list appends the first gem. The later call with index 0 finds a gem
    // there and replaces it, so the count stays at two.
    piece.SetupGem(0, strengthGem);
    piece.SetupGem(3, specialGem);  // past the last gem: appended
    ASSERT_EQ(piece.extraGemLst.size(), 2u);
    EXPECT_EQ(piece.extraGemLst[1].gemId, 2);
    piece.SetupGem(0, specialGem);  // replaces
    ASSERT_EQ(piece.extraGemLst.size(), 2u);
    EXPECT_EQ(piece.extraGemLst[0].gemId, 2);
}

TEST_F(EquipDataTest, QueriesCountOnlyWhatTheUnitMayUse) {
    const auto* knightRow = Config::ProfessionConfigManager::Instance().GetConfig(2015);
    const auto* swordsmanRow = Config::ProfessionConfigManager::Instance().GetConfig(2000);
    using L = EEquipAttrLimitAreaType;

    EquipData piece;
    // The id is needed, because a piece without one answers no query, as the end of this test
    // shows. Row 5 adds no base attributes of its own.
    piece.equipId = 5;
    // Each strength entry has its own decimal place, so a total tells which entries counted. An
    // enemy swordsman's 10101, for example, is the unlimited 1, the profession's 100 and the gem's
    // 10000.
    piece.baseAttrs = {
        Attr(Ability, Strength, 1),
        Attr(Ability, Strength, 10, L::ArmorType, 2),     // heavy armour
        Attr(Ability, Strength, 100, L::Profession, 2000),
        Attr(Ability, Strength, 1000, L::Hero),
        Attr(Ability, Armor, 7),
        Attr(EEquipAttrType::ChargeCard, 118, 0),
        Attr(EEquipAttrType::ChargeCard, 119, 0),
        Attr(EEquipAttrType::DeathCard, 720, 0, L::Hero),
        Attr(EEquipAttrType::ExtraCard, 103, 0),
        Attr(EEquipAttrType::AttackEffect, 31, 0),
        Attr(EEquipAttrType::PassiveEffect, 500, 0),
        Attr(EEquipAttrType::SpecialAttr, 1, 15),
        Attr(EEquipAttrType::SpecialAttr, 1, 99),  // a repeated key keeps the first value
    };
    // Gem attributes pass the same limits as base attributes: the second strength entry counts for
    // heroes alone, the first for each unit tried here.
    EquipGem gem;
    gem.attrLst = {Attr(Ability, Strength, 10000), Attr(EEquipAttrType::PassiveEffect, 501, 0),
                   Attr(EEquipAttrType::SpecialAttr, 2, 5), Attr(Ability, Strength, 20000, L::Hero)};
    piece.extraGemLst = {gem};

    struct Case {
        const char* who;
        const Config::ProfessionConfig* row;
        bool playerTeam, hired;
        int32_t strength;
        int32_t deathCard;
    };
    // The rows separate the limits. The armour limit fails for an enemy knight, although his
    // armour fits. The profession limit holds for enemies as well. The hero limit needs a unit of
    // the player's team that is not hired, so the last row fails it although it is not hired.
    const std::vector<Case> cases = {
        {"hero knight", knightRow, true, false, 1 + 10 + 1000 + 10000 + 20000, 720},
        {"hired knight", knightRow, true, true, 1 + 10 + 10000, 0},
        {"enemy knight", knightRow, false, true, 1 + 10000, 0},
        {"hero swordsman", swordsmanRow, true, false, 1 + 100 + 1000 + 10000 + 20000, 720},
        {"enemy swordsman", swordsmanRow, false, false, 1 + 100 + 10000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Adventurer unit(c.row);
        unit.isPlayerTeam = c.playerTeam;
        unit.IsHire = c.hired;
        EXPECT_EQ(piece.GetTotalAbility(AbilityType::Strength, unit), c.strength);
        EXPECT_EQ(piece.GetTotalAbility(AbilityType::Armor, unit), 7);
        EXPECT_EQ(piece.GetDeathSkill(unit), c.deathCard);
        // Both charge cards are open to each unit, and the later entry replaces the earlier one.
        // Special attributes work the other way round: the 15 stays and the 99 is ignored.
        EXPECT_EQ(piece.GetEnterSkill(unit), 119);  // the last charge card
        EXPECT_EQ(piece.GetAttackSkill(unit), std::vector<int32_t>{103});
        EXPECT_EQ(piece.GetAttackEffect(unit), std::vector<int32_t>{31});
        // Passive effects are collected from the base attributes first and then from the gems, so
        // 500 stands before 501.
        EXPECT_EQ(piece.GetPassiveSkill(unit), (std::vector<int32_t>{500, 501}));
        // With no matching attribute on the piece the answer is 0, not an error.
        EXPECT_EQ(piece.GetCounterAttackSkill(unit), 0);
        EXPECT_EQ(piece.GetKillSkill(unit), 0);
        EXPECT_EQ(piece.GetSpecialAttributeDic(unit),
                  (std::map<ESpecialAttribute, int32_t>{{ESpecialAttribute::ExtraMoveDamageRate, 15},
                                                        {ESpecialAttribute::ExtraActionDamageRate, 5}}));
    }

    // A unit whose row is no profession never meets an armour limit.
    Config::ProfessionConfig stranger;
    // The armour type would satisfy the limit, but the id has no row in the profession table, and
    // that alone makes the check fail.
    stranger.ID = 4242;
    stranger.armorType = EActorArmorType::Heavy;
    Adventurer outsider(&stranger);
    outsider.isPlayerTeam = true;
    EXPECT_FALSE(Attr(Ability, Strength, 10, L::ArmorType, 2).CheckLimit(outsider));

    // The empty piece answers nothing.
    EquipData empty;
    // The attribute is present and has no limit. It is the missing equipment id that keeps both
    // queries empty.
    empty.baseAttrs = {Attr(EEquipAttrType::PassiveEffect, 500, 0)};
    Adventurer hero(knightRow);
    EXPECT_TRUE(empty.GetPassiveSkill(hero).empty());
    EXPECT_TRUE(empty.GetEquipSkillLst(hero, EEquipAttrType::PassiveEffect).empty());
    EXPECT_EQ(EquipData().GetEquipConfig(), nullptr);
}

TEST_F(EquipDataTest, CopyIsIndependentOfItsOriginal) {
    EquipData piece(1, 1, -1);
    piece.SetupGem(0, *Config::EquipConfigManager::GetAttrConfig(1));
    EquipData copy(piece);
    // A copy keeps the guid, so the guid alone does not tell a copy from its original.
    EXPECT_EQ(copy.guid, piece.guid);
    EXPECT_EQ(copy.AllAttrLst(), piece.AllAttrLst());
    // The copy is changed in its level, its slots and one gem value. Any storage shared between
    // the two would show up in the original below.
    copy.LevelUp();
    copy.OpenSlot();
    copy.extraGemLst[0].attrLst[0].value += 50;
    EXPECT_EQ(piece.level, 1);
    EXPECT_EQ(piece.craftCount, 0);
    EXPECT_NE(copy.extraGemLst[0].attrLst[0].value, piece.extraGemLst[0].attrLst[0].value);
    EXPECT_NE(copy.baseAttrs, piece.baseAttrs);
}

TEST_F(EquipDataTest, SavedPieceReadsBackWithoutRollingAgain) {
    EquipData piece(1, 2, -1);
    piece.SetupGem(0, *Config::EquipConfigManager::GetAttrConfig(1));
    piece.lifeType = EModifyLifeType::OneBattle;
    // The text is taken after the gem and the life type are set, so both have to survive, and
    // saving the loaded piece must give exactly this text again.
    const std::string text = Json::ToJson(piece);

    int32_t before = PeekShared();
    EquipData loaded = Json::FromJson<EquipData>(text);
    EXPECT_EQ(loaded.AllAttrLst(), piece.AllAttrLst());
    EXPECT_EQ(PeekShared(), before);  // reading and querying drew nothing
    EXPECT_EQ(loaded.guid, piece.guid);
    EXPECT_EQ(loaded.extraGemLst, piece.extraGemLst);
    EXPECT_EQ(loaded.lifeType, EModifyLifeType::OneBattle);
    EXPECT_FALSE(loaded.isLegacy);
    EXPECT_EQ(Json::ToJson(loaded), text);
}

TEST_F(EquipDataTest, PieceSavedWithoutConfiguredAttributesRollsThemOnce) {
    EquipData piece(1, 2, -1);
    Json::Node old = Json::ParseText(Json::ToJson(piece));
    // Without this key the loaded piece has its base attributes but no configured ones, and has to
    // roll them when they are first asked for.
    old.erase("_configAttrs");

    EquipData loaded = Json::FromJson<EquipData>(old.dump());
    EXPECT_EQ(loaded.baseAttrs, piece.baseAttrs);
    // The number is taken after loading, so the change seen below belongs to AllAttrLst and not to
    // reading the text.
    int32_t before = PeekShared();
    std::vector<EquipAttrData> first = loaded.AllAttrLst();
    EXPECT_NE(PeekShared(), before);  // rolled now
    ASSERT_EQ(first.size(), 4u);
    EXPECT_GE(first[3].value, 5);

    // From here on nothing may draw: not a second query, nor saving the piece, loading it again
    // and querying that one.
    before = PeekShared();
    EXPECT_EQ(loaded.AllAttrLst(), first);
    EquipData again = Json::FromJson<EquipData>(Json::ToJson(loaded));
    EXPECT_EQ(again.AllAttrLst(), first);  // kept from then on
    EXPECT_EQ(PeekShared(), before);
}

TEST_F(EquipDataTest, ChargeAndExtraCardsAreAddedAsCardAttributes) {
    Testing::FixtureTables<Config::ConfigManager<Config::WeaponCardPoolConfig>> pools(
        {{"WeaponCardPoolConfig", R"({"data":[{"ID":1,"cardLst":[118]},{"ID":2,"cardLst":[121,122,123]}]})"}});
    // Row 5 starts without base attributes, so the list holds just what the two generators append,
    // in the order of the calls.
    EquipData piece(5, 1, -1);
    // Pool 0 has no row, and the piece stays as it was instead of failing.
    piece.GenerateDynamicCharge(0);
    EXPECT_TRUE(piece.baseAttrs.empty());
    // Pool 1 holds a single card, which makes the result certain whatever the random stream gives.
    piece.GenerateDynamicCharge(1);
    piece.GenerateExSkill(103);
    ASSERT_EQ(piece.baseAttrs.size(), 2u);
    EXPECT_EQ(piece.baseAttrs[0], Attr(EEquipAttrType::ChargeCard, 118, 0));
    EXPECT_EQ(piece.baseAttrs[1], Attr(EEquipAttrType::ExtraCard, 103, 0));

    std::set<int32_t> drawn;
    // Sixty fresh pieces make it practically certain that each of the three cards in pool 2 is
    // drawn at least once.
    for (int i = 0; i < 60; ++i) {
        EquipData other(5, 1, -1);
        other.GenerateDynamicCharge(2);
        drawn.insert(other.baseAttrs.at(0).subType);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{121, 122, 123}));
}

TEST_F(EquipDataTest, GenerateEquipMakesNewSharedPieces) {
    std::shared_ptr<EquipData> a = Utils::GenerateEquip(2, 3, -3);
    // The same request twice must give two pieces with guids of their own, unlike a copy. The rank
    // request of -3 rolls 2 or 3, hence the lower bound checked last.
    std::shared_ptr<EquipData> b = Utils::GenerateEquip(2, 3, -3);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->guid, b->guid);
    EXPECT_EQ(a->level, 3);
    EXPECT_GE(a->equipRank, 2);
}

}  // namespace
