/*
 * Registers a list row that turns a trap's config rows into four texts, joining trigger and core
 * descriptions with their effects.
 */
#include "client/screens/home/TrapSelectItem.h"

#include "battle/Trap.h"
#include "client/ScreenRegistry.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace {
// A trap part without a config row contributes an empty text, so a trap with a trigger type but no
// effect shows the type's description alone.
template <class Row>
std::string DescOf(const Row* row) {
    return row ? row->Desc : std::string();
}
}  // namespace

void TrapSelectItem::Awake() {
    UIListItem::Awake();
    // The selection mark starts hidden whatever the layout has set; DrawToDo doesn't touch it.
    if (selectObj) selectObj->SetActive(false);
}

void TrapSelectItem::DrawToDo(const std::shared_ptr<Base::TrapData>& trap) {
    // A null trap leaves the previous texts standing.
    if (!trap) return;
    triggleDesc->SetText(DescOf(trap->triggerType) + DescOf(trap->triggerEffect));
    coreDesc->SetText(DescOf(trap->coreType) + DescOf(trap->coreEffect));
    chargeDesc->SetText(DescOf(trap->chargeType));
    costRes->SetText("消耗:" + Common::ToText(trap->GetCost()));
}

VARNOK_CLASSES(TrapSelectItem) {
    Engine::Registry::Register<TrapSelectItem>("TrapSelectItem", "BaseUIItem")
        .Field("selectObj", &TrapSelectItem::selectObj).Required()
        .Field("triggleDesc", &TrapSelectItem::triggleDesc).Required()
        .Field("coreDesc", &TrapSelectItem::coreDesc).Required()
        .Field("chargeDesc", &TrapSelectItem::chargeDesc).Required()
        .Field("costRes", &TrapSelectItem::costRes).Required();
}

}  // namespace Varnok::Client
