// The developer's shortcuts on the in-game debug console: one container of inputs (edited in the
// console) and actions (run by a button), each under a category and a display name. The actions
// change the current game directly through the model's own operations and save nothing; the next
// save of the game writes what they changed.
//
// Only a developer's game registers the container, and every action looks again before it acts,
// so a player's game has neither the options nor their effects. An action that needs a stage run,
// a battle, the war scene or a unit picked in the role list says so (a hint and a warning) and
// changes nothing; an input naming a row the tables lack stops it with an error line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/DebugConsole.h"

namespace Varnok::Engine {
class SceneManager;
}

namespace Varnok::Devtools {

class DebugConsoleOptions : public Engine::DebugOptionContainer {
public:
    // ---- inputs (the console edits them; each action reads only its own) ----
    int32_t TestSoldierCount = 4;
    int32_t TestMaxSoldierRank = 1;
    int32_t InputTalentId = 0;
    int32_t InputProfession = 2001;
    int32_t InputGodEventId = 1;
    int32_t InputItemId = 27;
    int32_t InputEquipId = 86;
    int32_t InputStoryId = 4;
    int32_t EquipId = 1;
    bool bIsMission = true;
    bool bIsEquipment = true;
    int32_t InputTaskId = 35;
    // "可重复播放剧情": lives in the preference "storyJumpCheck" (1 or 0), not in the container.
    static bool GetStoryJumpCheck();
    static void SetStoryJumpCheck(bool on);

    // Every input and action registered under its category and display name.
    DebugConsoleOptions();
    // The registered members point into this very object.
    DebugConsoleOptions(const DebugConsoleOptions&) = delete;
    DebugConsoleOptions& operator=(const DebugConsoleOptions&) = delete;

    // Makes the container with its defaults, keeps it as Current and hands it to the console;
    // nothing in a player's game.
    static void OnStartup();
    // Runs OnStartup once, when the first scene of the process has loaded.
    static void OnStartupAfterFirstScene(Engine::SceneManager& scenes);
    // The container, or none before start-up (and always none in a player's game).
    static DebugConsoleOptions* Current();
    // Forgets the container and takes it off the console (tests start over with it).
    static void Reset();

    // ---- resources ----
    void AddMoney();
    void AddGem();
    void AddItem();
    void AddGear();
    void AddExplorePoint();
    void AddSearchPoint();
    void AddEnginePoint();
    void AddOneMissionEquip();
    void AddOneMissionItem();
    void AddGlobalItem();
    void AddGoldItem();
    void AddOneItem();
    void GetEquipment();
    void GetAllEquipment();
    void CityEquipmentLevelUp();
    void TestStrategyCard();
    void AddWatchAdsTime();
    void AddSpecialItem();
    void AddCard();

    // ---- roster ----
    void SetAllMembersHPRate();
    void SetAllCityRoleHPRate();
    void AllGuildMemberAddExp();
    void AddSelectedExp();
    void GetAllProfession();
    void GetAllNoGuildProfession();
    void AddProfession1001();
    void GetOneProfession();
    void AddProfessionIntoMission();
    void AddTavernRole();
    void AddCityRole();
    void AddSelectedProfessionLevel();
    void AddSelectedUnlockTalentPool();
    void AddSelectedRoleExp();
    void ChangeSelectedRoleTalent();
    void ChangeSelectedRoleBreakup();
    void AddSelectedActorEquipment();
    void RecoveryRoleStamina();
    void AddGundam();
    void AddTraveller();

    // ---- progress ----
    void NewbieGuideMission();
    void TestMission();
    void NewbieMission2();
    void TempTest();
    void EnableTestMode();
    void GenerateBuilding();
    void AddWorldEvent();
    void TriggerStoryEvent();
    void CompleteMainTask();
    void CompleteInputMainTask();
    void CompleteAllWarzone();
    void CompleteNewbie();
    void CleanNewbie();
    void ForceNewDay();
    void ForceRefreshCatShop();
    void ClearRewardCode();
    void AddOneTask();
    void CompletedAllTask();
    void RefreshTavernTime();
    void RefreshCart();
    void RefreshSpCart();
    void RefreshHQBattle();
    void RecoveryChessBattle();
    void ShowConfigTest();

    // ---- battle ----
    void KillAll();
    void ChangeGod();
    void ForceWarzoneWin();
    void GodConfigLst();

    // ---- screens ----
    void OpenBook();
    void OpenOtherBook();
    void OpenMonsterLst();
    void OpenUnUsedMonsterLst();
    void OpenCreateRole();
    void OpenRank();
    void MonsterDebug(int32_t value);

    // ---- replays ----
    void BattleReplayWeb();
    void SaveReplay();
    void StartReplay();

private:
    void RegisterInputs();
    void RegisterResourceAndRosterActions();
    void RegisterProgressActions();
    void RegisterBattleScreenAndReplayActions();
    void AddAction(const std::string& name, void (DebugConsoleOptions::*run)(), const std::string& category,
                const std::string& displayName);
};

// The weather-god report: the weather rows by required warzone, each block "战区：{id} Count={n}"
// and its rows "[rare]Name" by rarity.
std::string WeatherGodReport();

}  // namespace Varnok::Devtools
