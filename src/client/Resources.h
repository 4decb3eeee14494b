// Assets by path convention (ResourceManager), the object pool through which templates are made
// (PoolManager; nothing gives objects back, so every request makes a new one) and the music and
// sound effects (AudioManager; volumes from the preferences "BGM" and "SoundEffect", 0 to 100).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/SceneSingleton.h"
#include "core/Singleton.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Assets.h"

namespace Varnok::Base {
class Creature;
}

namespace Varnok::Client {

class ResourceManager : public Base::Singleton<ResourceManager> {
public:
    Engine::GameObject* GetCellAvator(const std::string& name);
    Engine::GameObject* GetNPCMapAvator(const std::string& name);
    Engine::GameObject* GetSkeletonObject(const std::string& name);
    Engine::GameObject* LoadSkeletonObj(const std::string& name);
    Engine::GameObject* GetEffect(const std::string& name);
    Engine::GameObject* GetTrap(const std::string& name);
    Engine::GameObject* GetMapCellObject(const std::string& name);
    Engine::GameObject* GetHQBuildingObject(const std::string& name);
    Engine::GameObject* GetScenePrefab(const std::string& name);

    const Engine::Sprite* GetImage(const std::string& path);
    const Engine::AudioClip* GetAudioClip(const std::string& path);
    const Engine::Sprite* GetEquipSprite(const std::string& name);
    const Engine::Sprite* GetItemSprite(const std::string& name);
    // "Paladinskill_11" for an empty name.
    const Engine::Sprite* GetSkillSprite(const std::string& name);
    const Engine::Sprite* GetBuffImage(const std::string& name);
    const Engine::Sprite* GetBuildEventImage(const std::string& name);
    const Engine::Material* GetUIGreyMat();

    static std::string GetEquipPath(const std::string& name) { return "Sprite/Equip/" + name; }
    static std::string GetItemPath(const std::string& name) { return "Sprite/Item/" + name; }
    static std::string GetSkillPath(const std::string& name) { return "Sprite/Skill/" + name; }
    static std::string GetBuffPath(const std::string& name) { return "Sprite/Buff/" + name; }
    static std::string GetBuildingPath(const std::string& name) { return "Sprite/Building/" + name; }
    static std::string GetUnitPortraitPath(const std::string& name) { return "Sprite/Unit/Profession/" + name; }

    // A portrait: the whole picture, or (head) the second sprite of its sheet.
    const Engine::Sprite* GetUnitImage(const std::string& name, bool head);
    // The creature's portrait; a failure logs "<name><row name>没有立绘！" and is passed on.
    const Engine::Sprite* GetUnitImage(const Base::Creature& creature, bool head);
    static std::string GetUnitImageName(const Base::Creature& creature);
    // The picture of a map avatar: the image of its template "Prefab/MapAvator/<name>" (read from a
    // copy made and destroyed at once), else the sprite "Sprite/MapAvator/<name>"; none for "".
    const Engine::Sprite* GetNPCImage(const std::string& name);

private:
    const Engine::Material* greyMat_ = nullptr;
};

class PoolManager : public Base::Singleton<PoolManager> {
public:
    std::map<std::string, std::vector<Engine::GameObject*>> pool;
    Engine::GameObject* PopPoolItem(const std::string& key, const std::string& path);
    void PushPoolItem(const std::string& key, Engine::GameObject* obj);
    Engine::GameObject* GetUIPoolObject(Engine::Component* screen, Engine::GameObject* templateObj);
    void ReleaseUIPoolObject(Engine::Component* screen, Engine::GameObject* obj);
    Engine::GameObject* GetPoolObject(const std::string& path);
};

class AudioManager : public SceneSingleton<AudioManager> {
public:
    Engine::AudioSource* bgmSource = nullptr;
    std::string bgmName;

    void Init() override;
    void Awake() override;
    void BGMRefresh();
    void PlayBGM(const std::string& name);
    std::string GetCurBGM() const;
    void StopBGM();
    // Stops the music only when the source's clip is the one last asked for; the name itself is
    // not compared.
    void StopBGM(const std::string& name);
    bool IsPlayingBGM() const { return !bgmName.empty(); }
    void PlaySoundEffect(const std::string& name);

    static float Volume(const char* preference);
};

}  // namespace Varnok::Client
