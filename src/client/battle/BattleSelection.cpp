/*
 * Sets the battle's pointer image, picks one of several unit figures by guid, and ties scene
 * objects to cut-scene tracks by name. The selector keeps its guids in step with the figures of
 * its base class, so an index found in one list is valid in the other. The cut-scene controller
 * rebuilds its name table whenever the asset changes, and bindings are looked up in that table.
 */
#include "client/battle/BattleSelection.h"

#include "platform/engine/Scene3D.h"

namespace Varnok::Client {

void CursorManager::SetCursor(int32_t cursorType) {
    switch (static_cast<ECursorType>(cursorType)) {
        case ECursorType::BattleSelectValid: Engine::Cursor::SetPath(battleSelectValid); break;
        case ECursorType::BattleSelectInvalid: Engine::Cursor::SetPath(battleSelectInvalid); break;
        case ECursorType::BattleMoveValid: Engine::Cursor::SetPath(battleMoveValid); break;
        case ECursorType::BattleMoveInvalid: Engine::Cursor::SetPath(battleMoveInvalid); break;
        default: Engine::Cursor::Reset(); break;
    }
}

void ActorSelect::Init() {
    // The base asks again before every selection: the guids are set up once.
    if (isInit) return;
    UISelect::Init();
    actorGUIDList.clear();
}

// The base's Init is called by its qualified name because the override would clear the guid list.
// Both lists grow together, so figure i belongs to guid i.
void ActorSelect::AddActorGUIDObject(Engine::GameObject* obj, const std::string& uuid) {
    UISelect::Init();
    objs.push_back(obj);
    actorGUIDList.push_back(uuid);
}

void ActorSelect::SelectGUID(const std::string& uuid) {
    for (std::size_t i = 0; i < actorGUIDList.size(); ++i)
        if (actorGUIDList[i] == uuid) {
            SetSelectIdx(static_cast<int32_t>(i));
            return;
        }
}

// The index is checked at both ends, so no selection, or one beyond the guids, gives an empty
// string.
std::string ActorSelect::CurrentGUID() const {
    const int32_t index = SelectIdx();
    return index >= 0 && static_cast<std::size_t>(index) < actorGUIDList.size() ? actorGUIDList[static_cast<std::size_t>(index)]
                                                                                : std::string();
}

void PlayableDirectorController::Awake() {
    director = gameObject()->GetComponent<Engine::PlayableDirector>();
    LoadBindingDict();
}

// Must follow a change of asset, or SetBinding would look names up among the previous asset's
// tracks.
void PlayableDirectorController::LoadBindingDict() {
    bindingDict.clear();
    if (!director) return;
    for (const auto& track : director->TrackNames()) bindingDict[track].push_back(track);
}

void PlayableDirectorController::ChangeCutScene(std::shared_ptr<const Engine::TimelineAsset> asset) {
    if (director) director->SetAsset(std::move(asset));
    LoadBindingDict();
}

void PlayableDirectorController::SetBinding(const std::string& trackName, Engine::GameObject* target) {
    auto it = bindingDict.find(trackName);
    if (!director || it == bindingDict.end() || it->second.empty()) return;
    // Several outputs of one name: only the first is bound.
    director->SetBinding(it->second.front(), target);
}

void PlayableDirectorController::Play() {
    if (director) director->Play();
}

}  // namespace Varnok::Client
