#include "client/screens/title/PrivacyPanel.h"

#include "client/NetClient.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "platform/engine/Engine.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

}  // namespace

void PrivacyPanel::OnOpen() {
    if (uiSelect) uiSelect->SetSelectIdx(1);
}

void PrivacyPanel::ClickAgree() {
    UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
    ClosePanel();
}

void PrivacyPanel::ClickQuit() { E().Quit(0); }

void PrivacyPanel::ClickURL() {
    E().backend().Services().OpenUrl(NetTransport().ServiceUrl("privacy_policy.html"));
}

VARNOK_SCREEN(PrivacyPanel) {
    screen.Field("text", &PrivacyPanel::text).Required()
        .Field("uiSelect", &PrivacyPanel::uiSelect)
        .Bind("ClickAgree", &PrivacyPanel::ClickAgree)
        .Bind("ClickQuit", &PrivacyPanel::ClickQuit)
        .Bind("ClickURL", &PrivacyPanel::ClickURL);
}

}  // namespace Varnok::Client
