/*
 * Fills a clickable list with the names of the map files and creates new square map files from
 * three text inputs. Init can run before Awake, so either of them may build the list, and the
 * second finds it already made. A click goes from the item to the action handed to Init. NewMap
 * checks its input, then reports the outcome as a hint; it does not redraw the list, so a new file
 * appears at the next Init.
 */
#include "client/screens/devtools/MapList.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/devtools/EditorFiles.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void TextBtnItem::DrawToDo(const std::string& text) {
    mapName = text;
    if (mapNameText) mapNameText->SetText(text);
}

void MapList::Awake() {
    if (!list) list = UIList<std::string, TextBtnItem>::Create(scrollRoot, false);
}

void MapList::Init(std::function<void(const std::string&)> action) {
    // The including screen may hide the list before it ever woke.
    if (!list) Awake();
    if (!list) return;
    list->Init(EditorFiles::List(EditorFiles::kMapFolder), nullptr, [action](const std::string& name, TextBtnItem*) {
        if (action) action(name);
    });
}

void MapList::NewMap() {
    if (!EditorFiles::Allowed()) return;
    const std::string fileName = nameInput ? nameInput->text() : std::string();
    const std::string sceneName = sceneNameInput ? sceneNameInput->text() : std::string();
    // A missing input and text that is no number both become 0, which the check below refuses
    // along with negative sizes.
    const int32_t size = sizeInput ? EditorFiles::ParseInt(sizeInput->text()).value_or(0) : 0;
    if (fileName.empty() || size <= 0 || sceneName.empty() || size > kMaxSize || !EditorFiles::IsFileName(fileName)) {
        GameHelper::ShowHint("输入不合法");
        return;
    }
    // The side must be odd: 255, the largest allowed, passes, while 254 is refused here.
    if (size % 2 == 0) {
        GameHelper::ShowHint("Size不能为偶数");
        return;
    }
    switch (EditorFiles::Create(EditorFiles::kMapFolder, fileName, EditorFiles::NewMapText(size, sceneName))) {
        case EditorFiles::CreateResult::Created: GameHelper::ShowHint("地图创建成功!"); break;
        case EditorFiles::CreateResult::Exists: GameHelper::ShowHint("该地图已存在!"); break;
        case EditorFiles::CreateResult::BadName: GameHelper::ShowHint("输入不合法"); break;
    }
}

VARNOK_CLASSES(MapList) {
    Engine::Registry::Register<TextBtnItem>("TextBtnItem", "BaseUIItem")
        .Field("mapNameText", &TextBtnItem::mapNameText).Required();
    // NewMap still tests these inputs for null, although they are required, and treats a missing
    // one as empty input.
    Engine::Registry::Register<MapList>("MapList")
        .Field("scrollRoot", &MapList::scrollRoot).Required()
        .Field("nameInput", &MapList::nameInput).Required()
        .Field("sceneNameInput", &MapList::sceneNameInput).Required()
        .Field("sizeInput", &MapList::sizeInput).Required()
        .Bind("NewMap", &MapList::NewMap);
}

}  // namespace Varnok::Client
