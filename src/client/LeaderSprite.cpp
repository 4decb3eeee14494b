/*
 * Resolves a leader's sprite name from its config row, leaving the naming rule itself to the
 * shared LeaderModelName.
 */
#include "client/GameHelper.h"
#include "config/LeaderConfig.h"
#include "player/LeaderData.h"
#include "player/PlayerServices.h"

namespace Varnok::Client::GameHelper {

std::string GetLeaderSpriteName(const Base::LeaderData& leader) {
    const auto* row = leader.GetConfig();
    return row ? Base::Utils::LeaderModelName(*row) : std::string();
}

}  // namespace Varnok::Client::GameHelper
