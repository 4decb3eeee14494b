/*
 * Finds who stands on a side of a story node, wraps stories made in code as event rows, and
 * filters event tags.
 */
#include "config/EventConfig.h"

#include "config/ConfigLoader.h"

namespace Varnok::Config {

const std::vector<int32_t>& EventNode::GetSpeakerPosLst(int32_t posType) const {
    // The method returns a reference, so the no-match case needs a list that outlives the call.
    static const std::vector<int32_t> none;
    for (const auto& info : actorSceneInfoLst)
        if (static_cast<int32_t>(info.position) == posType) return info.npcLst;
    return none;
}

std::shared_ptr<EventConfig> CustomStoryData::GetEventConfig() const {
    auto row = std::make_shared<EventConfig>();
    row->SetInfo(0, "");
    // The nodes are copied, so later changes to nodeLst do not reach a row already handed out.
    row->eventNodes = nodeLst;
    return row;
}

std::vector<const EventTagConfig*> EventTagConfigManager::GetGoodsLst() {
    std::vector<const EventTagConfig*> out;
    ConfigManager<EventTagConfig>::Instance().Foreach([&out](const EventTagConfig& row) {
        if (row.tagType == Base::EEventTagType::Goods) out.push_back(&row);
    });
    return out;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::EventConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::EventTagConfig)
