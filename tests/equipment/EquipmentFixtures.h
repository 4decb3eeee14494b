// Small tables and helpers shared by the equipment and reward tests.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ProfessionConfig.h"
#include "core/Random.h"
#include "core/SubtractiveRandom.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

// 1 an ordinary sword: a rolled strength range (10 to 15, +2 a level), a fixed armour value and an
//   adventure skill from its rare pool, and a configured health attribute with a wide range;
// 2 temporary armour (EquipTemp); 3 a rank-2 blessing; 4 a row whose range cannot be rolled;
// 5 a charge talent without attributes; 93, 153 the passive and charge talents and 320 to 323 the
// growth modifies that unit generation makes.
inline const char* kEquipDoc = R"({"data":[
  {"ID":1,"Name":"铁剑","Rank":1,
   "BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":10,"Top":15,"ValueAddPerLevel":2}],
   "RareAttrPools":[{"AttrType":0,"SubType":2,"Value":3,"ValueAddPerLevel":1},
                    {"AttrType":5,"SubType":10,"Value":2,"Top":9}],
   "configAttrLst":[{"AttrType":0,"SubType":3,"Value":5,"Top":100000}]},
  {"ID":2,"Name":"临时护甲","modifyType":2,"Type":1,"Rank":3,
   "BaseAttrLst":[{"AttrType":0,"SubType":2,"Value":4}]},
  {"ID":3,"Name":"祝福","modifyType":1,"Rank":2},
  {"ID":4,"Name":"坏装备","BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":10,"Top":5}]},
  {"ID":5,"Name":"冲锋天赋"},
  {"ID":93,"Name":"被动天赋"},{"ID":153,"Name":"冲锋天赋"},
  {"ID":320,"Name":"成长一","modifyType":4},{"ID":321,"Name":"成长二","modifyType":4},
  {"ID":322,"Name":"成长三","modifyType":4},{"ID":323,"Name":"属性天赋","modifyType":4}]})";

// Gem 1 of rarity 1 (a strength range), gem 2 of rarity 2 (a special attribute).
inline const char* kGemDoc = R"({"data":[
  {"ID":1,"rare":1,"attrLst":[{"AttrType":0,"SubType":0,"Value":1,"Top":4}]},
  {"ID":2,"rare":2,"attrLst":[{"AttrType":7,"SubType":1,"Value":20}]}]})";

// 2000 a light-armoured swordsman, 2015 a heavy-armoured knight.
inline const char* kProfessionDoc = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"armorType":0},
  {"ID":2015,"Name":"骑士","GuildId":10,"Rank":1,"armorType":2}]})";

using EquipTables = FixtureTables<Config::EquipConfigManager>;
using ProfessionTables = FixtureTables<Config::ProfessionConfigManager>;

// The next raw value of the shared source, left untaken: equal before and after a step when the
// step drew nothing.
inline int32_t PeekShared() {
    Base::SubtractiveRandom copy = Base::Utils::RandomTool::Shared();
    return copy.NextRaw();
}

}  // namespace Varnok::Testing
