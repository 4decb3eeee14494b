// Whole battles of the shipped data: the first camp against a new player's formation, played by
// the battle driver, and a scripted player that also switches members, deploys reinforcements,
// moves and plays strategy cards (the commands a replay must give again in their place).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "battle/AutoPlayer.h"
#include "battle/BattleDriver.h"
#include "battle/BattleEventLog.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/CellBattleField.h"
#include "support/BattleFixture.h"

namespace Varnok::Testing {

// The first line where two logs part, or empty when they are the same.
inline std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const std::size_t n = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < n; ++i)
        if (expected[i] != actual[i])
            return "event " + std::to_string(i) + " differs: expected \"" + expected[i] + "\", got \"" + actual[i] + "\"";
    if (expected.size() != actual.size())
        return "the logs part after event " + std::to_string(n) + ": " + std::to_string(expected.size()) + " against " +
               std::to_string(actual.size()) + " events";
    return "";
}

// On its first turn moves a fighter to a free cell, then plays as the automatic player (the ship's
// strategy cards included); on its second turn first deploys a waiting role, switches its last
// fighter for a guild member and takes a supply card.
class ScriptedPlayer {
public:
    void operator()(Base::BattleDriver& driver) {
        auto& field = *driver.Field();
        const auto& groups = field.attacker->battleGroups;
        const auto free = field.GetAvailablePosLst(Base::EBattleTeamType::Attacker);
        if (field.round == 1 && step_ == 0) {
            ++step_;
            if (!groups.empty() && !free.empty()) {
                driver.SwitchPos(groups.front(), Base::EBattleTeamType::Attacker, field.GetMapPosId(free.back()));
                return;
            }
        }
        if (field.round == 3 && step_ == 1) {
            ++step_;
            if (!field.ReinforceRoleLst().empty() && !free.empty()) {
                driver.DeployReinforceRole(field.ReinforceRoleLst().front(), free.front());
                return;
            }
        }
        if (field.round == 3 && step_ == 2) {
            ++step_;
            if (!groups.empty() && !field.SwitchActorLst().empty()) {
                driver.SwitchActor(groups.back(), field.SwitchActorLst().front(), groups.back()->Coord);
                return;
            }
        }
        if (field.round == 3 && step_ == 3) {
            ++step_;
            driver.AddSupplyCard(405);
            return;
        }
        Base::AutoPlayer()(driver);
    }

private:
    int step_ = 0;
};

class WholeBattleTest : public BattleFixture {
protected:
    WholeBattleTest() : BattleFixture(BattleSkills::Battle) {}

    // The first camp's start record with a guild member to switch in and strategy cards: two base
    // cards for the ship, one special card in the hand and one card in the deck.
    static Base::BattleInitInfoPtr RichBattle(int32_t seed) {
        auto info = App::MakeFirstBattle(seed);
        info->playerSettings->guildMembers.push_back(Role(2015, "member"));
        info->baseStrategyLst = {400, 401};
        info->initStrategyLst = {408};
        info->playerSettings->strategyCardLst = {402};
        return info;
    }

    struct Played {
        std::vector<std::string> log;
        std::shared_ptr<Base::BattleReplayInfo> replay;
        int battleEnds = 0;
        bool ended = false;
    };

    // A live battle with the scripted player, counting the BattleEnd events on the bus.
    Played PlayScripted(const Base::BattleInitInfoPtr& info) {
        BusCounter ends(Base::EEvent::BattleEnd);
        Played out;
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        manager.Init();
        auto field = manager.GetBattleField();
        Base::BattleEventLog log(field);
        Base::BattleDriver driver(field, false);
        driver.playerInput = ScriptedPlayer();
        driver.Start(manager.settings);
        out.ended = driver.RunToEnd();
        out.log = log.Lines();
        out.replay = driver.MakeReplay("test");
        out.battleEnds = ends.count;
        manager.ClearBattleField();
        return out;
    }
};

}  // namespace Varnok::Testing
