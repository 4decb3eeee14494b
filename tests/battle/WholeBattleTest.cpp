// Whole battles of the shipped data, played to their end and played again from their records.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "battle/WholeBattleFixture.h"
#include "battle/CardScenario.h"
#include "battle/LuaCore.h"
#include "config/SkillConfig.h"
#include "platform/base/Paths.h"
#include "support/ConfigFixture.h"
#include "platform/base/Files.h"

namespace Varnok::Testing {
namespace {

// Plays a whole battle for five seeds through App::PlayBattle and judges it by its event log and
// by the BattleEnd events on the bus. The run's own winner and turn count must agree with the text
// of the log's last line.
TEST_F(WholeBattleTest, BattlesOfSeveralSeedsEndOnceWithAWinnerAndEveryEventLogged) {
    for (int32_t seed : {1, 7, 42, 1234, 99991}) {
        SCOPED_TRACE(seed);
        // Set up before the battle, because BattleEnd is raised while PlayBattle runs. It is new
        // for each seed, so the expected count stays 1.
        BusCounter ends(Base::EEvent::BattleEnd);
        const App::BattleRun run = App::PlayBattle(App::MakeFirstBattle(seed));
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(ends.count, 1);
        // Stops here on an empty log, because back() below needs at least one line.
        ASSERT_FALSE(run.log.empty());
        // The outcome closes the log, for example "winner: attacker after 12 turns" for a run with
        // 12 turns won by the attacker.
        EXPECT_EQ(run.log.back(), std::string("winner: ") +
                                      (run.winner == Base::EBattleTeamType::Attacker ? "attacker" : "defender") +
                                      " after " + std::to_string(run.turns) + " turns");
        // The turns, the cards and the deaths are all there.
        auto has = [&](const std::string& piece) {
            // A piece may stand anywhere in a line, since names and numbers around it vary with
            // the seed.
            return std::any_of(run.log.begin(), run.log.end(),
                               [&](const std::string& l) { return l.find(piece) != std::string::npos; });
        };
        EXPECT_TRUE(has("turn 1 (attacker)"));
        EXPECT_TRUE(has(" plays "));
        EXPECT_TRUE(has(" damage"));
        EXPECT_TRUE(has(" falls"));
        EXPECT_TRUE(has("weather: "));
    }
}

// The live battle is steered by ScriptedPlayer, whose extra commands fall in rounds 1 and 3. The
// record must hold those commands, survive being turned into text, and lead a replay through the
// same events.
TEST_F(WholeBattleTest, ARecordedBattleWithSwitchesDeploymentsAndStrategyCardsPlaysAgainTheSame) {
    for (int32_t seed : {3, 11, 2027}) {
        SCOPED_TRACE(seed);
        const Played live = PlayScripted(RichBattle(seed));
        ASSERT_TRUE(live.ended);
        EXPECT_EQ(live.battleEnds, 1);

        // The checks below prove that the script really got its commands in. Without them a battle
        // in which none was taken would still replay equally and pass.
        std::vector<Base::EOperationType> kinds;
        bool shipCard = false;
        for (const auto& op : live.replay->operations) {
            kinds.push_back(op->type);
            // The ship's cards are recorded as ordinary Card operations, so only the actor tells
            // them apart; it is tested for null before it is asked.
            if (op->type == Base::EOperationType::Card && op->actor && op->actor->IsShip()) shipCard = true;
        }
        auto recorded = [&](Base::EOperationType t) { return std::count(kinds.begin(), kinds.end(), t) > 0; };
        EXPECT_TRUE(recorded(Base::EOperationType::DeployReinforce));
        EXPECT_TRUE(recorded(Base::EOperationType::SwitchActor));
        EXPECT_TRUE(recorded(Base::EOperationType::SwitchPos));
        EXPECT_TRUE(recorded(Base::EOperationType::SupplyCard));
        EXPECT_TRUE(recorded(Base::EOperationType::NextPhase));
        EXPECT_TRUE(shipCard);

        // Through the saved form, as a file would carry it.
        const auto read = Base::BattleReplayInfo::FromJson(live.replay->ToJson());
        // Counts the replay's end only, since the live battle was counted by a counter inside
        // PlayScripted that is gone by now.
        BusCounter ends(Base::EEvent::BattleEnd);
        const App::BattleRun again = App::ReplayBattle(*read);
        ASSERT_TRUE(again.ended);
        EXPECT_EQ(ends.count, 1);
        // PlayScripted reads its log without adding an outcome, while App::ReplayBattle ends its
        // log with one, so the last line is cut before comparing.
        std::vector<std::string> replayed(again.log.begin(), again.log.end() - 1);  // less the winner line
        EXPECT_EQ(FirstDifference(live.log, replayed), "");
    }
}

// Plays seed 21 twice, once with the driver left to itself and once with a stepPlayer that holds
// every step for three ticks. Presentation time must not change the order or the result of events.
TEST_F(WholeBattleTest, StepsPlayedByAViewThatTakesItsTimeGiveTheSameBattle) {
    auto play = [&](bool slow) {
        auto info = App::MakeFirstBattle(21);
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        manager.Init();
        auto field = manager.GetBattleField();
        Base::BattleEventLog log(field);
        Base::BattleDriver driver(field, false);
        driver.playerInput = Base::AutoPlayer();
        // A view: each step's hit lands two ticks after it starts, its animation ends a tick later.
        std::shared_ptr<Base::BattleActorScenario> playing;
        int64_t startedAt = 0;
        // Without a stepPlayer the battle has to reach its end through Tick alone.
        if (slow)
            driver.stepPlayer = [&](const std::shared_ptr<Base::BattleActorScenario>& step) {
                playing = step;
                startedAt = driver.Ticks();
            };
        driver.Start(manager.settings);
        // The limit turns a battle that never ends into a failed check instead of a hanging test.
        while (!driver.Ended() && driver.Ticks() < 100000) {
            driver.Tick();
            // A step handed over at tick 10 does its action at tick 12 and is ended at tick 13.
            if (playing && driver.Ticks() == startedAt + 2) playing->DoAction();
            if (playing && driver.Ticks() == startedAt + 3) {
                // Emptied before EndStep, because ending a step may hand over the next one, which
                // the callback stores in the same variable. Clearing it afterwards would lose that
                // step.
                auto step = std::move(playing);
                driver.EndStep(step);
            }
        }
        EXPECT_TRUE(driver.Ended());
        std::vector<std::string> lines = log.Lines();
        manager.ClearBattleField();
        return lines;
    };
    const auto headless = play(false);
    const auto windowed = play(true);
    // Two logs that are both empty would compare as equal, so the battle must have some length
    // first.
    EXPECT_GT(headless.size(), 20u);
    EXPECT_EQ(FirstDifference(headless, windowed), "");
}

TEST_F(WholeBattleTest, AReplayFileReadBackAndWrittenAgainIsTheSameText) {
    const App::BattleRun run = App::PlayBattle(App::MakeFirstBattle(5));
    const std::string text = run.replay->ToJson();
    // Comparing text with text shows a value that is written but not read back, without a
    // comparison for each type.
    EXPECT_EQ(Base::BattleReplayInfo::FromJson(text)->ToJson(), text);
    EXPECT_EQ(run.replay->version, VARNOK_TEST_VERSION);
}

// Runs the built program twice, so that anything differing between processes, such as memory
// addresses or the order of hashed containers, would show up in the output.
TEST_F(WholeBattleTest, TheSameSeedGivesTheSameBattleInTwoProcesses) {
    const std::string first = (data.Path() / "first.txt").string(), second = (data.Path() / "second.txt").string();
    const std::string command = std::string(VARNOK_PROGRAM) + " --data-dir " + data.Path().string() +
                                " --headless --battle --seed 314 > ";
    ASSERT_EQ(std::system((command + first).c_str()), 0);
    ASSERT_EQ(std::system((command + second).c_str()), 0);
    const auto a = Common::ReadFileText(first), b = Common::ReadFileText(second);
    ASSERT_TRUE(a && b);
    // Rules out two runs that agree only because they printed next to nothing.
    EXPECT_GT(a->size(), 200u);
    EXPECT_EQ(*a, *b);
}

// The command's own answers to files it cannot play: a clear error naming the file, status 1.
TEST_F(WholeBattleTest, AFileThatIsNotAPlayableReplayIsRefusedNamingTheFile) {
    // Writes the text as a file in the test's data directory, runs the replay command on it, and
    // gives back the status and, through error, the first line of the error output.
    auto runOn = [&](const std::string& name, const std::string& text, std::string& error) {
        const auto path = data.Path() / name;
        data.Write(name, text);
        App::BattleCommandOptions options;
        options.replayFile = path.string();
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int status = App::RunBattleCommand(options, out, err);
        // The command left the position at the end of what it wrote. C also requires a
        // repositioning between writing and reading on one stream.
        std::rewind(err);
        char buffer[512] = {};
        // Reads one line of at most 511 characters; nothing written gives an empty string, which
        // then fails the checks on the text.
        error = std::fgets(buffer, sizeof buffer, err) ? buffer : "";
        std::fclose(out);
        std::fclose(err);
        return status;
    };
    auto replay = App::PlayBattle(App::MakeFirstBattle(9)).replay;
    // Changed before the table below is built, because ToJson is called there and the file must
    // carry this profession.
    replay->initInfo->defenderEmbattles.front()->role->profession = 987654;
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"garbage.json", "this is not json", "not a battle replay"},
        {"empty.json", "{}", "no start record"},
        {"missing.json", replay->ToJson(), "profession 987654"},
    };
    // The three files fail at different depths: text that does not parse, JSON without a start
    // record, and a full record with a profession the message must quote.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(runOn(c.name, c.text, error), 1);
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A card whose script fails (here at a pattern that would backtrack for ages) fails that use only:
// the battle goes on to its end.
TEST_F(WholeBattleTest, AFailingCardScriptFailsThatUseAndTheBattleGoesOn) {
    LogCapture log;
    // With no b to find, three lazy repeats over 1000 letters from every start come to about 42
    // billion combinations, so the script can only end by being stopped.
    data.Write("Lua/battle/pattern.lua", "return string.find(('a'):rep(1000), '.-.-.-b')");
    auto skills = nlohmann::json::parse(*Common::ReadAssetText("Config/SkillConfig"));
    // Every skill row gets the script, so the failure does not depend on which cards the seed
    // deals.
    for (auto& row : skills["data"]) row["customLua"] = "pattern";
    Fixture<Config::SkillConfig> scripted({{"SkillConfig", skills.dump()}});
    // Dropped so that the battle starts with a fresh Lua state, and dropped again after it so that
    // later tests do not inherit this one.
    Base::LuaCore::DestroyInstanceForTests();

    const App::BattleRun run = App::PlayBattle(App::MakeFirstBattle(7));
    Base::LuaCore::DestroyInstanceForTests();
    ASSERT_TRUE(run.ended);
    // At least three plays are needed, which shows that cards were still being used after the
    // first failure.
    EXPECT_GT(std::count_if(run.log.begin(), run.log.end(),
                            [](const std::string& l) { return l.find(" plays ") != std::string::npos; }),
              2);
    EXPECT_TRUE(log.Contains("Lua module 'battle.pattern' failed"));
}

}  // namespace
}  // namespace Varnok::Testing
