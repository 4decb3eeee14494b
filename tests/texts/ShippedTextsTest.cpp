// Every card, skill, buff, piece of equipment, gem, weather, room and home-base building that ships
// gives its text for a unit of each shipped profession, without an error and without naming a row
// the tables lack.

#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "client/texts/GameHelperTexts.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "config/SkillConfig.h"
#include "config/WeatherConfig.h"
#include "world/MainGame.h"
#include "units/EquipData.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

namespace GameHelper = Client::GameHelper;

// Log lines that tell of a broken row.
bool IsBrokenRowLine(const LogCapture::Line& line) {
    // Matching on fragments lets the line carry any ID or table name, as in "描述文本缺少神祇:99" or
    // "99没有对应的数据".
    return line.message.find("描述文本缺少") != std::string::npos ||
           line.message.find("没有对应的数据") != std::string::npos;
}

// The check does not stop at the first bad line, so one run lists them all with their messages.
void ExpectNoBrokenRows(const LogCapture& log) {
    for (const auto& line : log.Lines()) EXPECT_FALSE(IsBrokenRowLine(line)) << line.message;
}

TEST(ShippedTexts, EveryRowReadsForEveryProfession) {
    // Declared first, so the data folder outlives everything below that may use it.
    TempDataDir data;
    Base::MainGame::InitGame();
    // Capture starts after InitGame, so only lines logged while texts are built are judged, not
    // those from loading.
    LogCapture log;

    // The lists hold addresses of rows inside the managers, so the tables must not be reloaded
    // while this test runs.
    std::vector<const Config::CardConfig*> cards;
    Config::ConfigManager<Config::CardConfig>::Instance().Foreach([&](const auto& row) { cards.push_back(&row); });
    std::vector<const Config::SkillConfig*> skills;
    Config::ConfigManager<Config::SkillConfig>::Instance().Foreach([&](const auto& row) { skills.push_back(&row); });
    std::vector<std::shared_ptr<Base::EquipData>> pieces;
    // Each piece is generated once at the top level and shared by the loops below, so the text
    // functions are tried with the same pieces for each profession.
    for (const Config::EquipConfig& row : Config::EquipConfigManager::Instance().id2EquipmentTable)
        pieces.push_back(Base::Utils::GenerateEquip(row.ID, Base::EquipData::MaxLevel, -1));
    // An empty table would make the loops below pass without checking anything, hence the hard
    // stop here.
    ASSERT_FALSE(cards.empty());
    ASSERT_FALSE(skills.empty());
    ASSERT_FALSE(pieces.empty());

    int professions = 0;
    for (const Config::ProfessionConfig& profession : Config::ProfessionConfigManager::Instance().id2ConfigTable) {
        // Traces nest, so a failure names both the profession and the card, skill or piece.
        SCOPED_TRACE("profession " + std::to_string(profession.ID));
        ++professions;
        std::shared_ptr<Base::Creature> unit = Base::Utils::GetAdventurer(profession, 3, 1, true);
        for (const Config::CardConfig* card : cards) {
            SCOPED_TRACE("card " + std::to_string(card->ID));
            // A card must always say something, while the skill and equipment calls below are only
            // required not to throw: a passive without triggers, for one, rightly gives an empty
            // text.
            EXPECT_FALSE(GameHelper::GetCardConfigDesc(*card, unit).empty());
        }
        for (const Config::SkillConfig* skill : skills) {
            SCOPED_TRACE("skill " + std::to_string(skill->ID));
            EXPECT_NO_THROW(GameHelper::GetPassiveSkillDesc(skill->ID, unit, 2));
            Client::CreatureDataProxy proxy(unit);
            // Set again for each skill, because the call takes the string by reference and may
            // empty it.
            std::string target = "对近战目标";
            EXPECT_NO_THROW(GameHelper::GetAutoSkillDesc(skill->ID, proxy, target));
        }
        for (const auto& piece : pieces) {
            SCOPED_TRACE("equipment " + std::to_string(piece->equipId));
            EXPECT_NO_THROW(GameHelper::GetEquipAttrStr(*piece, unit));
        }
    }
    // Guards the profession loop the same way: with no rows it would never have run.
    EXPECT_GT(professions, 0);

    // The texts from here on take no unit, so they run once per row instead of once per
    // profession.
    for (const Config::CardConfig* card : cards) {
        SCOPED_TRACE("card " + std::to_string(card->ID));
        EXPECT_NO_THROW(GameHelper::GetCardConfigTerms(*card));
        EXPECT_FALSE(GameHelper::GetStrategyDesc(card->ID).empty());
    }
    for (const Config::SkillConfig* skill : skills) EXPECT_NO_THROW(GameHelper::GetSkillConfigTerms(*skill));
    for (const auto& piece : pieces) {
        // The raw pointer is only lent; the pieces list keeps ownership.
        EXPECT_NO_THROW(GameHelper::GetGoodStr(2, 0, 0, piece.get()));
        EXPECT_NO_THROW(GameHelper::GetAllAbilityAttrStr(*piece));
    }
    for (const Config::EquipAttrConfig& gem : Config::EquipConfigManager::Instance().id2EquipAttrTable)
        EXPECT_NO_THROW(GameHelper::GetGemStr(Base::EquipGem(gem)));
    Config::ConfigManager<Config::BuffConfig>::Instance().Foreach([](const Config::BuffConfig& buff) {
        SCOPED_TRACE("buff " + std::to_string(buff.ID));
        EXPECT_FALSE(GameHelper::GetBuffConfigDesc(buff).empty());
    });
    Config::ConfigManager<Config::WeatherConfig>::Instance().Foreach([](const Config::WeatherConfig& weather) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. A missing row would give "[缺少神祇:…]" and fail it.
        EXPECT_EQ(GameHelper::GetWeatherDesc(weather.ID).rfind("下回合", 0), 0u);
    });
    Config::ConfigManager<Config::RoomConfig>::Instance().Foreach([](const Config::RoomConfig& room) {
        SCOPED_TRACE("room " + std::to_string(room.ID));
        EXPECT_NO_THROW(GameHelper::GetTechnologyDesc(room.ID));
    });
    Config::ConfigManager<Config::HQBuildingConfig>::Instance().Foreach([](const Config::HQBuildingConfig& building) {
        // Only the bracketed name is fixed; the technology texts after it depend on the shipped
        // rows.
        EXPECT_EQ(GameHelper::GetHQBuildingDesc(building.ID).rfind("【" + building.Name + "】", 0), 0u);
    });
    // Must stay last: a lookup can log a missing row and still return text, so the checks above
    // could pass while the log shows the fault.
    ExpectNoBrokenRows(log);
}

}  // namespace
}  // namespace Varnok::Testing
