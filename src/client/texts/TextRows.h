// Row lookups of the description texts. A row that is not in its table gives a text saying what
// is missing, and a warning in the log, so that a screen showing a broken row still draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/texts/CreatureDataProxy.h"

namespace Varnok::Base {
class Creature;
}

namespace Varnok::Client::TextRows {

// The text in place of a missing row, "[缺少技能:12]"; logs the warning.
std::string Missing(std::string_view kind, int32_t id);

// Names of rows, or the missing text.
std::string BuffName(int32_t buffId);  // "【name】"
std::string ProfessionName(int32_t professionId);
std::string WeatherName(int32_t weatherId);
std::string CardName(int32_t cardId);
std::string AdventureSkillName(int32_t adventureSkillId);  // its display name

// A fresh level-1 unit of the placeholder profession, hired, for texts that describe a skill for no
// particular unit; none (after a warning) when the table lacks the row.
std::shared_ptr<Base::Creature> DummyUnit();
// The unit, or the dummy unit when there is none.
std::shared_ptr<Base::Creature> UnitOrDummy(const std::shared_ptr<Base::Creature>& creature);

}  // namespace Varnok::Client::TextRows
