// Passive skill, buff, equipment, weather, technology and small record texts: rows in, text out.

#include "texts/TextsFixture.h"

#include "battle/BattleInitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "client/texts/TextPlayerServices.h"
#include "config/BuildingConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/GameConsts.h"
#include "units/EquipData.h"

namespace Varnok::Testing {
namespace {

namespace GameHelper = Client::GameHelper;
using Base::EEquipAttrLimitAreaType;
using Base::EEquipAttrType;
using Base::EquipAttrData;

// Checks the texts of passives, buffs, gear, weather, rooms and battle records against exact
// strings, line endings included. The functions look rows up by ID in global tables, so a test
// keeps its TextTables or fixtures alive for its whole body. Texts that depend on the player go
// through a globally registered service; a test that registers one resets it to nullptr at its
// end, or later tests would see its hero, name and room levels. Where a missing row is expected, a
// log capture is opened before the call so that its message can be checked too.
const std::string kAttack = "<color=#FF4500>攻击</color>";

TEST(PassiveTexts, OneLinePerTriggerWithTheCardItPlays) {
    TextTables tables;
    // Skill 107 holds trigger, buff, trigger: only the triggers give lines, and the buff between
    // them is skipped. The first plays card 200, whose skill 100 has value 2, ratio 1 and critical
    // chance 0.05, which gives the 5% at the end of its line.
    EXPECT_EQ(GameHelper::GetPassiveSkillDesc(107, TextTables::Swordsman(), 1),
              "被敌人攻击,1.对攻击者造成(2+" + kAttack + ")伤害。(幸运修正5%)\n\r\n"
              "自身获得【X】时,1.使自身施加1层【X】。\n\r\n");
    EXPECT_EQ(GameHelper::GetPassiveSkillDesc(108, TextTables::Swordsman(), 1), "");
}

TEST(PassiveTexts, TriggerTexts) {
    TextTables tables;
    // The key picks the trigger, paramId is a buff ID or a row depending on that key, and the
    // duration field carries a layer count.
    auto trigger = [](int32_t key, int32_t paramId = 0, int32_t duration = 0) {
        Config::BaseSkillEffect e;
        e.type = Base::EBaseSkillEffectType::AddTrigger;
        e.key = key;
        e.paramId = paramId;
        e.buffDuration = duration;
        return GameHelper::GetTriggerStr(e);
    };
    EXPECT_EQ(trigger(0), "首次进入战场时");
    EXPECT_EQ(trigger(14, 7), "其他角色失去【X】时");
    // For the move triggers paramId is the row: 1 front, 2 back, and 0 names no row at all.
    EXPECT_EQ(trigger(15, 1), "敌人移动至前排时");
    EXPECT_EQ(trigger(17, 2), "自身移动至后排时");
    EXPECT_EQ(trigger(17, 0), "自身移动时");
    EXPECT_EQ(trigger(16, 7, 3), "自身获得【X】x3层时");
    EXPECT_EQ(trigger(23), "使用蓄力技时");
    // A key without a text of its own falls back to this fixed wording rather than an empty
    // string.
    EXPECT_EQ(trigger(24), "未配置情况");
}

TEST(BuffTexts, NameDurationsAttributesAttackEffectsAndStacking) {
    TextTables tables;
    EXPECT_EQ(GameHelper::GetBuffConfigDesc(tables.Buff(7)), "【X】");
    // Drive types 0 and 2 of the row give the two durations in the brackets. Its attributes 6 and
    // 2 pair by position with the changes 2 and -10, and only the resistance is written as a
    // percentage.
    EXPECT_EQ(GameHelper::GetBuffConfigDesc(tables.Buff(8)),
              "【眩晕】<color=red><不可驱散></color>(持续一回合/持续一次攻击)护甲+2。物理抗性-10%。无法行动。效果可叠加。");
    // no duration brackets under None; the attack effect is told for the placeholder unit
    EXPECT_EQ(GameHelper::GetBuffConfigDesc(tables.Buff(9)), "【护盾】【攻击效果】造成1伤害。\n持续时间可叠加。");
    LogCapture log;
    // Four drive types give three durations, as type 1 adds no text here. Attribute 99 has no row:
    // its piece is empty but keeps its full stop, hence the two in a row, and the gap is logged.
    EXPECT_EQ(GameHelper::GetBuffConfigDesc(tables.Buff(10)),
              "【灼烧】(每次被攻击减少1层/己方行动开始减少1层/己方行动结束减少1层)技巧+3。。");
    EXPECT_TRUE(log.Contains("99没有对应的数据"));
}

// The meaning of subType follows the type: an ability number, a skill ID, a card ID or an
// adventure skill ID. The constructor's fourth argument is fixed at 0, so the limit arguments here
// sit one place earlier than in EquipAttrData.
EquipAttrData Attr(EEquipAttrType type, int32_t subType, int32_t value,
                   EEquipAttrLimitAreaType limit = EEquipAttrLimitAreaType::None, int32_t limitParam = 0) {
    return EquipAttrData(type, subType, value, 0, limit, limitParam);
}

TEST(EquipmentTexts, AttributesOfEveryKind) {
    TextTables tables;
    auto unit = TextTables::Swordsman();
    struct Case {
        EquipAttrData attr;
        std::string text;
    };
    // Unlike GetChangeStr, a zero ability is written "+0". Ability 5 takes a percent sign, while
    // ability 4 and special attribute 3 give no text at all.
    const std::vector<Case> cases = {
        {Attr(EEquipAttrType::Ability, 2, -5), "护甲-5"},
        {Attr(EEquipAttrType::Ability, 2, 0), "护甲+0"},
        {Attr(EEquipAttrType::Ability, 5, 3), "幸运+3%"},
        {Attr(EEquipAttrType::Ability, 4, 3), ""},
        {Attr(EEquipAttrType::AttackEffect, 113, 0), "获得攻击效果【破甲】\r\n造成6伤害。"},
        {Attr(EEquipAttrType::PassiveEffect, 107, 0),
         "获得被动【反震】\r\n被敌人攻击,1.对攻击者造成(2+" + kAttack + ")伤害。(幸运修正5%)\n\r\n"
         "自身获得【X】时,1.使自身施加1层【X】。\n\r\n"},
        {Attr(EEquipAttrType::ExtraCard, 201, 0), "获得技能【自强】1.使自身施加1层【X】。\n"},
        {Attr(EEquipAttrType::DeathCard, 201, 0), "获得亡语【自强】1.使自身施加1层【X】。\n"},
        {Attr(EEquipAttrType::AdSkill, 3, 2), "冒险技能【侦察】等级+2"},
        {Attr(EEquipAttrType::SpecialAttr, 2, 50), "剧毒倍率+50%"},
        {Attr(EEquipAttrType::SpecialAttr, 3, 50), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 2 selects the level step: skill 113 has base value 1, but the first entry of its
        // step list overrides it with 6, so the text reads 6 damage.
        EXPECT_EQ(GameHelper::GetAttrStr(c.attr, unit, 2), c.text);
    }
}

TEST(EquipmentTexts, GroupsByLimitThenSockets) {
    TextTables tables;
    Base::EquipData piece(9402, 5, 1);
    piece.isLegacy = false;
    piece.craftCount = 1;
    // The armour limit sits between two unlimited attributes on purpose of order: the text gathers
    // attack and HP first, then gives each limit its own group.
    piece.baseAttrs = {Attr(EEquipAttrType::Ability, 0, 2), Attr(EEquipAttrType::Ability, 2, 1, EEquipAttrLimitAreaType::ArmorType, 2),
                       Attr(EEquipAttrType::Ability, 3, 10), Attr(EEquipAttrType::Ability, 7, 1, EEquipAttrLimitAreaType::Hero)};
    Base::EquipGem gem;
    gem.attrLst = {Attr(EEquipAttrType::Ability, 0, 1), Attr(EEquipAttrType::Ability, 6, 5)};
    piece.extraGemLst = {gem};
    // level 5 opens one more socket than the craft count: one gem and one empty socket
    EXPECT_EQ(GameHelper::GetEquipAttrStr(piece, nullptr),
              "攻击+2\r\nHP+10\r\n\n[重甲]护甲+1\r\n\n[英雄]技巧+1\r\n\n[※]攻击+1\r\n暴击效果+5\r\n[空的镶嵌孔]\r\n");
    // A gem on its own is one line joined by spaces, without the line breaks or socket mark it has
    // inside a piece.
    EXPECT_EQ(GameHelper::GetGemStr(gem), "攻击+1 暴击效果+5");
    // This form keeps the stored order, drops the limit labels, appends the gem's attributes and
    // ignores the empty socket. Attack appears twice because equal attributes are not summed.
    EXPECT_EQ(GameHelper::GetAllAbilityAttrStr(piece), "攻击+2 护甲+1 HP+10 技巧+1 攻击+1 暴击效果+5");

    Base::EquipData limited(9403, 1, 1);
    limited.baseAttrs = {Attr(EEquipAttrType::Ability, 0, 1, EEquipAttrLimitAreaType::Profession, 9200)};
    // The profession shows twice for two reasons: the first label comes from the limit in row
    // 9403, the second from the limit on the attribute itself.
    EXPECT_EQ(GameHelper::GetEquipAttrStr(limited, nullptr), "[剑客]\r\n[剑客]攻击+1\r\n\n");
}

// A shop entry as the shops keep it.
struct Goods {
    // GetGoodStr accepts this test-local type, so it must be a template and the members it reads
    // have to keep their names. The defaults describe a card entry for card 201.
    int32_t goodsType = 1;
    int32_t itemId = 0;
    int32_t strategyId = 201;
    std::shared_ptr<Base::EquipData> equipData;
};

TEST(EquipmentTexts, ShopEntriesAndLimits) {
    TextTables tables;
    EXPECT_EQ(GameHelper::GetGoodStr(Goods{}), "1.使自身施加1层【X】。\n");
    Base::EquipData piece(9401, 1, 1);
    piece.baseAttrs = {Attr(EEquipAttrType::Ability, 0, 2)};
    // Equipment entries append the row's description after the attributes, and the blank lines
    // between them are part of the expected text.
    EXPECT_EQ(GameHelper::GetGoodStr(2, 0, 0, &piece), "攻击+2\r\n\n\r\n练手用的木剑。");
    EXPECT_EQ(GameHelper::GetGoodStr(1, 0, 201, nullptr), "1.使自身施加1层【X】。\n");
    // An entry type with no text gives an empty string, not an error.
    EXPECT_EQ(GameHelper::GetGoodStr(5, 0, 0, nullptr), "");
    // With no player service registered the hero limit shows the general word; once one is
    // registered, it shows the hero's profession name.
    EXPECT_EQ(GameHelper::GetAttrLimitStr(EEquipAttrLimitAreaType::Hero, 0), "英雄");
    EXPECT_EQ(GameHelper::GetArmorStr(0), "轻甲");
    EXPECT_EQ(GameHelper::GetEquipTypeName(2), "饰品");
}

TEST(WeatherTexts, FixedRandomAndDark) {
    TextTables tables;
    EXPECT_EQ(GameHelper::GetWeatherDesc(1), "下回合<color=yellow>光强度</color>+1");
    // Row 2 stores 1 and 3 as positive numbers; weather type 2 turns them into -1~-3. Row 1 has no
    // maximum and so reads as a fixed +1, and row 3 has neither and reads as no change.
    EXPECT_EQ(GameHelper::GetWeatherDesc(2), "下回合随机-1~-3");
    EXPECT_EQ(GameHelper::GetWeatherDesc(3), "下回合无变化");
    LogCapture log;
    EXPECT_EQ(GameHelper::GetWeatherDesc(99), "[缺少神祇:99]");
    EXPECT_TRUE(log.Contains("描述文本缺少神祇:99"));
}

// The player state as the texts see it: a hero, two built rooms and a name.
class PlayerTexts : public Client::ITextPlayerServices {
public:
    // Must name a row present in the profession table, as its name is what the hero texts print.
    int32_t HeroProfessionId() const override { return 9200; }
    // An empty optional means the room is not built, which is different from level 0.
    std::optional<int32_t> TechnologyLevel(int32_t roomId) const override {
        if (roomId == 1 || roomId == 3) return 2;
        return std::nullopt;
    }
    int32_t TeamAdventureSkillLevel(int32_t id) const override { return id == 3 ? 2 : 0; }
    std::string UserName() const override { return "艾琳"; }
};

TEST(OtherTexts, TechnologiesAndTheirBuildings) {
    TempDataDir data;
    Fixture<Config::RoomConfig> rooms{{"RoomConfig", R"({"data":[
      {"ID":1,"Name":"船舱","type":0,"technologyAttr":1,"Desc":"人口上限{0}",
       "levelLst":[{"valueChange":2},{"valueChange":1.5},{"valueChange":1}]},
      {"ID":2,"Name":"学堂","type":2,"adSkillId":3,"Desc":"侦察等级{0}","levelLst":[{"adSkillLevelChange":1}]},
      {"ID":3,"Name":"农田","type":5,"cityAttrLst":[1,2],"Desc":"仓库{0},产量{1}",
       "levelLst":[{},{},{"cityValueChangeLst":[30,4]}]},
      {"ID":4,"Name":"工坊","type":3,"Desc":"特殊{0}","levelLst":[{}]}
    ]})"}};
    Fixture<Config::HQBuildingConfig> buildings{
        {"HQBuildingConfig", R"({"data":[{"ID":9,"Name":"农场","MainTechnologyId":3,"TechnologyLst":[1]}]})"}};
    EXPECT_EQ(GameHelper::GetTechnologyDesc(1), "人口上限2");  // unbuilt: level row 0 only
    EXPECT_EQ(GameHelper::GetTechnologyDesc(2), "侦察等级1");
    // Room 4 has no value to show for its placeholder, and the text prints -1 in that place.
    EXPECT_EQ(GameHelper::GetTechnologyDesc(4), "特殊-1");
    Client::RegisterTextPlayerServices(std::make_shared<PlayerTexts>());
    // Level changes add up from row 0 through the current level: 2 + 1.5 + 1 = 4.5 at level 2.
    EXPECT_EQ(GameHelper::GetTechnologyDesc(1), "人口上限4.5");
    // The attribute values fill {0} and {1} in list order, 30 then 4, from the row at index 2.
    EXPECT_EQ(GameHelper::GetTechnologyDesc(3), "仓库30,产量4");
    // The main technology comes first, then the rest of the list, each on its own line after the
    // building's name.
    EXPECT_EQ(GameHelper::GetHQBuildingDesc(9), "【农场】\r\n仓库30,产量4\r\n人口上限4.5");
    // Clears the global registration, so later tests start without a player.
    Client::RegisterTextPlayerServices(nullptr);
}

TEST(OtherTexts, PlayerNamesHeroAndAdventureSkills) {
    TextTables tables;
    // "Player" is a key, not a name: it gives a placeholder until a service is registered and the
    // user name afterwards. Other names pass through unchanged.
    EXPECT_EQ(GameHelper::GetNPCName("Player"), "迷失的灵魂");
    EXPECT_EQ(GameHelper::GetAdventureSkillStr(), "");
    Client::RegisterTextPlayerServices(std::make_shared<PlayerTexts>());
    EXPECT_EQ(GameHelper::GetNPCName("Player"), "艾琳");
    EXPECT_EQ(GameHelper::GetNPCName("老兵"), "老兵");
    EXPECT_EQ(GameHelper::GetAttrLimitStr(EEquipAttrLimitAreaType::Hero, 0), "剑客");
    // The team's level 2 appears both after "lv." and in the {0} of the skill's description.
    EXPECT_EQ(GameHelper::GetAdventureSkillStr(), "【侦察】lv.2 视野+2\n");
    Client::RegisterTextPlayerServices(nullptr);
}

TEST(OtherTexts, CareersBuildingsAreasAndLockedIcons) {
    TempDataDir data;
    Base::RoleCareer career{5, 3, 1, 1};
    career.loseTime = 2;
    // Losses and retreats differ, 2 against 1, so swapping the two counts would be noticed.
    EXPECT_EQ(GameHelper::GetCareerStr(career), "5战3胜2败1退");

    Base::BattleBuilding building;
    auto role = [](Base::EActorType type) {
        auto r = std::make_shared<Base::SerializableRoleData>();
        r->actorType = type;
        return r;
    };
    // A boss counts as a guard, which gives two guards here, and the null entry must be skipped
    // without a crash.
    building.nonBattleRoles = {role(Base::EActorType::Actor), role(Base::EActorType::Boss),
                               role(Base::EActorType::Prisoner), role(Base::EActorType::Chest), nullptr};
    EXPECT_EQ(GameHelper::GetBuildingInfo(building, 3), "有2个卫兵,1个囚犯,1个宝物");
    // Each lower information level tells less: 2 leaves out the treasure, 1 merges guards and
    // prisoner into three people, and 0 tells nothing.
    EXPECT_EQ(GameHelper::GetBuildingInfo(building, 2), "有2个卫兵,1个囚犯");
    EXPECT_EQ(GameHelper::GetBuildingInfo(building, 1), "有3个人");
    EXPECT_EQ(GameHelper::GetBuildingInfo(building, 0), "暂无情报");
    building.owner = 10;
    // With owner 10 the full list is given even at information level 0.
    EXPECT_EQ(GameHelper::GetBuildingInfo(building, 0), "有2个卫兵,1个囚犯,1个宝物");

    building.id = Base::GameConsts::DeadEnd;
    // No building fixture is set up here, so the expected name is read from the same row instead
    // of being written out.
    EXPECT_EQ(GameHelper::GetBuildingName(building), building.GetBuildingConfig()->Name);
    LogCapture log;
    building.id = 999999;
    EXPECT_EQ(GameHelper::GetBuildingName(building), "[缺少建筑:999999]");
    EXPECT_EQ(GameHelper::GetAreaTypeName(3), "山岭");
    // A passive gets the passive label and is not marked as a card, even though the print flag is
    // passed as true and comes back set.
    Config::MaterSkillData passive;
    passive.skillType = Base::EMasterSkillType::PassiveSkill;
    passive.id = 501;
    const Client::SPSkillIconInfo icon = GameHelper::GetLockedSpSkillIconInfo(passive, true, 2);
    EXPECT_TRUE(icon.isLocked);
    EXPECT_TRUE(icon.isPrintCard);
    EXPECT_FALSE(icon.isCard);
    EXPECT_EQ(icon.spSkillIndex, 4);
    EXPECT_EQ(icon.typeName, "被动");
    EXPECT_EQ(icon.unlockLevel, 2);
}

}  // namespace
}  // namespace Varnok::Testing
