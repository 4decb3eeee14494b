/*
 * Lets the player pick one soldier and mark others as food, shows what the training would give and
 * then carries it out. Picking a soldier sets selected and runs RedrawRole, which rebuilds foods_
 * from the records; food clicks flip a mark on these shared entries, and RefreshResult asks for
 * the new result. ClickTrain checks the marks, asks for confirmation if promoted soldiers would be
 * lost, and hands copies to Train, which saves on success.
 */
#include "client/screens/home/SoldierTrainPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// The points are capped before they are compared, so 480 with 50 exp ends at 500 and counts as a
// gain, while 500 with 50 stays at 500 and needs a new attribute or skill to count.
bool GainsAnything(const Base::Adventurer& unit, const Base::TrainResult& result) {
    const int32_t points = std::clamp(unit.professionMasterPoint + result.exp, 0, SoldierTrainPanel::kMaxPoints);
    return points > unit.professionMasterPoint || !result.attrLst.empty() || !result.chargeSkillLst.empty() ||
           !result.passiveSkillLst.empty();
}

}  // namespace

std::vector<Base::RoleDataPtr> GetTrainableRoles() {
    auto* player = Player();
    if (!player || player->cityRoleLst.empty()) return {};
    // Which soldier is to be trained does not narrow the list; the model still asks for one.
    const auto any = Base::Utils::GetAdventurerFromData(*player->cityRoleLst.front());
    return any ? player->GetTrainRoleLst(*any) : std::vector<Base::RoleDataPtr>{};
}

void SoldierTrainPanel::Awake() {
    UIPanel::Awake();
    roleLst_ = UIList<SimpleUnitInfoData, SimpleUnitInfo>::Create(roleLstRoot, true);
    dogFoodLst_ = UIList<std::shared_ptr<Base::DogFoodData>, DogFoodItem>::Create(dogFoodLstRoot, false);
}

void SoldierTrainPanel::OnOpen() {
    const auto roles = GetTrainableRoles();
    // Opens on the first trainable soldier, or on none, which RedrawRole draws as blank texts and
    // an empty bar.
    selected = roles.empty() ? nullptr : Base::Utils::GetAdventurerFromData(*roles.front());
    RefreshRoleLst();
    RedrawRole();
}

void SoldierTrainPanel::AddListeners() {
    AddListener(Base::EEvent::SoldierTrained, [this](const Base::MsgParam&) {
        RedrawRole();
        RefreshRoleLst();
    });
}

void SoldierTrainPanel::OnClose() { selected = nullptr; }

void SoldierTrainPanel::RefreshRoleLst() {
    std::vector<SimpleUnitInfoData> roles;
    SimpleUnitInfoData current;
    for (const auto& record : GetTrainableRoles()) {
        roles.emplace_back(record);
        // Matched by guid, since selected is an object built from a record; no match leaves
        // current at its default.
        if (selected && record->guid == selected->guid) current = roles.back();
    }
    roleLst_->Init(roles, nullptr, [this](const SimpleUnitInfoData& datum, SimpleUnitInfo*) {
        selected = datum.GetAdventurer();
        RedrawRole();
    });
    roleLst_->SetSingleSelected(current);
}

void SoldierTrainPanel::RedrawRole() {
    auto* player = Player();
    const auto unit = selected;
    // Fresh entries are built below, so marks set before a redraw are not carried over.
    foods_.clear();
    if (!unit || !player) {
        dogFoodLst_->Init(foods_);
        roleNameText->SetText("");
        expChangeText->SetText("");
        expBar->fillAmount = 0.f;
        return;
    }
    shadowPortrait->Init(unit);
    roleNameText->SetText(Common::StrFormat("{0} 专精等级{1} 专精点{2}", unit->Name, unit->professionLevel,
                                            unit->professionMasterPoint));
    // 250 of 500 points fills half the bar; the clamp keeps higher counts at a full bar.
    expBar->fillAmount = std::clamp(static_cast<float>(unit->professionMasterPoint) / kMaxPoints, 0.f, 1.f);
    uiSelect->SetSelectIdx(unit->professionMasterPoint >= kMaxPoints ? 1 : 0);
    // The soldier being trained is left out, or it could be fed to itself. The flag is false for
    // barracks soldiers and true for tavern ones.
    for (const auto& record : GetTrainableRoles())
        if (record->guid != unit->guid)
            foods_.push_back(std::make_shared<Base::DogFoodData>(Base::Utils::GetAdventurerFromData(*record), false));
    // Recruits on offer in the tavern are not food; isCitySoldier admits just the barracks' own
    // soldiers staying there.
    for (const auto& record : player->tavernRoleLst)
        if (record && record->isCitySoldier)
            foods_.push_back(std::make_shared<Base::DogFoodData>(Base::Utils::GetAdventurerFromData(*record), true));
    dogFoodLst_->Init(foods_, nullptr, [this](const std::shared_ptr<Base::DogFoodData>& food, DogFoodItem* item) {
        ClickFood(food, item);
    });
    RefreshResult();
}

void SoldierTrainPanel::ClickFood(const std::shared_ptr<Base::DogFoodData>& food, DogFoodItem* item) {
    if (!food || !food->adventurer) return;
    if (food->adventurer->isLocked) {
        GameHelper::ShowHint("该角色已上锁！");
        return;
    }
    // The entry is shared with foods_, so the mark flipped here is what SelectedFood later reads.
    food->isSelected = !food->isSelected;
    if (item) item->Refresh();
    RefreshResult();
}

std::vector<Base::DogFoodData> SoldierTrainPanel::SelectedFood() const {
    std::vector<Base::DogFoodData> chosen;
    for (const auto& food : foods_)
        if (food && food->isSelected) chosen.push_back(*food);
    return chosen;
}

void SoldierTrainPanel::RefreshResult() {
    auto* player = Player();
    if (!player || !selected) return;
    const auto result = player->GetTrainResult(*selected, SelectedFood());
    expChangeText->SetText(Common::StrFormat("专精点+{0} 强化+{1} 蓄力技+{2} 被动+{3}", result.exp, result.attrLst.size(),
                                             result.chargeSkillLst.size(), result.passiveSkillLst.size()));
}

void SoldierTrainPanel::ClickTrain() {
    auto* player = Player();
    const auto unit = selected;
    if (!player || !unit) return;
    const auto chosen = SelectedFood();
    // Soldiers fed for nothing would simply be lost.
    if (chosen.empty()) {
        GameHelper::ShowHint("请选择用于训练的角色!");
        return;
    }
    if (!GainsAnything(*unit, player->GetTrainResult(*unit, chosen))) {
        GameHelper::ShowHint("专精点已满，无法获得提升!");
        return;
    }
    // A single soldier with a break count above 0 is enough to ask first.
    const bool losesPromoted = std::any_of(chosen.begin(), chosen.end(), [](const Base::DogFoodData& food) {
        return food.adventurer && food.adventurer->soldierBreakCount > 0;
    });
    if (!losesPromoted) {
        Train(chosen);
        return;
    }
    // The answer comes after this method has returned, when the panel may be gone, so the box
    // holds a weak reference and tests it before touching the panel.
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    // The food is captured by value, so the marks confirmed are the ones trained. OnClose clears
    // selected, so an answer after closing fails the comparison, as does one after another soldier
    // was picked.
    GameHelper::ShowConfirmMessageBox("将消耗已晋升的角色，是否继续？", [this, self, unit, chosen] {
        if (StillStanding(self) && selected == unit) Train(chosen);
    });
}

void SoldierTrainPanel::Train(const std::vector<Base::DogFoodData>& food) {
    auto* player = Player();
    if (!player || !selected) return;
    // A soldier locked meanwhile, or one gone from where it was listed, is never fed.
    for (const auto& entry : food)
        if (entry.adventurer && entry.adventurer->isLocked) return;
    // A refused training rebuilds the list from the current records and saves nothing.
    if (!player->TrainSoldier(selected, food)) {
        RedrawRole();
        return;
    }
    ClientCore::Instance().SavePlayerData();
}

namespace {
PanelArgs PreviewArgs() { return PanelArgs{}; }
}  // namespace

VARNOK_SCREEN(SoldierTrainPanel) {
    screen.Field("roleLstRoot", &SoldierTrainPanel::roleLstRoot).Required()
        .Field("dogFoodLstRoot", &SoldierTrainPanel::dogFoodLstRoot).Required()
        .Field("shadowPortrait", &SoldierTrainPanel::shadowPortrait).Required()
        .Field("roleNameText", &SoldierTrainPanel::roleNameText).Required()
        .Field("expBar", &SoldierTrainPanel::expBar).Required()
        .Field("uiSelect", &SoldierTrainPanel::uiSelect).Required()
        .Field("expChangeText", &SoldierTrainPanel::expChangeText).Required()
        .Bind("ClickTrain", &SoldierTrainPanel::ClickTrain)
        .Bind("ClickClose", &SoldierTrainPanel::ClickClose)
        .Preview(PreviewArgs);
}

}  // namespace Varnok::Client
