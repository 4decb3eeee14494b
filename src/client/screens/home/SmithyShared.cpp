/*
 * Collects spare pieces from the city equipment, draws sample gems for display, and wraps text in
 * rank colour tags.
 */
#include "client/screens/home/SmithyShared.h"

#include <cmath>
#include <cstdio>

#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "config/GameConsts.h"
#include "player/PlayerData.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client::Smithy {

Base::EquipList SparePieces(Base::EModifyType kind) {
    Base::EquipList pieces;
    const auto& player = Base::MainGame::playerData;
    if (!player) return pieces;
    for (const auto& piece : player->cityEquipLst) {
        const auto* row = piece ? piece->GetEquipConfig() : nullptr;
        if (row && row->modifyType == kind) pieces.push_back(piece);
    }
    return pieces;
}

std::string SampleGemText(const Config::EquipAttrConfig& kind) {
    // Must be a named local made before the gem: it is destroyed after the return text is built,
    // so the draws are undone.
    SampleDraws keep;
    return GameHelper::GetGemStr(Base::EquipGem(kind));
}

std::string RankColored(int32_t rank, const std::string& text) {
    const Base::Color c = Base::Utils::GetRankColor(rank);
    // Clamps before scaling, so a share of 0.5 gives 128 (80 in hex) and 1.5 gives FF.
    auto byte = [](float share) { return static_cast<unsigned>(std::lround(std::fmin(std::fmax(share, 0.0f), 1.0f) * 255.0f)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return std::string("<color=#") + hex + ">" + text + "</color>";
}

}  // namespace Varnok::Client::Smithy
