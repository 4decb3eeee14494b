// GameHelper's small shared operations: costs that show a hint when short, formats, the clock,
// coordinate conversions, colours and texts.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/ClientPlayerServices.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "battle/UnitFormulas.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "units/EquipData.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"

namespace Varnok::Client::GameHelper {
namespace {

constexpr int32_t kGemItem = 30;
constexpr int32_t kWishStoneItem = 41;
constexpr int32_t kHealPointItem = 50;
constexpr int32_t kRecycleItem = 27;

// Hands the payment's result back unchanged and speaks up only on failure, so a caller can branch
// on the cost function itself without a message of its own. The charge has already been tried by
// then, since its result is the argument.
bool PaidOrHint(bool paid, const char* hint) {
    if (!paid) ShowHint(hint);
    return paid;
}

}  // namespace

bool CostPlayerGold(int32_t cost) { return PaidOrHint(ClientPlayerServices().UseMoney(cost), "金币不足！"); }
bool CostPlayerGem(int32_t cost) {
    return PaidOrHint(ClientPlayerServices().CostScoreItem({Config::ItemKVP(kGemItem, cost)}), "绚辉石不足！");
}
bool CostPlayerGodCheat(int32_t cost) {
    return PaidOrHint(ClientPlayerServices().CostItem(kWishStoneItem, cost), "许愿石不足！");
}
// This form and the list form stay silent when short, so the caller must tell the player; only the
// form taking a reward pool id shows a hint.
bool CostScoreItem(const Config::ItemKVP& item) { return CostScoreItem(std::vector<Config::ItemKVP>{item}); }
bool CostScoreItem(const std::vector<Config::ItemKVP>& costLst) { return ClientPlayerServices().CostScoreItem(costLst); }

// The price is the item list of a reward pool row. A missing row counts as unpaid and gives the
// same hint as a shortage, so a wrong id never lets something through for free.
bool CostScoreItem(int32_t rewardPoolConfigId) {
    const auto* pool = Config::GetConfig<Config::RewardPoolConfig>(rewardPoolConfigId);
    const bool paid = pool && CostScoreItem(pool->GetItemKvpLst());
    return PaidOrHint(paid, "物资不足!");
}

// One item 50 is paid for each point of HP: healing 30 takes 30 of them. Payment comes first, so a
// shortage leaves the role as it was, and it ends without a hint.
void HealPointHealRole(const std::string& guid, int32_t hpHeal) {
    if (!CostScoreItem(Config::ItemKVP(kHealPointItem, hpHeal))) return;
    ClientPlayerServices().ChangeRoleHP(guid, hpHeal);
    ShowHint(Common::StrFormat("回复HPx{0}", hpHeal));
}

// Equipment whose row says ToolsmanModify gives a flat 100 of item 27; the rest, equipment without
// a row included, is priced by the formula.
Config::ItemKVP RecycleEquipItem(const Base::EquipData& data) {
    const auto* row = data.GetEquipConfig();
    if (row && row->modifyType == Base::EModifyType::ToolsmanModify) return {kRecycleItem, 100};
    return {kRecycleItem, Base::UnitFormulas::CalcEquipRecycle(data)};
}

// An unknown item keeps its count but loses its name, so 3 of it reads "x3" instead of failing.
std::string GetItemCountStr(const Config::ItemKVP& item) {
    const auto* row = Config::ItemConfigManager::GetConfig(item.itemId);
    return Common::StrFormat("{0}x{1}", row ? row->Name : std::string(), item.count);
}

// -1 means no portrait and gives null, which is also what the empty player services lead to. 0 is
// the male picture and every other index the female one.
const Engine::Sprite* GetOtherPlayerPortrait(int32_t portraitIndex, bool isHead) {
    if (portraitIndex == -1) return nullptr;
    return ResourceManager::Instance().GetUnitImage(portraitIndex != 0 ? "Player_Female" : "Player_Male", isHead);
}

const Engine::Sprite* GetPlayerPortrait(bool isHead) { return GetOtherPlayerPortrait(ClientPlayerServices().PortraitIndex(), isHead); }

std::string GetPlayTimeStr(int64_t seconds) {
    // Exactly one hour reads "1小时" (the minutes branch ends below 60 minutes).
    if (seconds < 3600) return Common::StrFormat("{0}分", seconds / 60);
    // Whole hours only, the rest is dropped: 7199 seconds reads "1小时".
    return Common::StrFormat("{0}小时", seconds / 3600);
}

// Up to and including 600 seconds the text has minutes and seconds, so 600 reads "10分0秒"; from 601
// on the seconds are dropped. 90061 gives 1 day, then 3661 / 3600 = 1 hour, then 61 / 60 = 1
// minute.
std::string GetCostTimeStr(int64_t costTime) {
    if (costTime <= 600) return Common::StrFormat("{0}分{1}秒", costTime / 60, costTime % 60);
    return Common::StrFormat("{0}天{1}小时{2}分", costTime / 86400, costTime % 86400 / 3600, costTime % 3600 / 60);
}

Common::DateTime ConvertToDateTime(const std::string& timestamp) {
    // The text comes from the web service: a sign, a space or any other character is no time stamp,
    // and a reply must never throw out of the mail sync or the clock sync.
    if (timestamp.size() != 13 && timestamp.size() != 10) return Common::DateTime::MinValue();
    int64_t value = 0;
    for (char c : timestamp) {
        if (c < '0' || c > '9') return Common::DateTime::MinValue();
        value = value * 10 + (c - '0');
    }
    // Thirteen digits are milliseconds and ten are seconds, hence the factor of 1000. The length
    // check above also keeps the value far below the int64_t limit.
    return Common::DateTime::FromUnixMillisecondsLocal(timestamp.size() == 13 ? value : value * 1000);
}

Common::DateTime GetCurrentTime() { return Base::TimeManager::Instance().GetCurrentTime(); }
int64_t GetCurrentTimeTick() { return Base::TimeManager::Instance().GetCurrentTimeTick(); }

// Cells are 200 units wide; cell (16, 1) lies at the UI origin, and cell (0, 0) at (-3200, -200).
Engine::Vec3 CalcCellBuildingCoordToUICoord(int32_t x, int32_t y) {
    return {static_cast<float>(x * 200 - 3200), static_cast<float>(y * 200 - 200), 0};
}
// Undoes the conversion above for cells from 0 up. The 0.5 rounds to the nearest cell, because the
// cast only cuts off: x = -3110 gives -15.55 + 0.5 + 16 = 0.95, so cell 0, while x = -3090 gives
// 1.05, so cell 1.
std::pair<int32_t, int32_t> CalcUICoordToBuildingCoord(Engine::Vec3 uiPos) {
    return {static_cast<int32_t>(uiPos.x / 200 + 0.5f + 16), static_cast<int32_t>(uiPos.y / 200 + 0.5f + 1)};
}
// A plain shift with no scaling, undone by the function below; change the two offsets in both or
// neither.
Engine::Vec3 CalcWorldMapCoordToUICoord(Engine::Vec2 pos) { return {pos.x - 4096, pos.y - 3072, 0}; }
Engine::Vec2 CalcUICoordToWorldMapCoord(Engine::Vec3 uiPos) { return {uiPos.x + 4096, uiPos.y + 3072}; }

// Signed angle in degrees, from -180 to 180. A turn from (1, 0) to (0, 1) has a positive cross
// product and so gives -90; the opposite turn gives 90.
float VectorAngle(Engine::Vec2 from, Engine::Vec2 to) {
    const float root = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
    // A vector of zero length has no direction, and dividing by this root would give no usable
    // number.
    if (root < 1e-15f) return 0;
    // Rounding can push the quotient of parallel vectors slightly past 1, where acos returns NaN.
    const float dot = std::clamp((from.x * to.x + from.y * to.y) / root, -1.0f, 1.0f);
    float angle = std::acos(dot) * 57.29578f;
    if (from.x * to.y - from.y * to.x > 0) angle = -angle;
    return angle;
}

Engine::Vec2 Lerp(Engine::Vec2 from, Engine::Vec2 to, float p) {
    const float t = std::min(p, 1.0f);
    return from + (to - from) * t;
}

// Expects six hex digits without a leading "#": "FF8000" gives 1, 128 / 255 = 0.502 and 0, with
// full alpha. Text that is too short or starts a channel with a non-hex character makes substr or
// stoi throw.
Engine::Color HexToColor(const std::string& hex) {
    auto channel = [&](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0f; };
    return {channel(0), channel(2), channel(4), 1};
}

std::string ToRedFormat(const std::string& str) { return "<color=red>" + str + "</color>"; }

std::string ReplaceKeyword(const std::string& str) {
    auto& player = ClientPlayerServices();
    const std::string name = player.HasPlayerData() ? player.UserName() : std::string("---");
    std::string out = str;
    const std::string key = "#PlayerName";
    // The search goes on behind the inserted name, so a player name that itself contains the
    // keyword cannot keep the loop running forever.
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + name.size()))
        out.replace(at, key.size(), name);
    return out;
}

std::string GetDialogText(const std::string& str) { return str.empty() ? std::string() : ReplaceKeyword(str); }

// Returns what lies between the first startstr and the next endstr after it: "a[b]c" with "[" and
// "]" gives "b". Searching behind the start mark lets both marks be the same text. A missing mark
// gives an empty string, just as an empty middle does.
std::string MidStrEx(const std::string& source, const std::string& startstr, const std::string& endstr) {
    const std::size_t start = source.find(startstr);
    if (start == std::string::npos) return {};
    const std::size_t from = start + startstr.size();
    const std::size_t end = source.find(endstr, from);
    if (end == std::string::npos) return {};
    return source.substr(from, end - from);
}

std::string GetMissionDirectory() { return Common::PersistentDataPath().string() + "/Mission"; }
std::string GetMapDirectory() { return Common::PersistentDataPath().string() + "/Map"; }

std::string GetTerrainSpritePath(int32_t cellType) { return "Sprite/Terrain/" + std::to_string(cellType); }
std::string GetWorldMapBgPath(const std::string& name) { return "Sprite/Bg/" + name; }

// Unlike GetItemCountStr, an unknown item throws here. The empty name addresses imgObj itself
// unless its table has an entry under that name; an object without an Image is left alone.
void SetItemIcon(Engine::GameObject* imgObj, int32_t itemId) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    if (!row) throw std::out_of_range("no item row " + std::to_string(itemId));
    if (auto* img = GetRefsImage(imgObj, "")) img->SetSprite(ResourceManager::Instance().GetItemSprite(row->Icon));
}

}  // namespace Varnok::Client::GameHelper
