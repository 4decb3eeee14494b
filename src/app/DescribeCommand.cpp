/*
 * Turns one config row into the text a player would read. Numbers and options are parsed before
 * the model root starts, so a mistake there costs no start-up, while an unknown kind is noticed
 * only at the end of the dispatch chain. One unit is generated whatever the kind, and the kind
 * then selects the table and the text helper. The error helpers print to stderr and return the
 * exit status, so a failing step can return their result directly.
 */
#include "app/DescribeCommand.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "client/texts/GameHelperTexts.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "config/WeatherConfig.h"
#include "world/MainGame.h"
#include "units/EquipData.h"

namespace Varnok::App {

namespace {

namespace GameHelper = Client::GameHelper;

constexpr const char* kUsage =
    "usage: varnok --headless --describe card|skill|buff|equip|weather ID [--unit PROFESSION] [--level N]\n"
    "  --unit PROFESSION  describe for a new unit of that profession (default: the placeholder unit)\n"
    "  --level N          the unit's level; also the level of a skill and of a piece of equipment";

// Accepts the text only when from_chars consumes all of it: "12" gives 12 and "-3" gives -3, while
// "12x", "+5", an empty text and a number too large for int give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "varnok: %s\n%s\n", message.c_str(), kUsage);
    return 2;
}

int UnknownRow(const std::string& kind, int id) {
    std::fprintf(stderr, "varnok: no %s with id %d\n", kind.c_str(), id);
    return 1;
}

void PrintTerms(const std::vector<Client::GameTerm>& terms) {
    for (const Client::GameTerm& term : terms) std::printf("  【%s】%s\n", term.term.c_str(), term.desc.c_str());
}

// Tells which skill text applies: one AddTrigger effect anywhere in the list is enough to have the
// skill described as a passive one.
bool HasTrigger(const Config::SkillConfig& skill) {
    for (const Config::BaseSkillEffect& e : skill.EffectList)
        if (e.type == Base::EBaseSkillEffectType::AddTrigger) return true;
    return false;
}

}  // namespace

int DescribeCommand(const std::vector<std::string>& args) {
    if (args.size() < 2) return UsageError("--describe needs a kind and an id");
    const std::string& kind = args[0];
    const std::optional<int> id = ParseInt(args[1]);
    if (!id) return UsageError("not an id: " + args[1]);
    std::optional<int> professionId;
    int level = 1;
    for (std::size_t i = 2; i < args.size(); ++i) {
        // An option counts only when a value follows it, so a trailing "--level" ends up in the
        // unknown argument branch. When an option is repeated, the last value wins.
        if ((args[i] == "--unit" || args[i] == "--level") && i + 1 < args.size()) {
            const std::optional<int> value = ParseInt(args[i + 1]);
            if (!value) return UsageError("not a number: " + args[i + 1]);
            if (args[i] == "--unit") professionId = *value;
            else level = *value;
            // Steps over the value just read, which would otherwise be taken for an argument of
            // its own on the next turn.
            ++i;
        } else {
            return UsageError("unknown argument " + args[i]);
        }
    }
    if (level < 1) return UsageError("the level must be 1 or more");

    Base::MainGame::InitGame();
    std::shared_ptr<Base::Creature> unit;
    const int unitProfession = professionId.value_or(Config::ProfessionConfigManager::DummyID);
    // The profession is looked up for every kind, even a buff or weather whose text does not use
    // the unit, so an unknown --unit ends any of them with status 1.
    const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(unitProfession);
    if (!profession) return UnknownRow("profession", unitProfession);
    unit = Base::Utils::GetAdventurer(*profession, level, 1, true);

    if (kind == "card") {
        const auto* card = Config::GetConfig<Config::CardConfig>(*id);
        if (!card) return UnknownRow(kind, *id);
        std::printf("%s\n%s", card->GetDisplayName().c_str(), GameHelper::GetCardConfigDesc(*card, unit).c_str());
        PrintTerms(GameHelper::GetCardConfigTerms(*card));
    } else if (kind == "skill") {
        const auto* skill = Config::GetConfig<Config::SkillConfig>(*id);
        if (!skill) return UnknownRow(kind, *id);
        std::string text;
        // The level reaches the two helpers by different ways: the passive text takes it as an
        // argument, the other reads it from the proxy, so skillLevel has to be set before that
        // call.
        if (HasTrigger(*skill)) {
            text = GameHelper::GetPassiveSkillDesc(*id, unit, level);
        } else {
            Client::CreatureDataProxy proxy(unit);
            proxy.skillLevel = level;
            std::string target;
            text = GameHelper::GetAutoSkillDesc(*id, proxy, target);
        }
        std::printf("%s\n%s\n", skill->Name.c_str(), text.c_str());
        PrintTerms(GameHelper::GetSkillConfigTerms(*skill));
    } else if (kind == "buff") {
        const auto* buff = Config::GetConfig<Config::BuffConfig>(*id);
        if (!buff) return UnknownRow(kind, *id);
        std::printf("%s\n", GameHelper::GetBuffConfigDesc(*buff).c_str());
    } else if (kind == "equip") {
        const auto* row = Config::EquipConfigManager::GetEquipConfig(*id);
        if (!row) return UnknownRow(kind, *id);
        // Only the piece is capped. With a level above MaxLevel the piece is generated at
        // MaxLevel, while the unit passed to GetEquipAttrStr keeps the level asked for.
        const int pieceLevel = level > Base::EquipData::MaxLevel ? Base::EquipData::MaxLevel : level;
        const auto piece = Base::Utils::GenerateEquip(*id, pieceLevel, -1);
        std::printf("%s\n%s%s\n", piece->GetNameStr().c_str(), GameHelper::GetEquipAttrStr(*piece, unit).c_str(),
                    row->Desc.c_str());
    } else if (kind == "weather") {
        const auto* weather = Config::GetConfig<Config::WeatherConfig>(*id);
        if (!weather) return UnknownRow(kind, *id);
        std::printf("%s\n%s\n", weather->Name.c_str(), GameHelper::GetWeatherDesc(*id).c_str());
    } else {
        return UsageError("unknown kind " + kind);
    }
    return 0;
}

}  // namespace Varnok::App
