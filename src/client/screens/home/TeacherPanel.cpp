/*
 * Takes a teacher and a student, shows what would pass between them and, once confirmed, spends
 * one TeacherItem to teach the student and disband the teacher. SelectRole fills data1 with the
 * teacher at index 0 and data2 with the student otherwise, and both hold record copies. The
 * description works on those copies, while DoTeach looks the soldiers up again by guid and repeats
 * the checks before it pays.
 */
#include "client/screens/home/TeacherPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/home/RoleListPanel.h"
#include "config/ItemConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

std::string TeacherItemName() {
    const auto* row = Config::ItemConfigManager::GetConfig(Base::SpecialItem::TeacherItem);
    return row ? row->Name : std::string();
}

std::string Guid(const HealBedData& slot) { return slot.role ? slot.role->guid : std::string(); }

}  // namespace

std::string TeacherPanel::TeacherRefusal(const Base::SerializableRoleData& record) {
    const auto unit = Base::Utils::GetAdventurerFromData(record);
    // An empty string means the record may be disbanded and so may teach; a record that yields no
    // unit is refused.
    return unit ? GetDisbandRefusal(*unit) : std::string("该角色不在兵营中!");
}

void TeacherPanel::OnOpen() {
    // Both slots are emptied, so a pair from an earlier opening is not offered again.
    data1 = HealBedData{};
    data2 = HealBedData{};
    DrawSlots();
    Refresh();
}

void TeacherPanel::DrawSlots() {
    teacherItem->data = data1;
    teacherItem->DrawToDo(data1);
    studentItem->data = data2;
    studentItem->DrawToDo(data2);
}

std::string TeacherPanel::TeachText() const {
    // An empty result makes Refresh show its prompt to pick two soldiers.
    if (!data1.role || !data2.role) return {};
    const auto& teacher = *data1.role;
    const auto student = Base::Utils::GetAdventurerFromData(*data2.role);
    const auto taught = Base::Utils::GetAdventurerFromData(teacher);
    if (!student || !taught) return {};
    // The arrows run from the student's value to the teacher's: a level 3 student and a level 10
    // teacher read 3->10.
    return "是否消耗" + TeacherItemName() + "将[" + taught->Name + "]的能力传承给[" + student->Name + "]\r\n" +
           Common::StrFormat("等级{0}->{1} 突破{2}->{3}\r\n", student->Level, taught->Level, student->soldierBreakCount,
                             taught->soldierBreakCount) +
           Common::StrFormat("职业等级{0}->{1} 职业专精点{2}->{3}\r\n", student->professionLevel, taught->professionLevel,
                             student->professionMasterPoint, taught->professionMasterPoint) +
           Common::StrFormat("替换冒险技能:{0}->{1}", student->AcquiredAdventureSkillDatas.size(),
                             taught->AcquiredAdventureSkillDatas.size());
}

void TeacherPanel::Refresh() {
    const std::string text = TeachText();
    descText->SetText(text.empty() ? "请选择传承者与被传承者，传承者将会离开队伍。" : text);
}

void TeacherPanel::SelectRole(int32_t index) {
    auto* player = Player();
    if (!player) return;
    // The student's filter reads the teacher's profession below, so the teacher must be picked
    // first.
    if (index == 1 && !data1.role) {
        GameHelper::ShowHint("请选择传承者");
        return;
    }
    const std::string teacherGuid = Guid(data1);
    const std::string studentGuid = Guid(data2);
    std::vector<Base::RoleDataPtr> candidates;
    for (const auto& record : player->GetFreeCityRoleLst(true)) {
        // Leaves out both picked soldiers, so nobody can fill both slots.
        if (!record || record->guid == teacherGuid || record->guid == studentGuid) continue;
        // A teacher leaves the roster: one that may not leave it is never offered.
        if (index == 0 && !TeacherRefusal(*record).empty()) continue;
        if (index == 1 && record->profession != data1.role->profession) continue;
        candidates.push_back(record);
    }
    // The picker answers later, when this panel may be gone; the weak reference is tested before
    // anything here is touched.
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    SelectRolesAction chosen = [this, self, index](const std::vector<std::shared_ptr<Base::Adventurer>>& units) {
        if (!StillStanding(self)) return;
        if (!units.empty() && units.front()) {
            auto record = std::make_shared<Base::SerializableRoleData>(*units.front());
            if (index == 0) {
                data1.role = record;
                // A new teacher of another profession clears the student, keeping the pair in one
                // profession; one of the same profession leaves the student in place.
                if (data2.role && data2.role->profession != record->profession) data2.role = nullptr;
            } else {
                data2.role = record;
            }
            DrawSlots();
        }
        // Runs after an empty choice as well, with the slots unchanged.
        Refresh();
    };
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, candidates, int32_t{1}, chosen,
                                    std::string(index == 0 ? "选择传承者" : "选择被传承者"));
}

void TeacherPanel::Teach() {
    if (!data1.role || !data2.role) return;
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    GameHelper::ShowConfirmMessageBox(TeachText(), [this, self] {
        if (StillStanding(self)) DoTeach();
    });
}

void TeacherPanel::DoTeach() {
    auto* player = Player();
    if (!player || !data1.role || !data2.role) return;
    // Looked at again: either soldier may have changed while the box was open.
    const auto teacherRecord = player->GetCityRole(data1.role->guid);
    const auto studentRecord = player->GetCityRole(data2.role->guid);
    // A soldier that left the barracks and a pair with differing professions get the same hint.
    if (!teacherRecord || !studentRecord || teacherRecord->profession != studentRecord->profession) {
        GameHelper::ShowHint("该角色不在兵营中!");
        return;
    }
    if (const auto refusal = TeacherRefusal(*teacherRecord); !refusal.empty()) {
        GameHelper::ShowHint(refusal);
        return;
    }
    // Payment is the last check, so the refusals above cost nothing.
    if (!GameHelper::CostScoreItem(Config::ItemKVP{Base::SpecialItem::TeacherItem, 1})) {
        GameHelper::ShowHint("没有传承卷轴!");
        return;
    }
    // Built from the current records, not the copies in the slots, so changes since the pick are
    // kept.
    const auto teacher = Base::Utils::GetAdventurerFromData(*teacherRecord);
    const auto student = Base::Utils::GetAdventurerFromData(*studentRecord);
    // TeachBy works on the unit built above, so the two updates are needed to bring the result
    // into the player's records.
    student->TeachBy(*teacher);
    player->DisbandRole(teacher);
    player->UpdateCityRoleData(*student);
    player->UpdateRoleDataIfEmbattled(*student);
    // A scroll spent and a soldier gone are kept at once.
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

VARNOK_SCREEN(TeacherPanel) {
    screen.Field("teacherItem", &TeacherPanel::teacherItem).Required()
        .Field("studentItem", &TeacherPanel::studentItem).Required()
        .Field("descText", &TeacherPanel::descText).Required()
        .Bind("SelectTeacher", &TeacherPanel::SelectTeacher)
        .Bind("SelectStudent", &TeacherPanel::SelectStudent)
        .Bind("Teach", &TeacherPanel::Teach)
        .Bind("ClickClose", &TeacherPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
