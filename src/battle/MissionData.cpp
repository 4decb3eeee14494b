#include "battle/MissionData.h"

#include <algorithm>
#include <string>

#include "core/DebugInfo.h"
#include "core/FileUtils.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"

namespace Varnok::Base {

namespace {
void MoveIntoUnits(std::vector<int32_t>& ids, std::vector<MissionUnitData>& units) {
    for (int32_t id : ids) units.push_back({id, 1});
    ids.clear();
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}
}  // namespace

void MissionWaveData::Init() {
    MoveIntoUnits(idPools, unitDatas);
    MoveIntoUnits(bossIds, bossDatas);
}

void MissionData::SetBossSource(std::shared_ptr<WorldMapInstance> source, int32_t level) {
    missionLevel = level;
    mapSource = std::move(source);
}

std::shared_ptr<MissionData> MissionData::LoadMissionFile(std::string_view fileName) {
    // Mission names come from table rows, which can be replaced by downloaded files: a name must
    // stay a file of the mission folder.
    const std::string path = "Mission/" + std::string(fileName) + ".txt";
    const auto folder = Common::PersistentDataPath() / "Mission";
    if (fileName.find_first_of("/\\") != std::string_view::npos ||
        !Common::PathInside(folder, std::string(fileName) + ".txt")) {
        DebugInfo::Error("关卡文件名不合法:" + std::string(fileName.substr(0, fileName.find('\0'))));
        return nullptr;
    }
    std::optional<std::string> text = Common::FileUtils::LoadPersistenDataText(path);
    if (!text || IsBlank(*text)) return nullptr;
    // A damaged file must not take the editor or the stage down with it.
    try {
        Json::Node node = Json::ParseText(*text);
        if (!node.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &node);
        auto mission = std::make_shared<MissionData>();
        Json::ReadAs(node, *mission, path);
        return mission;
    } catch (const std::exception& e) {
        DebugInfo::Error("关卡文件损坏:" + path + " " + e.what());
        return nullptr;
    }
}

}  // namespace Varnok::Base
