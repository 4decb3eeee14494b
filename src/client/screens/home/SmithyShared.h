// What the smithy's screens share: the spare pieces they work on and the samples they draw only to
// show (a recipe's piece, a gem kind's gem), which leave the shared generator where they found it so
// that looking at the smithy never moves the rules' draws.
#pragma once

#include <string>

#include "core/Random.h"
#include "defs/ItemEnums.h"
#include "units/UnitRecords.h"

namespace Varnok::Config {
struct EquipAttrConfig;
}

namespace Varnok::Client::Smithy {

// Puts the shared generator back as it was when the guard goes.
class SampleDraws {
public:
    SampleDraws() : saved_(Base::Utils::RandomTool::Shared()) {}
    ~SampleDraws() { Base::Utils::RandomTool::Shared() = saved_; }
    SampleDraws(const SampleDraws&) = delete;
    SampleDraws& operator=(const SampleDraws&) = delete;

private:
    Base::SubtractiveRandom saved_;
};

// The player's spare pieces of one modification kind, in list order (none without player data).
Base::EquipList SparePieces(Base::EModifyType kind);

// The attribute text of a level-1 gem of the kind, drawn as a sample.
std::string SampleGemText(const Config::EquipAttrConfig& kind);

// "<color=#RRGGBB>text</color>" in the colour of a rank.
std::string RankColored(int32_t rank, const std::string& text);

}  // namespace Varnok::Client::Smithy
