// The helpers the story player and its callers share: speaker portraits, backgrounds, the one-line
// stories made in code and the copies of item templates.
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"

namespace Varnok::Client::GameHelper {

// The NPC's own first portrait wins; only an NPC without portraits falls back to the first one of
// its profession. Returns null when neither gives a name, so callers must allow for no picture.
const Engine::Sprite* GetNPCPortrait(const Config::NPCConfig& npc, bool isHead) {
    std::string name;
    if (!npc.Portraits.empty()) {
        name = npc.Portraits.front();
    } else if (const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(npc.Profession)) {
        if (!profession->Portraits.empty()) name = profession->Portraits.front();
    }
    if (name.empty()) return nullptr;
    // "Player" is a reserved portrait name: the picture comes from the current player's choice,
    // not from a unit image.
    if (name == "Player") return GetPlayerPortrait(isHead);
    return ResourceManager::Instance().GetUnitImage(name, isHead);
}

// Builds a story of a single dialog node, for lines that have no row in the story tables.
std::shared_ptr<Config::CustomStoryData> MakeCustomStoryData(int32_t professionId, const std::string& text) {
    auto story = std::make_shared<Config::CustomStoryData>();
    Config::EventNode node;
    node.nodeType = Base::EStoryNodeType::Dialog;
    node.speaker = professionId;
    // Tells the reader of the node that speaker holds a profession id.
    node.isProfession = true;
    node.strParam = text;
    story->nodeLst.push_back(std::move(node));
    return story;
}

const Engine::Sprite* GetWorldMapBg(const std::string& name) { return ResourceManager::Instance().GetImage(GetWorldMapBgPath(name)); }

}  // namespace Varnok::Client::GameHelper

namespace Varnok::Client::ExtendTools {

Engine::GameObject* GetPoolUIObject(Engine::Component* owner, Engine::GameObject* templateObj) {
    return PoolManager::Instance().GetUIPoolObject(owner, templateObj);
}

}  // namespace Varnok::Client::ExtendTools
