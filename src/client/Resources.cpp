/*
 * Turns short names into asset paths under fixed folders, and fetches pictures, clips and game
 * objects from the engine by them. The prefab getters go through PopPoolItem, which hands out a
 * stored object if its key has one and otherwise instantiates the template; the picture getters
 * ask the asset store directly. Music runs through one looping source that AudioManager sets up in
 * Awake, and the music methods check for it first, while a sound effect gets a short-lived object
 * of its own. Volumes are read from the preferences at set-up, at BGMRefresh and for each effect.
 */
#include "client/Resources.h"

#include "config/CreatureConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Preferences.h"
#include "units/Creature.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

}  // namespace

Engine::GameObject* ResourceManager::GetCellAvator(const std::string& name) {
    // The prefix keeps these apart in the pool from objects of the same name stored under the bare
    // name.
    return PoolManager::Instance().PopPoolItem("CellAvator_" + name, "Prefab/CellAvator/" + name);
}
Engine::GameObject* ResourceManager::GetNPCMapAvator(const std::string& name) {
    return PoolManager::Instance().PopPoolItem(name, "Prefab/MapAvator/" + name);
}
Engine::GameObject* ResourceManager::GetSkeletonObject(const std::string& name) {
    return PoolManager::Instance().PopPoolItem(name, "Prefab/Skeleton/" + name);
}
Engine::GameObject* ResourceManager::LoadSkeletonObj(const std::string& name) {
    // Without this test an empty name would ask for the bare folder "Prefab/Skeleton/".
    return name.empty() ? nullptr : GetSkeletonObject(name);
}
Engine::GameObject* ResourceManager::GetEffect(const std::string& name) {
    return PoolManager::Instance().PopPoolItem(name, "Prefab/Effect/" + name);
}
Engine::GameObject* ResourceManager::GetTrap(const std::string& name) {
    return PoolManager::Instance().PopPoolItem(name, "Prefab/Trap/" + name);
}
Engine::GameObject* ResourceManager::GetMapCellObject(const std::string& name) {
    return PoolManager::Instance().PopPoolItem(name, "Prefab/Cell/" + name);
}
Engine::GameObject* ResourceManager::GetHQBuildingObject(const std::string& name) {
    return PoolManager::Instance().PopPoolItem(name, "Prefab/HQBuilding/" + name);
}
Engine::GameObject* ResourceManager::GetScenePrefab(const std::string& name) {
    return PoolManager::Instance().PopPoolItem("ScenePrefab_" + name, "Prefab/Scene/" + name);
}

const Engine::Sprite* ResourceManager::GetImage(const std::string& path) { return E().assets().GetSprite(path); }
const Engine::AudioClip* ResourceManager::GetAudioClip(const std::string& path) { return E().assets().GetAudioClip(path); }
const Engine::Sprite* ResourceManager::GetEquipSprite(const std::string& name) { return GetImage(GetEquipPath(name)); }
const Engine::Sprite* ResourceManager::GetItemSprite(const std::string& name) { return GetImage(GetItemPath(name)); }
const Engine::Sprite* ResourceManager::GetSkillSprite(const std::string& name) {
    return GetImage(GetSkillPath(name.empty() ? "Paladinskill_11" : name));
}
const Engine::Sprite* ResourceManager::GetBuffImage(const std::string& name) { return GetImage(GetBuffPath(name)); }
const Engine::Sprite* ResourceManager::GetBuildEventImage(const std::string& name) {
    return GetImage(GetBuildingPath(name));
}
const Engine::Material* ResourceManager::GetUIGreyMat() {
    // The engine's assets go with their engine; the cached one is looked up again each time.
    greyMat_ = E().assets().GetMaterial("Material/UIGrey");
    return greyMat_;
}

const Engine::Sprite* ResourceManager::GetUnitImage(const std::string& name, bool head) {
    const std::string path = "Sprite/unit/Profession/" + name;
    if (!head) return GetImage(path);
    auto sheet = E().assets().GetSprites(path);
    if (sheet.size() > 1) return sheet[1];
    // An icon drawn in place of a portrait has no head of its own: it stands for both.
    if (sheet.size() == 1 && sheet[0]->icon) return sheet[0];
    // Reached when the sheet is empty or holds one sprite that is no icon. That single sprite then
    // stands in for the head; an empty sheet gives null, so callers must expect it.
    Base::DebugInfo::Warning(path + "没有头像");
    return sheet.empty() ? nullptr : sheet[0];
}

const Engine::Sprite* ResourceManager::GetUnitImage(const Base::Creature& creature, bool head) {
    try {
        // Only an exception ends up in the catch below. A picture that comes back null is returned
        // as it is, without the error log.
        return GetUnitImage(GetUnitImageName(creature), head);
    } catch (...) {
        const auto* row = creature.GetCreatureConfig();
        Base::DebugInfo::Error(creature.Name + (row ? row->Name : std::string()) + "没有立绘！");
        throw;
    }
}

std::string ResourceManager::GetUnitImageName(const Base::Creature& creature) {
    // The creature's row is its profession, monster or NPC row; its portraits are listed there.
    const auto* row = creature.GetCreatureConfig();
    if (!row || row->Portraits.empty()) return {};
    // Kind is the index into the row's portraits: with three listed, kind 2 takes the last and
    // kind 3 gives the empty name. A negative kind turns into a huge size_t and fails the same
    // range test.
    const auto kind = static_cast<std::size_t>(creature.Kind);
    return kind < row->Portraits.size() ? row->Portraits[kind] : std::string();
}

Engine::GameObject* PoolManager::PopPoolItem(const std::string& key, const std::string& path) {
    if (auto it = pool.find(key); it != pool.end() && !it->second.empty()) {
        // Objects leave in the order they were stored. The pointer is copied out first, because
        // the erase calls below invalidate both the element and, for the last one, the map entry.
        Engine::GameObject* obj = it->second.front();
        it->second.erase(it->second.begin());
        if (it->second.empty()) pool.erase(it);
        return obj;
    }
    return E().Instantiate(path, nullptr);
}

void PoolManager::PushPoolItem(const std::string& key, Engine::GameObject* obj) { pool[key].push_back(obj); }

// The clone becomes a sibling of its template, whose parent is read here, so the template must not
// be null. ReleaseUIPoolObject destroys such clones instead of storing them.
Engine::GameObject* PoolManager::GetUIPoolObject(Engine::Component*, Engine::GameObject* templateObj) {
    return E().Clone(templateObj, templateObj->parent());
}

void PoolManager::ReleaseUIPoolObject(Engine::Component*, Engine::GameObject* obj) { E().Destroy(obj); }

Engine::GameObject* PoolManager::GetPoolObject(const std::string& path) {
    // An unknown path gives null here, where PopPoolItem would go straight to Instantiate.
    if (!E().assets().HasTemplate(path)) return nullptr;
    return E().Instantiate(path, nullptr);
}

// A stored 80 becomes 0.8. The float divisor matters: whole-number division would turn everything
// below 100 into 0.
float AudioManager::Volume(const char* preference) { return Common::Preferences::GetInt(preference) / 100.0f; }

void AudioManager::Init() { E().DontDestroyOnLoad(gameObject()); }

void AudioManager::Awake() {
    SceneSingleton<AudioManager>::Awake();
    bgmSource = gameObject()->GetOrAddComponent<Engine::AudioSource>();
    bgmSource->loop = true;
    bgmSource->SetVolume(Volume("BGM"));
}

void AudioManager::BGMRefresh() {
    if (bgmSource) bgmSource->SetVolume(Volume("BGM"));
}

void AudioManager::PlayBGM(const std::string& name) {
    // Kept even when there is no source yet, and IsPlayingBGM goes by this name alone.
    bgmName = name;
    if (!bgmSource) return;
    bgmSource->Stop();
    bgmSource->SetClipPath("Bgm/" + name);
    bgmSource->Play();
}

std::string AudioManager::GetCurBGM() const { return bgmSource ? bgmSource->clipName() : std::string(); }

void AudioManager::StopBGM() {
    if (!bgmSource) return;
    bgmSource->Stop();
    // With the clip gone, the overload below finds nothing left to stop.
    bgmSource->clip = nullptr;
}

void AudioManager::StopBGM(const std::string&) {
    if (bgmSource && bgmSource->clip && bgmSource->clipName() == bgmName) StopBGM();
    // Cleared whether or not the clip matched, so IsPlayingBGM turns false either way; the
    // overload without a name leaves bgmName alone.
    bgmName.clear();
}

void AudioManager::PlaySoundEffect(const std::string& name) {
    Engine::GameObject* obj = E().CreateObject("SoundEffect");
    auto* source = obj->AddComponent<Engine::AudioSource>();
    source->SetClipPath("Sound/" + name);
    source->SetVolume(Volume("SoundEffect"));
    source->Play();
    // The object lives three seconds, which is the longest an effect can sound.
    E().scheduler().After(obj, 3.0, [obj] { Engine::Engine::Get().Destroy(obj); });
}

}  // namespace Varnok::Client
