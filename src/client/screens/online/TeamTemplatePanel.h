// The player's saved line-ups: the list (apply, look, delete, look at a pasted share code) and one
// template's page with its share code. A pasted code is only ever shown, never added or applied.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class RoleReviewItem;

// Room for names on the list and the page: a template name and its author come from other players.
inline constexpr std::size_t kTemplateNameChars = 50;
inline constexpr std::size_t kTemplateAuthorChars = 24;

// Reads a pasted share code and opens its page; a code that does not read says so and changes
// nothing. False when it did not read.
bool WatchTeamTemplateCode(const std::string& code);

class TeamTemplateItem : public UIListItem<Base::TeamTemplatePtr> {
public:
    Engine::Text* nameText = nullptr;
    Engine::GameObject* applyBtn = nullptr;
    UIListRoot* roleLstRoot = nullptr;
    void DrawToDo(const Base::TeamTemplatePtr& teamTemplate) override;
    void OnClickDetail();
    void OnClickDelete();
    void OnClickApply();

private:
    std::unique_ptr<UIList<SimpleUnitInfoData, SimpleUnitInfo>> roleLst_;
};

class TeamTemplatePanel : public UIPanel {
public:
    struct Args {
        std::vector<Base::TeamTemplatePtr> templates;
    };
    Args args;
    UIListRoot* templateLstRoot = nullptr;
    std::vector<Base::TeamTemplatePtr> _templateDataLst;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClickWatchTemplate();

private:
    void Redraw();
    std::unique_ptr<UIList<Base::TeamTemplatePtr, TeamTemplateItem>> templateLst_;
};

class TeamTemplateDetailPanel : public UIPanel {
public:
    struct Args {
        Base::TeamTemplatePtr teamTemplate;
    };
    Args args;
    UIListRoot* roleLstRoot = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* playerNameText = nullptr;
    Engine::Text* idText = nullptr;
    Base::TeamTemplatePtr _template;

    void Awake() override;
    void OnOpen() override;
    void OnClickShareTemplate();

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::Adventurer>, RoleReviewItem>> roleLst_;
};

}  // namespace Varnok::Client
