#include "client/StandIns.h"

#include <algorithm>

#include "battle/BattleFieldManager.h"
#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "platform/base/Format.h"
#include "platform/base/Preferences.h"
#include "units/CommonReward.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void InputTextPanel::OnOpen() {
    const std::string title = GetParam<std::string>(2);
    const std::string init = GetParam<std::string>(3);
    if (titleText && !title.empty()) titleText->SetText(title);
    if (inputField) inputField->SetTextWithoutNotify(init);
}

void InputTextPanel::ClickConfirm() {
    auto action = GetParam<std::function<void(const std::string&)>>(0);
    const int32_t limit = GetParam<int32_t>(1, -1);
    const std::string text = inputField ? inputField->text() : std::string();
    if (limit != -1 && CharacterCount(text) > static_cast<std::size_t>(limit)) {
        GameHelper::ShowHint(Common::StrFormat("文本超过上限(最大{0}字符)!", limit));
        return;
    }
    ClosePanel();
    if (action) action(text);
}

void BlackScreenPanel::OnOpen() {
    duration_ = std::max(GetParam<float>(0, 1.0f), 0.0f);
    action_ = GetParam<std::function<void()>>(1);
    elapsed_ = 0;
    ran_ = false;
    if (black) black->SetAlpha(0);
}

void BlackScreenPanel::Update() {
    elapsed_ += E().time().deltaTime;
    const float third = duration_ / 3;
    float alpha = 1;
    if (third > 0 && elapsed_ < third) alpha = elapsed_ / third;
    if (elapsed_ >= third && !ran_) {
        ran_ = true;
        auto action = action_;
        if (action) action();
    }
    if (third > 0 && elapsed_ > 2 * third) alpha = std::max(0.0f, 1 - (elapsed_ - 2 * third) / third);
    if (black) black->SetAlpha(alpha);
    if (elapsed_ >= duration_ && ran_) ClosePanel();
}

void SelectRoleItem::DrawToDo(const Base::RoleDataPtr& role) {
    GetRefsText("Label")->SetText(role ? Common::StrFormat("{0}  Lv.{1}", role->name, role->level) : std::string());
}

void SelectMultiRolePanel::OnOpen() {
    roles_ = GetParam<std::vector<Base::RoleDataPtr>>(0);
    chosen.clear();
    if (descText) descText->SetText(GetParam<std::string>(3));
    if (!list_) list_ = UIList<Base::RoleDataPtr, SelectRoleItem>::Create(listRoot, false);
    Redraw();
}

void SelectMultiRolePanel::Toggle(const Base::RoleDataPtr& role) {
    auto it = std::find(chosen.begin(), chosen.end(), role);
    if (it != chosen.end()) {
        chosen.erase(it);
    } else if (static_cast<int32_t>(chosen.size()) < GetParam<int32_t>(1)) {
        chosen.push_back(role);
    } else {
        GameHelper::ShowHint("选择的数量已达上限!");
    }
    Redraw();
}

void SelectMultiRolePanel::Redraw() {
    if (!list_) return;
    list_->Init(roles_, nullptr, [this](const Base::RoleDataPtr& role, SelectRoleItem*) { Toggle(role); });
    for (auto* item : list_->GetShowItems())
        item->SetSingleSelected(std::find(chosen.begin(), chosen.end(), item->data) != chosen.end());
    if (countText) countText->SetText(Common::StrFormat("已选择 {0}/{1}", chosen.size(), GetParam<int32_t>(1)));
}

void SelectMultiRolePanel::ClickConfirm() {
    auto action = GetParam<SelectRolesAction>(2);
    std::vector<std::shared_ptr<Base::Adventurer>> units;
    for (const auto& role : chosen)
        if (role) units.push_back(Base::Utils::GetAdventurerFromData(*role));
    ClosePanel();
    if (action) action(units);
}

void CommonRewardMessage::Init(const std::shared_ptr<Base::CommonReward>& reward,
                               const std::shared_ptr<Base::CommonReward>& extraReward) {
    InitTitle("——·获得奖励·——");
    std::string text = reward ? reward->GetRewardStr() : std::string();
    if (extraReward && !extraReward->IsEmpty()) text += "\n" + extraReward->GetRewardStr();
    if (content) content->SetText(text);
}

void CommonRewardMessage::InitTitle(const std::string& text) {
    if (title) title->SetText(text);
}

void CommonRewardMessage::ClickClose() {
    auto done = std::move(closeEvent);
    E().Destroy(gameObject());
    if (done) done();
}


// The privacy screen until the player has agreed once, then the title screen.
void StartUpSceneInitiator::Start() {
    if (Common::Preferences::GetInt("Privacy", 0) == 1) UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
    else UIManager::Instance().OpenPanel(UIPanelType::PrivacyPanel);
}

void BattleSceneStandIn::Start() {
    ClientCore::Instance().SetSceneManager(this);
    UIManager::Instance().OpenPanel(UIPanelType::CellBattleUIPanel);
}

void BattleSceneStandIn::OnDestroy() {
    if (ClientCore* core = ClientCore::TryInstance(); core && core->sceneManager == this) core->SetSceneManager(nullptr);
    SceneBehaviour::OnDestroy();
}

void BattleStandInPanel::OnOpen() {
    auto& manager = Base::BattleFieldManager::Instance();
    const auto& building = manager.settings ? manager.settings->building : nullptr;
    if (info)
        info->SetText(building ? Common::StrFormat("在建筑 {0} 开战（战斗画面尚未制作完成）", building->id)
                               : std::string("战斗画面尚未制作完成"));
}

void BattleStandInPanel::ClickBack() { ClientCore::Instance().BattleBackToWorld(); }

}  // namespace Varnok::Client
