/*
 * Shows an action record's caption on a button row; the click action stays in the record and is
 * not run here.
 */
#include "client/screens/common/TeamInteractBtnItem.h"

#include "client/ScreenRegistry.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void TeamInteractBtnItem::Init() {
    // A text bound through the field is kept; the lookup by name is only the fallback.
    if (!btnName) btnName = GetRefsText("Text");
}

void TeamInteractBtnItem::DrawToDo(const TeamInteractDataPtr& data) {
    if (btnName) btnName->SetText(data ? data->text : std::string());
}

VARNOK_CLASSES(TeamInteractBtnItem) {
    Engine::Registry::Register<TeamInteractBtnItem>("TeamInteractBtnItem", "BaseUIItem").Field("btnName", &TeamInteractBtnItem::btnName);
}

}  // namespace Varnok::Client
