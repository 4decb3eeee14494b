/*
 * Registers the buff table and derives the values a buff row leaves implicit: drive types, layer
 * or duration counting, bracketed name and layer cap.
 */
#include "config/BuffConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::BuffConfig)

namespace Varnok::Config {

using Base::EBuffLayerType;
using Base::EBuffMaxLayer;

std::vector<Base::EBuffDriveType> BuffConfig::GetDriveTypeLst() const {
    std::vector<Base::EBuffDriveType> lst{driveType};
    lst.insert(lst.end(), extraDriveTypeLst.begin(), extraDriveTypeLst.end());
    return lst;
}

// Without an override, a buff that changes attributes counts layers, and one with an empty
// attrList counts a duration.
bool BuffConfig::IsLayerBuff() const {
    switch (showBuffLayerTypeOverride) {
        case EBuffLayerType::Layer: return true;
        case EBuffLayerType::Duration: return false;
        default: return !attrList.empty();
    }
}

bool BuffConfig::IconIsLayerBuff() const {
    switch (iconBuffLayerTypeOverride) {
        case EBuffLayerType::Layer: return true;
        case EBuffLayerType::Duration: return false;
        // An icon without its own override follows IsLayerBuff, including that method's override.
        default: return IsLayerBuff();
    }
}

std::string BuffConfig::GetBuffName() const { return "【" + Name + "】"; }

int32_t BuffConfig::GetMaxBuffLayer() const {
    switch (maxLayer) {
        case EBuffMaxLayer::Max: return 100;
        case EBuffMaxLayer::One: return 1;
        case EBuffMaxLayer::NotLimited: return 999;
        // A custom cap below 1 becomes 1, so the default customLayer of 0 still allows one layer.
        case EBuffMaxLayer::Custom: return customLayer > 1 ? customLayer : 1;
    }
    return 1;
}

}  // namespace Varnok::Config
