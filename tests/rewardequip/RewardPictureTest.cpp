// The home base's reward popup with an entry of every kind it lists, in the real renderer
// (build/screenshots/reward-homebase.png).
#include <gtest/gtest.h>

#include "client/ClientClasses.h"
#include "client/ClientPlayerServices.h"
#include "client/UIManager.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "config/EquipConfig.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/OffscreenClient.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Fills a reward popup with items, equipment, cards and a member, draws it with the SDL renderer
// off screen and saves the picture. The popup is created directly under the top layer, filled,
// given the home base title, and drawn for a few frames before the capture. The check itself only
// samples the title's area in the captured pixels; the rows are there for the picture.
TEST(RewardPictures, TheHomeBasesRewardShowsItsTitleAndARowOfEachKind) {
    OffscreenClient client;
    std::string why;
    // Where the offscreen client cannot start, the test is skipped with the reason and does not
    // fail.
    if (!client.Start(why)) GTEST_SKIP() << why;
    Engine::SdlBackend* pixels = client.pixels;
    ScreenDriver& driver = *client.driver;

    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(1, 300);
    reward->AddItem(Base::SpecialItem::ADCard, 5);
    for (const auto* row : Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1))
        reward->equipDatas.push_back(std::make_shared<Base::EquipData>(row->ID, 1, -1));
    reward->strategyLst = {401, 401};
    auto role = std::make_shared<Base::SerializableRoleData>();
    role->profession = 1001;
    role->guid = "new-member";
    reward->members.push_back(role);
    Engine::GameObject* obj = driver.engine().Instantiate("Prefab/UIElements/CommonReward", UIManager::Instance().topRoot);
    auto* popup = obj->GetComponent<CommonRewardMessage>();
    popup->Init(reward, nullptr);
    // Set after Init so that the home base title is the last one written.
    popup->InitTitle(CommonRewardMessage::kHomeBaseTitle);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "reward-homebase.png"));
    int title = 0;
    // Every second pixel each way gives 200 by 45, or 9000 samples; more than 50 of them must have
    // a red value above 0.8.
    for (int x = 440; x < 840; x += 2)
        for (int y = 40; y < 130; y += 2) title += pixels->CapturedPixel(x, y).r > 0.8f;
    EXPECT_GT(title, 50);  // both lines of the title in the accent colour
}

}  // namespace
}  // namespace Varnok::Testing
