// The battle replays: the service's replays of this version and the player's own last battle,
// each watched in the battle scene (another version's is refused) or, for the player's own,
// uploaded under a name.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleInitInfo.h"
#include "client/UIList.h"
#include "client/UIPanel.h"
#include "platform/base/Reflect.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

struct ServerReplay;

// One entry of the list; its JSON form is what travels to and from the service.
struct BattleReplayData {
    std::shared_ptr<Base::BattleReplayInfo> info;
    std::string title;
    std::string accountId;  // the uploader's, empty for the player's own
    VARNOK_REFLECT(BattleReplayData, Varnok::Reflect::NoBase, info, title, accountId)
};
using BattleReplayDataPtr = std::shared_ptr<BattleReplayData>;

inline constexpr const char* kOwnReplayTitle = "【我的回忆】";
inline constexpr std::size_t kReplayTitleChars = 16;
inline constexpr std::size_t kReplayIdChars = 12;

// The version text this game records its battles with; only replays of it play.
std::string ReplayVersion();
// An entry read from the service's list; none when its record does not read.
BattleReplayDataPtr ReadServerReplay(const ServerReplay& replay);
// The list as the inn shows it: the service's replays of this version and the player's own
// battle while it is not uploaded; "暂无作战经历!" instead of an empty list. The reply opens the
// screen only while `stillWanted` (when given) says so.
void ShowBattleReplays(std::function<bool()> stillWanted = nullptr);

class BattleReplayItem : public UIListItem<BattleReplayDataPtr> {
public:
    Engine::Text* title = nullptr;
    Engine::Text* idText = nullptr;
    Engine::GameObject* uploadObj = nullptr;
    std::shared_ptr<Base::BattleReplayInfo> _replayInfo;

    void DrawToDo(const BattleReplayDataPtr& entry) override;
    void ClickWatchReplay();
    void ClickUpload();
};

// Sends the entry under that name; one upload at a time. The reply marks the player's own record
// uploaded and saves, whether or not the list is still open.
void UploadBattleReplay(const BattleReplayDataPtr& entry, const std::string& name);

class BattleReplayLstPanel : public UIPanel {
public:
    struct Args {
        std::vector<BattleReplayDataPtr> replays;
    };
    Args args;
    UIListRoot* replayLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override;
    void Redraw();

private:
    std::unique_ptr<UIList<BattleReplayDataPtr, BattleReplayItem>> replayLst_;
};

}  // namespace Varnok::Client
