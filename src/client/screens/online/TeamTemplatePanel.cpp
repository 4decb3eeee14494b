/*
 * Shows saved team templates as a list and one template on a page of its own. A list item can open
 * that page, delete its template after a question, or send ApplyTeamTemplate, which this list also
 * hears and answers by closing. Share codes link two ends: the page copies one to the clipboard,
 * and WatchTeamTemplateCode reads one and opens the same page for a team that need not be in the
 * player's list. TeamTemplateChanged makes the list take the player's current templates and
 * redraw.
 */
#include "client/screens/online/TeamTemplatePanel.h"

#include <exception>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/RoleReviewItem.h"
#include "client/screens/online/OutsideText.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

constexpr const char* kBadCode = "解析失败!请使用正确的代码!";

}  // namespace

// Returns whether the code could be read. The player gets one general hint for any unreadable
// code, while the exact reason goes to the log.
bool WatchTeamTemplateCode(const std::string& code) {
    Base::TeamTemplatePtr shown;
    try {
        shown = Base::PlayerData::ReadShareCode(code);
    } catch (const std::exception& e) {
        GameHelper::ShowHint(kBadCode);
        Base::DebugInfo::Error(std::string("队伍配置代码无法读取: ") + e.what());
        return false;
    }
    // Outside the try block, so an error while opening the page is not reported as a bad code.
    UIManager::Instance().OpenPanel(UIPanelType::TeamTemplateDetailPanel, shown);
    return true;
}

// ---------------------------------------------------------------- one template of the list

void TeamTemplateItem::DrawToDo(const Base::TeamTemplatePtr& teamTemplate) {
    // Created at the first draw and kept, so later draws of this item refill the same list.
    if (!roleLst_) roleLst_ = UIList<SimpleUnitInfoData, SimpleUnitInfo>::Create(roleLstRoot, false);
    SetOutsideText(nameText, teamTemplate ? teamTemplate->name : std::string(), kTemplateNameChars);
    const auto* player = Player();
    // Only templates made by the current account can be applied; one from another account can
    // still be looked at. OnClickApply tests the same condition again, so the rule does not hang
    // on the button being hidden.
    applyBtn->SetActive(teamTemplate && player && teamTemplate->accountId == player->accountId);
    std::vector<SimpleUnitInfoData> units;
    if (teamTemplate)
        for (const auto& unit : teamTemplate->GetRoleLst()) units.emplace_back(unit);
    roleLst_->Init(units, nullptr, nullptr);
}

void TeamTemplateItem::OnClickDetail() {
    if (data) UIManager::Instance().OpenPanel(UIPanelType::TeamTemplateDetailPanel, data);
}

void TeamTemplateItem::OnClickDelete() {
    // The template is held by its own pointer: the item may be redrawn with another one while the
    // question is open, and the answer must still delete the one that was named.
    const auto chosen = data;
    if (!chosen) return;
    GameHelper::ShowConfirmMessageBox(Common::StrFormat("确定删除队伍模板“{0}”吗？", BoundedOutsideText(chosen->name, kTemplateNameChars)),
                                      [chosen] {
                                          // Fetched again when the answer comes, since the player
                                          // present at the click may be gone by then.
                                          auto* player = Player();
                                          if (!player) return;
                                          player->DeleteTemplate(chosen);
                                          ClientCore::Instance().SavePlayerData();
                                      });
}

void TeamTemplateItem::OnClickApply() {
    const auto* player = Player();
    if (!data || !player || data->accountId != player->accountId) return;
    // The item changes nothing itself. Whoever listens receives the template, and the panel closes
    // through its own listener.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ApplyTeamTemplate, Base::MsgParam::Of(data));
}

// ---------------------------------------------------------------- the list

void TeamTemplatePanel::Awake() {
    UIPanel::Awake();
    templateLst_ = UIList<Base::TeamTemplatePtr, TeamTemplateItem>::Create(templateLstRoot, false);
}

void TeamTemplatePanel::OnOpen() {
    // The templates come from whoever opens the panel; the player's own list is read only after
    // the first TeamTemplateChanged.
    _templateDataLst = args.templates;
    Redraw();
}

void TeamTemplatePanel::AddListeners() {
    AddListener(Base::EEvent::TeamTemplateChanged, [this](const Base::MsgParam&) {
        // The list was handed over as a copy: follow the player's own list from here.
        if (const auto* player = Player()) _templateDataLst = player->teamTemplateLst;
        Redraw();
    });
    AddListener(Base::EEvent::ApplyTeamTemplate, [this](const Base::MsgParam&) { ClosePanel(); });
}

void TeamTemplatePanel::Redraw() { templateLst_->Init(_templateDataLst, nullptr, nullptr); }

void TeamTemplatePanel::OnClickWatchTemplate() {
    // The result is not needed here, because WatchTeamTemplateCode shows the hint for a bad code
    // itself.
    GameHelper::ShowInputText([](const std::string& code) { WatchTeamTemplateCode(code); }, -1,
                              "粘贴你想要查看的队伍配置代码", Engine::Engine::Get().backend().Services().GetClipboard());
}

// ---------------------------------------------------------------- one template's page

void TeamTemplateDetailPanel::Awake() {
    UIPanel::Awake();
    roleLst_ = UIList<std::shared_ptr<Base::Adventurer>, RoleReviewItem>::Create(roleLstRoot, false);
}

void TeamTemplateDetailPanel::OnOpen() {
    _template = args.teamTemplate;
    // An empty template stands in for a missing one, so the lines below and OnClickShareTemplate
    // can use _template without a null check on its parts.
    if (!_template) _template = std::make_shared<Base::TeamTemplate>();
    idText->SetText(Common::StrFormat("Id:{0}", _template->accountId));
    // The name is cut before the label is added, so the label takes no room from it. The label has
    // 4 characters and the outer limit allows 8 more than the name's, so the second cut never
    // shortens a name that has passed the first.
    SetOutsideText(nameText, "队伍名:" + BoundedOutsideText(_template->name, kTemplateNameChars), kTemplateNameChars + 8);
    SetOutsideText(playerNameText, "军团长:" + BoundedOutsideText(_template->accountName, kTemplateAuthorChars),
                   kTemplateAuthorChars + 8);
    // A click on a role opens its info page; an empty slot does nothing.
    roleLst_->Init(_template->GetRoleLst(), nullptr, [](const std::shared_ptr<Base::Adventurer>& unit, RoleReviewItem*) {
        if (unit) UIManager::Instance().OpenPanel(UIPanelType::RoleSimpleInfoPanel, unit);
    });
}

void TeamTemplateDetailPanel::OnClickShareTemplate() {
    if (!_template) return;
    Engine::Engine::Get().backend().Services().SetClipboard(Base::PlayerData::ToShareCode(*_template));
    GameHelper::ShowHint("复制队伍模板成功！");
}

// ---------------------------------------------------------------- descriptions

namespace {

// A template of the new game's leader and its first barracks roles, made the way the
// preparation screen makes one (it is not added to the player's list).
Base::TeamTemplatePtr PreviewTemplate() {
    auto* player = Player();
    // Without a leader there is no template: the list preview then stays empty, and the page
    // preview falls back to the empty template of OnOpen.
    if (!player || player->GetHeroLst().empty()) return nullptr;
    auto t = std::make_shared<Base::TeamTemplate>();
    // The leader's record is copied, but the barracks records below are added as they are, so
    // changing them through this template would change the player's own roles.
    t->heroRole = std::make_shared<Base::SerializableRoleData>(*player->GetHeroLst().front());
    for (const auto& record : player->cityRoleLst) {
        // Stops at three roles; a smaller barracks simply gives a shorter team.
        if (t->roleLst.size() >= 3) break;
        t->roleLst.push_back(record);
    }
    // The player's own account id, so the apply button shows in the list preview.
    t->accountId = player->accountId;
    t->accountName = player->userName.empty() ? "军团长" : player->userName;
    t->guid = "0123456789abcdef0123456789abcdef";
    t->name = "先锋队";
    return t;
}

}  // namespace

VARNOK_CLASSES(TeamTemplatePanel) {
    Engine::Registry::Register<TeamTemplateItem>("TeamTemplateItem", "BaseUIItem")
        .Field("nameText", &TeamTemplateItem::nameText).Required()
        .Field("applyBtn", &TeamTemplateItem::applyBtn).Required()
        .Field("roleLstRoot", &TeamTemplateItem::roleLstRoot).Required()
        .Bind("OnClickDetail", &TeamTemplateItem::OnClickDetail)
        .Bind("OnClickDelete", &TeamTemplateItem::OnClickDelete)
        .Bind("OnClickApply", &TeamTemplateItem::OnClickApply);
}

VARNOK_SCREEN(TeamTemplatePanel) {
    screen.Arg("templates", &TeamTemplatePanel::Args::templates).Required()
        .Field("templateLstRoot", &TeamTemplatePanel::templateLstRoot).Required()
        .Bind("OnClickWatchTemplate", &TeamTemplatePanel::OnClickWatchTemplate)
        .Preview([] {
            std::vector<Base::TeamTemplatePtr> list;
            if (auto t = PreviewTemplate()) list.push_back(t);
            return PanelArgs{list};
        });
}

VARNOK_SCREEN(TeamTemplateDetailPanel) {
    screen.Arg("teamTemplate", &TeamTemplateDetailPanel::Args::teamTemplate).Required()
        .Field("roleLstRoot", &TeamTemplateDetailPanel::roleLstRoot).Required()
        .Field("nameText", &TeamTemplateDetailPanel::nameText).Required()
        .Field("playerNameText", &TeamTemplateDetailPanel::playerNameText).Required()
        .Field("idText", &TeamTemplateDetailPanel::idText).Required()
        .Bind("OnClickShareTemplate", &TeamTemplateDetailPanel::OnClickShareTemplate)
        .Preview([] { return PanelArgs{PreviewTemplate()}; });
}

}  // namespace Varnok::Client
