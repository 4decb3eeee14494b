// The smaller pieces of the battle scene: the battle's pointer images, the selector that shows one
// of several unit figures by guid, and the cut-scene player that binds scene objects to tracks by
// name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/SceneSingleton.h"
#include "client/Widgets.h"
#include "platform/engine/CutScene.h"

namespace Varnok::Client {

enum class ECursorType : int32_t {
    Default = 0,
    BattleSelectValid = 1,
    BattleSelectInvalid = 2,
    BattleMoveValid = 3,
    BattleMoveInvalid = 4,
};

// The pointer over the battle (and the world) scene.
class CursorManager : public SceneSingleton<CursorManager> {
public:
    std::string battleSelectValid = "Sprite/Cursor/BattleSelectValid";
    std::string battleSelectInvalid = "Sprite/Cursor/BattleSelectInvalid";
    std::string battleMoveValid = "Sprite/Cursor/BattleMoveValid";
    std::string battleMoveInvalid = "Sprite/Cursor/BattleMoveInvalid";

    // The four battle kinds have their images; any other value gives the system's pointer.
    void SetCursor(int32_t cursorType);
    void SetCursor(ECursorType cursorType) { SetCursor(static_cast<int32_t>(cursorType)); }
};

// Shows the figure of one unit among its children, by the unit's guid.
class ActorSelect : public UISelect {
public:
    std::vector<std::string> actorGUIDList;
    void Init() override;
    void AddActorGUIDObject(Engine::GameObject* obj, const std::string& uuid);
    // A guid it does not hold leaves it as it is.
    void SelectGUID(const std::string& uuid);
    // The guid shown now, or empty.
    std::string CurrentGUID() const;
};

// Binds scene objects to the tracks of the cut-scene beside it, by track name.
class PlayableDirectorController : public Engine::Component {
public:
    Engine::PlayableDirector* director = nullptr;
    std::map<std::string, std::vector<std::string>> bindingDict;

    void Awake() override;
    void LoadBindingDict();
    void ChangeCutScene(std::shared_ptr<const Engine::TimelineAsset> asset);
    // A name the cut-scene lacks does nothing.
    void SetBinding(const std::string& trackName, Engine::GameObject* target);
    void Play();
};

}  // namespace Varnok::Client
