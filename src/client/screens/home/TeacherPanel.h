// Inheritance: one barracks soldier (the teacher) hands its level, promotions, profession progress
// and adventure skills to another of the same profession (the student) for one inheritance scroll,
// and leaves the roster.
#pragma once

#include <string>

#include "client/UIPanel.h"
#include "client/screens/home/HealBedItem.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class TeacherPanel : public UIPanel {
public:
    HealBedItem* teacherItem = nullptr;
    HealBedItem* studentItem = nullptr;
    HealBedData data1;  // the teacher
    HealBedData data2;  // the student
    Engine::Text* descText = nullptr;

    void OnOpen() override;
    void Refresh();
    // 0 chooses the teacher, 1 the student.
    void SelectRole(int32_t index);
    void SelectTeacher() { SelectRole(0); }
    void SelectStudent() { SelectRole(1); }
    void Teach();
    void ClickClose() { ClosePanel(); }

    // What the inheritance will do, each value as the student has it and as it will be.
    std::string TeachText() const;
    // Why the soldier of that record may not teach (it would leave the roster), empty when it may.
    static std::string TeacherRefusal(const Base::SerializableRoleData& record);

private:
    void DrawSlots();
    void DoTeach();
};

}  // namespace Varnok::Client
