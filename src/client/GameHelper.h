// The client's static helpers (GameHelper is a namespace, reopened by the description texts):
// popups and hints, the tooltip and the two waiting overlays, costs that show a hint when the
// player is short, time and count formats, the clock, sprites by name, coordinate conversions and
// a few text helpers. The element lookups are in client/ElementRefs.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ElementRefs.h"
#include "config/BaseConfig.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Math.h"

namespace Varnok::Base {
class CommonReward;
class Creature;
class EquipData;
enum class EHQBuildingType : int32_t;
class LeaderData;
}

namespace Varnok::Config {
struct CustomStoryData;
struct NPCConfig;
}

namespace Varnok::Engine {
class Camera;
struct Sprite;
}

namespace Varnok::Config {
struct ProfessionConfig;
}

namespace Varnok::Client {
class UIPanel;
}

namespace Varnok::Client::GameHelper {

using Action = std::function<void()>;

// ---- boxes and hints ----
// Hint toasts created and not yet finished; each new one waits 0.5 s more per hint still showing.
int32_t ShowHintCount();
void ShowHint(const std::string& str);
void ShowMessageBox(const std::string& str, Action todo = nullptr);
void ShowConfirmMessageBox(const std::string& str, Action confirmTodo = nullptr, Action cancelTodo = nullptr);
void ShowMultiConfirmMessageBox(const std::string& str, const std::string& confirm1Str, const std::string& confirm2Str,
                                Action confirmTodo1, Action confirmTodo2 = nullptr, Action cancelTodo = nullptr);
void ShowBugReportMessageBox(const std::string& extraStr);
void ShowErrorMessageBox(const std::string& str, Action todo = nullptr);
// Opens the text-input screen; limitCharacter -1 means no limit.
void ShowInputText(std::function<void(const std::string&)> inputTodo, int32_t limitCharacter, const std::string& title,
                   const std::string& initStr = "");
// The equipment list over the player's spare pieces for the owner's slot: ordinary pieces, or
// toolsman modifications of that slot kind (any for -1) that the owner's profession may use.
void ShowEquipmentLstPanel(const std::shared_ptr<Base::Creature>& owner, int32_t index);
void ShowToolsmanEquipmentLstPanel(const std::shared_ptr<Base::Creature>& owner, int32_t index);
// The level-up screen of the main technology of the player's building of that type; nothing opens
// for a building the player has not built or one without a main technology.
void UpgradeMainTechnology(Base::EHQBuildingType type);
// The reward popup on the top layer.
Engine::GameObject* ShowCommonReward(const std::shared_ptr<Base::CommonReward>& reward);
// While set, the top overlay hands every reward it would show to it.
void RedirectCommonReward(std::function<void(const std::shared_ptr<Base::CommonReward>&)> redirect);
const std::function<void(const std::shared_ptr<Base::CommonReward>&)>& CommonRewardRedirect();
// A hint for a refused card (EUseCardResult 1 to 8); nothing for success or another value.
void ShowUseCardResult(int32_t result);

// ---- tooltip and overlays ----
void ShowTip(const std::string& str, Engine::GameObject* obj);
void HideTip();
void TryHideSelfTip(Engine::GameObject* obj);
// 1: shown over the whole top layer; 2: told status 2; 0: loading done (adverts) or hidden (net).
void SetAdsStatus(int32_t status);
void SetNetStatus(int32_t status);
void SetLoadingAdsCode(int32_t code);
int32_t LoadingAdsCode();

inline constexpr const char* DarkColorStr = "#871F78";

// ---- costs ----
bool CostPlayerGold(int32_t cost);
bool CostPlayerGem(int32_t cost);
bool CostPlayerGodCheat(int32_t cost);
bool CostScoreItem(const Config::ItemKVP& item);
bool CostScoreItem(const std::vector<Config::ItemKVP>& costLst);
// The cost list of a reward pool row; short (or no such row): hint "物资不足!".
bool CostScoreItem(int32_t rewardPoolConfigId);
// Pays item 50 x hpHeal, then heals the unit and hints "回复HPx{0}"; nothing when short.
void HealPointHealRole(const std::string& guid, int32_t hpHeal);
// What recycling an equipment gives: 100 of item 27 for a tools-man modification, else the formula.
Config::ItemKVP RecycleEquipItem(const Base::EquipData& data);
// "{0}x{1}" with the item's name and the count.
std::string GetItemCountStr(const Config::ItemKVP& item);
// The player's portrait ("Player_Male" for index 0, "Player_Female" otherwise); none for -1.
const Engine::Sprite* GetPlayerPortrait(bool isHead);
const Engine::Sprite* GetOtherPlayerPortrait(int32_t portraitIndex, bool isHead);
// An NPC's portrait: its first own portrait, else its profession's first; "Player" is the player's.
const Engine::Sprite* GetNPCPortrait(const Config::NPCConfig& npc, bool isHead);
// A story of one line said by a profession (a borrowed hero's message), for the story player.
std::shared_ptr<Config::CustomStoryData> MakeCustomStoryData(int32_t professionId, const std::string& text);

// ---- formats and clock ----
std::string GetPlayTimeStr(int64_t seconds);
std::string GetCostTimeStr(int64_t costTime);
// A Unix time stamp text: 13 digits are milliseconds, 10 digits seconds; anything else (another
// length, a sign, a space, any other character) gives the minimum date.
Common::DateTime ConvertToDateTime(const std::string& timestamp);
Common::DateTime GetCurrentTime();
int64_t GetCurrentTimeTick();

// ---- coordinates, geometry, colours and texts ----
Engine::Vec3 CalcCellBuildingCoordToUICoord(int32_t x, int32_t y);
std::pair<int32_t, int32_t> CalcUICoordToBuildingCoord(Engine::Vec3 uiPos);
Engine::Vec3 CalcWorldMapCoordToUICoord(Engine::Vec2 pos);
Engine::Vec2 CalcUICoordToWorldMapCoord(Engine::Vec3 uiPos);
float VectorAngle(Engine::Vec2 from, Engine::Vec2 to);
// The scene point under a screen point (pixels, origin bottom-left) at the camera's own depth; the
// point itself (depth 0) without a camera.
Engine::Vec3 ScreenPointToWorldPoint(const Engine::Camera* camera, float x, float y);
Engine::Vec2 Lerp(Engine::Vec2 from, Engine::Vec2 to, float p);
Engine::Color HexToColor(const std::string& hex);
std::string ToRedFormat(const std::string& str);
std::string ReplaceKeyword(const std::string& str);
std::string GetDialogText(const std::string& str);
std::string MidStrEx(const std::string& source, const std::string& startstr, const std::string& endstr);
std::string GetMissionDirectory();
std::string GetMapDirectory();
// Sprites by naming convention.
std::string GetTerrainSpritePath(int32_t cellType);
std::string GetWorldMapBgPath(const std::string& name);
// The background picture of that name (the story player's and the world map's).
const Engine::Sprite* GetWorldMapBg(const std::string& name);
void SetItemIcon(Engine::GameObject* imgObj, int32_t itemId);

// ---- the role screens' figure ----
// The one figure object that the role screens show, kept under the client core (made at the
// first call). Our units are pictures, not skeletal models: the profession's whole unit image
// stands on it, in its Image.
Engine::GameObject* UISkeletonObject();
void ChangeUISkeletonRoot(const Config::ProfessionConfig& profession);

// ---- war leaders ----
// The name a leader's head image goes by (ResourceManager::GetUnitImage(name, true)): its row's
// model, the player's own figure for the commander; empty without a row.
std::string GetLeaderSpriteName(const Base::LeaderData& leader);

}  // namespace Varnok::Client::GameHelper

namespace Varnok::Client::ExtendTools {

// A new copy of the template beside it, for the owner (the pool never hands an object back).
Engine::GameObject* GetPoolUIObject(Engine::Component* owner, Engine::GameObject* templateObj);

}  // namespace Varnok::Client::ExtendTools

namespace Varnok::Base {
enum class BuildingType : int32_t;
enum class CellType : int32_t;
}  // namespace Varnok::Base

namespace Varnok::Client::GameHelper {

// A map-scene building's picture: "Sprite/Building/" + its kind's lower-case name + "_01".
std::string GetBuildingSpritePath(Base::BuildingType type);
const Engine::Sprite* GetBuildingSprite(Base::BuildingType type);
// A terrain's picture ("Sprite/Terrain/" + the cell type's number).
const Engine::Sprite* GetTerrainSprite(Base::CellType cellType);

}  // namespace Varnok::Client::GameHelper
