// Lending heroes: the player picks home-base roles to deploy to the web service with a short
// comment each, sees how often they were borrowed and claims the reward of that count.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class UISelect;

inline constexpr std::size_t kHeroCommentChars = 20;

// The reward pool and the words for a borrow count; pool 0 when nothing is due yet.
struct BorrowRewardTier {
    int32_t pool = 0;
    std::string message;
};
BorrowRewardTier BorrowRewardFor(int32_t borrowCount);

class UploadRoleItem : public UIListItem<Base::ServerHelpRolePtr> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Image* roleImg = nullptr;
    UISelect* select = nullptr;
    std::shared_ptr<Base::Adventurer> helpRole;

    void DrawToDo(const Base::ServerHelpRolePtr& slot) override;
    void RefreshRole();
    void ChangeDesc();
    void OnClickRemove();
};

class UploadRolePanel : public UIPanel {
public:
    static constexpr int32_t UploadTechId = 37;

    Engine::Text* invitedText = nullptr;
    Engine::Text* uploadText = nullptr;
    Engine::GameObject* upgradeBtnObj = nullptr;
    UIListRoot* selectedLstRoot = nullptr;
    std::shared_ptr<Base::ServerHelpUserData> invitedData;
    std::vector<Base::ServerHelpRolePtr> uploadRoleLst;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void InitLst();
    void Refresh();
    void HandleOnClickItem(const Base::ServerHelpRolePtr& slot, UploadRoleItem* item);
    void OnClickManage();
    void OnClickUpgradeUpload();
    void OnClickGetInvitedTime();

private:
    std::unique_ptr<UIList<Base::ServerHelpRolePtr, UploadRoleItem>> selectedLst_;
    std::shared_ptr<int> alive_;  // replaced at every opening: a reply for an older one is dropped
    bool deploying_ = false;
};

}  // namespace Varnok::Client
