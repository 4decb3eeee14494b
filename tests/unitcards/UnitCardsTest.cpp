// The shared unit cards over a new game's data: what the card, the review line and the role slot
// show for a unit, a record and nothing, and the review line in real pixels
// (build/screenshots/unitcards.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientClasses.h"
#include "client/ClientPlayerServices.h"
#include "client/UIManager.h"
#include "client/screens/common/RoleReviewItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/CreatureConfig.h"
#include "platform/engine/Ui.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/OffscreenClient.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Builds the unit from a record holding only a profession and a guid, then sets the name on the
// finished unit. The name doubles as the guid, so recruits with different names also differ in
// guid.
std::shared_ptr<Base::Adventurer> Recruit(const std::string& name) {
    Base::SerializableRoleData record;
    record.profession = 1001;
    record.guid = name;
    auto unit = Base::Utils::GetAdventurerFromData(record);
    unit->Name = name;
    return unit;
}

// Puts a prefab under the canvas root and returns its component. The caller must pair T with a
// prefab whose root object carries it, since the tests use the pointer straight away.
template <class T>
T* Make(ScreenDriver& driver, const std::string& name) {
    Engine::GameObject* obj = driver.engine().Instantiate("Prefab/UIElements/" + name, UIManager::Instance().canvasRoot);
    return obj->GetComponent<T>();
}

class UnitCards : public ClientTest {
protected:
    // The new game is started last, once the game state and the player services are set up.
    UnitCards() {
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
    }
    // Takes things down in reverse: the canvas first, so that no drawn card outlives the player
    // data, then the data, then the services. playerData is static, so without the reset it would
    // last into the next test.
    ~UnitCards() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
};

TEST_F(UnitCards, TheCardShowsTheUnitsOrItsProfessionsNameAndHidesAllOverNothing) {
    auto* card = Make<SimpleUnitInfo>(driver, "SimpleUnitInfo");
    auto unit = Recruit("阿强");
    card->DrawToDo(SimpleUnitInfoData(unit));
    EXPECT_TRUE(card->root->activeSelf());
    EXPECT_FALSE(card->bossRoot->activeSelf());
    EXPECT_EQ(card->nameText->text(), "阿强");
    EXPECT_EQ(card->levelText->text(), std::to_string(unit->Level));
    // Checks the text's parent, because the card switches the whole level block and not just the
    // number.
    EXPECT_TRUE(card->levelText->gameObject()->parent()->activeSelf());

    // Same unit with one flag changed, so the different name can only come from the flag.
    SimpleUnitInfoData byProfession(unit);
    byProfession.useProfessionName = true;
    card->DrawToDo(byProfession);
    ASSERT_NE(unit->GetCreatureConfig(), nullptr);
    EXPECT_EQ(card->nameText->text(), unit->GetCreatureConfig()->Name);
    EXPECT_NE(card->nameText->text(), "阿强");

    // Data without a unit, drawn on the card that has just shown one: the redraw has to hide the
    // parts that the earlier draws switched on.
    card->DrawToDo(SimpleUnitInfoData());
    EXPECT_FALSE(card->root->activeSelf());
    EXPECT_FALSE(card->nameText->gameObject()->activeSelf());
    EXPECT_FALSE(card->levelText->gameObject()->parent()->activeSelf());
}

TEST_F(UnitCards, AnEmptyRoleSlotHidesItsCardAndAFilledOneDrawsTheRecord) {
    auto* slot = Make<ChooseRoleRoot>(driver, "ChooseRoleRoot");
    slot->DrawToDo(ChooseRoleData());
    EXPECT_FALSE(slot->UnitInfo->gameObject()->activeSelf());

    // The recruit is a temporary that dies with this statement; the record keeps its own copy,
    // including the name set after loading.
    auto record = std::make_shared<Base::SerializableRoleData>(*Recruit("阿珍"));
    ChooseRoleData filled(record);
    EXPECT_TRUE(filled.hasRole);
    // Compares pointers: the slot data hands back the very record it was given.
    EXPECT_EQ(filled.GetRoleData(), record);
    slot->DrawToDo(filled);
    EXPECT_TRUE(slot->UnitInfo->gameObject()->activeSelf());
    EXPECT_TRUE(slot->UnitInfo->root->activeSelf());
    EXPECT_EQ(slot->UnitInfo->nameText->text(), "阿珍");
}

TEST_F(UnitCards, AReviewLineTellsBreaksAndProfessionLevelAndARecruitWhileTheThirdTalentIsLocked) {
    auto* item = Make<RoleReviewItem>(driver, "RoleReviewItem");
    auto unit = Recruit("阿明");
    unit->soldierBreakCount = 2;
    unit->professionLevel = 1;
    item->DrawToDo(unit);
    // rfind from position 0 can match only at the start, so this is a prefix test. Whatever
    // follows the line break is left open.
    EXPECT_EQ(item->statusText->text().rfind("突破:2 职业等级:1\r\n", 0), 0u) << item->statusText->text();
    EXPECT_EQ(item->skillText->text(), "新兵");
    EXPECT_EQ(item->roleInfo->nameText->text(), "阿明");
}

// Uses no fixture, since OffscreenClient brings its own driver and backend. If it cannot start,
// the test is skipped with the reason and does not fail.
TEST(UnitCardPictures, TheReviewLineAndRoleSlotsDraw) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    Engine::SdlBackend* pixels = client.pixels;
    ScreenDriver& driver = *client.driver;

    auto* item = Make<RoleReviewItem>(driver, "RoleReviewItem");
    item->gameObject()->rect.anchoredPosition = {0, 120};
    auto unit = Recruit("阿明");
    unit->soldierBreakCount = 1;
    item->DrawToDo(unit);
    auto* empty = Make<ChooseRoleRoot>(driver, "ChooseRoleRoot");
    empty->gameObject()->rect.anchoredPosition = {-70, -80};
    empty->DrawToDo(ChooseRoleData());
    auto* filled = Make<ChooseRoleRoot>(driver, "ChooseRoleRoot");
    filled->gameObject()->rect.anchoredPosition = {70, -80};
    filled->DrawToDo(ChooseRoleData(std::make_shared<Base::SerializableRoleData>(*Recruit("阿珍"))));
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "unitcards.png"));
    int lit = 0;
    // Samples every second pixel of a 300 by 100 area, 150 columns by 50 rows or 7500 points, and
    // counts those with strong red. The screenshot comes first because the pixels are read from
    // the captured frame.
    for (int x = 500; x < 800; x += 2)
        for (int y = 180; y < 280; y += 2) lit += pixels->CapturedPixel(x, y).r > 0.8f;
    EXPECT_GT(lit, 20);  // the review line's text
}

}  // namespace
}  // namespace Varnok::Testing
