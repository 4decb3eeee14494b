// Story events, played node by node by the story player, and the event tags of buildings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {

// Who stands on one side of an actor scene.
struct ActorSceneInfo {
    Base::EActorScenePosType position = Base::EActorScenePosType::Left;
    std::vector<int32_t> npcLst;
    VARNOK_REFLECT(ActorSceneInfo, Varnok::Reflect::NoBase, position, npcLst)
};

struct EventNode {
    Base::EStoryNodeType nodeType = Base::EStoryNodeType::Dialog;
    int32_t speaker = 0;  // an NPC, or a profession when isProfession
    bool isProfession = false;
    int32_t position = 0;
    std::string strParam;  // text, or the name of a background, music, sound or guide, or seconds
    std::vector<ActorSceneInfo> actorSceneInfoLst;

    // The NPCs standing on that side (the node's own list), or an empty list.
    const std::vector<int32_t>& GetSpeakerPosLst(int32_t posType) const;

    VARNOK_REFLECT(EventNode, Varnok::Reflect::NoBase, nodeType, speaker, isProfession, position, strParam,
                   actorSceneInfoLst)
};

struct EventConfig : BaseConfig {
    bool hiddenBlur = false;
    std::vector<EventNode> eventNodes;
    std::vector<int32_t> nextEventIDs;
    std::vector<std::string> options;
    std::vector<int32_t> joinNPCs;
    std::vector<int32_t> unlockSystems;
    int32_t rewardId = 0;  // drop given when the event completes; 0 = none
    VARNOK_REFLECT(EventConfig, BaseConfig, hiddenBlur, eventNodes, nextEventIDs, options, joinNPCs, unlockSystems,
                   rewardId)
};

// A story made in code rather than read from the table (a borrowed hero's message); it is played
// as an event of id 0 and never recorded as completed.
struct CustomStoryData {
    std::vector<EventNode> nodeLst;
    std::shared_ptr<EventConfig> GetEventConfig() const;
};
using CustomStoryDataPtr = std::shared_ptr<CustomStoryData>;

struct EventTagConfig : BaseConfig {
    Base::EEventTagType tagType = Base::EEventTagType::Goods;
    VARNOK_REFLECT(EventTagConfig, BaseConfig, tagType)
};

class EventTagConfigManager : public ConfigManager<EventTagConfig> {
public:
    // The Goods tags in table order: the cards of the divination screen.
    static std::vector<const EventTagConfig*> GetGoodsLst();
};

}  // namespace Varnok::Config
