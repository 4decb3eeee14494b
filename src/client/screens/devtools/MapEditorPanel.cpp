/*
 * Lists the map files and shows a summary of the one picked: its scene, its size, and how many
 * cells it has of each terrain type and with a building. Start shows either the list or the
 * developers-only note, RefreshList hands the list a callback, and a pick comes back through it to
 * ShowMap, which reads the file anew each time. Maps are only read here, not written.
 */
#include "client/screens/devtools/MapEditorPanel.h"

#include <map>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/devtools/EditorFiles.h"
#include "client/screens/devtools/MapList.h"
#include "core/DebugInfo.h"
#include "core/FileUtils.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/engine/Ui.h"
#include "world/older/MapScene.h"

namespace Varnok::Client {

void MapEditorPanel::Start() {
    const bool allowed = EditorFiles::Allowed();
    if (devOnlyNote) devOnlyNote->SetActive(!allowed);
    if (mapList) mapList->gameObject()->SetActive(allowed);
    if (mapInfoText) mapInfoText->SetText(allowed ? "选择一张地图" : "");
    if (allowed) RefreshList();
}

void MapEditorPanel::RefreshList() {
    // Asked again because the screen also binds RefreshList as a handler, which can run without
    // Start's check.
    if (!mapList || !EditorFiles::Allowed()) return;
    mapList->Init([this](const std::string& name) { ShowMap(name); });
}

void MapEditorPanel::ShowMap(const std::string& name) {
    // Set before the file is read, so curMapName names the pick even when the map cannot be shown.
    curMapName = name;
    auto path = EditorFiles::FilePath(EditorFiles::kMapFolder, name);
    if (!path || !mapInfoText) return;
    Base::SceneData data;
    try {
        Json::FromJson(Common::FileUtils::LoadConfigText(*path), data);
    } catch (const std::exception& e) {
        // A damaged map shows nothing of itself.
        Base::DebugInfo::Error("地图文件损坏:" + path->string() + " " + e.what());
        GameHelper::ShowHint("地图文件损坏!");
        // Replaces the summary of the map picked before, which would otherwise stay under the new
        // pick.
        mapInfoText->SetText(name);
        return;
    }
    // Ordered by key, so the terrain lines come in rising type number whatever the order of the
    // cells. Cells of types 2, 0 and 2 give "地形 0: 1" and then "地形 2: 2"; a type without cells
    // gets no line.
    std::map<int32_t, int32_t> byType;
    int32_t buildings = 0;
    for (const auto& cell : data.map) {
        ++byType[static_cast<int32_t>(cell.type)];
        if (cell.building != Base::BuildingType::None) ++buildings;
    }
    std::string text = Common::StrFormat("{0}\n场景: {1} (编号 {2})\n大小: {3} x {4}\n格子: {5}  建筑: {6}", name,
                                         data.sceneName, data.sceneID, data.sizeX, data.sizeY, data.map.size(), buildings);
    for (const auto& [type, count] : byType) text += Common::StrFormat("\n地形 {0}: {1}", type, count);
    mapInfoText->SetText(text);
}

void MapEditorPanel::Return() {
    UIManager::Instance().ClearPanel(panelName);
    UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
}

VARNOK_SCREEN(MapEditorPanel) {
    screen.Field("mapList", &MapEditorPanel::mapList).Required()
        .Field("mapInfoText", &MapEditorPanel::mapInfoText).Required()
        .Field("devOnlyNote", &MapEditorPanel::devOnlyNote).Required()
        .Bind("RefreshList", &MapEditorPanel::RefreshList)
        .Bind("Return", &MapEditorPanel::Return);
}

}  // namespace Varnok::Client
