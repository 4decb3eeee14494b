/*
 * Shows whether ads are ready and offers test buttons that play one, each checked against the
 * test-control permission when pressed.
 */
#include "client/screens/management/AdsStatusPanel.h"

#include <cstdlib>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/home/ShipPanel.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void AdsStatusPanel::OnOpen() {
    // Just the exact value "1" shows the test controls.
    if (testRoot) testRoot->SetActive(Common::Settings::Get("dev.testControls") == "1");
    Update();
}

void AdsStatusPanel::Update() {
    if (!adsText) return;
    // TryInstance may give null, which reads as "False" instead of failing.
    ClientCore* core = ClientCore::TryInstance();
    adsText->SetText(Common::StrFormat("准备就绪:{0}", core && core->IsAdsReady(-1) ? "True" : "False"));
}

void AdsStatusPanel::ClickAdsTest() {
    if (!ShipPanel::TestControlsAllowed()) return;
    // The hint is passed as a callback to WatchAds, not shown by the press itself.
    ClientCore::Instance().WatchAds([] { GameHelper::ShowHint("测试广告已结束!"); }, -1);
}

void AdsStatusPanel::ClickTest2() {
    if (!ShipPanel::TestControlsAllowed()) return;
    // No callback here, so this test gives no hint of its own. atoi yields 0 when the setting
    // doesn't begin with a number.
    ClientCore::Instance().WatchAds(nullptr, std::atoi(Common::Settings::Get("AdsConst.ServerHelp").c_str()));
}

VARNOK_SCREEN(AdsStatusPanel) {
    screen.Field("adsText", &AdsStatusPanel::adsText).Required()
        .Field("testRoot", &AdsStatusPanel::testRoot).Required()
        .Bind("ClickInitAds", &AdsStatusPanel::ClickInitAds)
        .Bind("ClickAdsTest", &AdsStatusPanel::ClickAdsTest)
        .Bind("ClickTest2", &AdsStatusPanel::ClickTest2)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
