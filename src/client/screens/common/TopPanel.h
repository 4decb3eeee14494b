// The overlay every scene of the running game opens on the top layer: it answers the model's events
// with the screens, hints, boxes and saves they call for, since the model never opens a screen
// itself. It has nothing the player works with and lets every click through.
#pragma once

#include <string>
#include <vector>

#include "client/UIPanel.h"

namespace Varnok::Client {

struct PlayerContributionRank;

class TopPanel : public UIPanel {
public:
    // The ranking's display name for a knight: a player's name is shown as they typed it, never
    // read as the texts' colour or size tags.
    static std::string KnightName(const std::string& nickName);
    // The knights other players' ranking gives (entries without a name give none).
    static void SetRankKnights(const std::vector<PlayerContributionRank>& ranks);

    void OnOpen() override;
    void AddListeners() override;
};

}  // namespace Varnok::Client
