// Plays the stories on top as a player does: each line tapped, each guide step clicked at the
// centre of what the guide screen points at.
#pragma once

#include <string>
#include <vector>

#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/BattleGuidePanel.h"
#include "platform/engine/UiExtras.h"
#include "support/ScreenDriver.h"

namespace Varnok::Testing {

// The guide screen while it is up.
inline Client::BattleGuidePanel* OpenGuideScreen() {
    auto* guide = Client::UIManager::Instance().GetCachedPanel<Client::BattleGuidePanel>(Client::UIPanelType::BattleGuidePanel);
    return guide && guide->IsOpen() ? guide : nullptr;
}

inline bool StoryShowing() { return Client::UIManager::Instance().IsPanelOpening(Client::UIPanelType::StoryPanel); }

// To the end of the stories; the names of the elements pointed at, in order.
inline std::vector<std::string> PlayGuidedStories(ScreenDriver& driver) {
    std::vector<std::string> pointed;
    for (int i = 0; i < 600 && (StoryShowing() || OpenGuideScreen()); ++i) {
        if (auto* guide = OpenGuideScreen()) {
            Engine::GameObject* target = guide->mask->target();
            pointed.push_back(target ? target->name() : std::string("(none)"));
            if (!target) break;
            driver.engine().LayoutNow();
            driver.ClickAt(Engine::ScreenCenter(*target));
        } else if (!driver.Click("StoryPanel/Root/TapArea")) {
            driver.Seconds(0.5);
        }
        driver.Frames(1);
    }
    return pointed;
}

}  // namespace Varnok::Testing
