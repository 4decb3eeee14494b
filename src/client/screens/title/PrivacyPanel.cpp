#include "client/screens/title/PrivacyPanel.h"

#include "client/NetClient.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "platform/base/Paths.h"
#include "platform/engine/Backend.h"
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
    // A service on the web serves the policy page; without one (the local and the off modes) the
    // policy that ships with the game takes the place of the summary in this box.
    const std::string url = NetTransport().ServiceUrl(kPolicyPage);
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
        E().backend().Services().OpenUrl(url);
        return;
    }
    if (auto policy = Common::ReadAssetText(kPolicyText); policy && text) text->SetText(*policy);
}

VARNOK_SCREEN(PrivacyPanel) {
    screen.Field("text", &PrivacyPanel::text).Required()
        .Field("uiSelect", &PrivacyPanel::uiSelect)
        .Bind("ClickAgree", &PrivacyPanel::ClickAgree)
        .Bind("ClickQuit", &PrivacyPanel::ClickQuit)
        .Bind("ClickURL", &PrivacyPanel::ClickURL);
}

}  // namespace Varnok::Client
