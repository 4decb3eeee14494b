// The smithy's screens over a new game: the level-up, the craft at the smithy and at a craftsman,
// the gem setting, the smithy itself and the recycling; after each paid action the payment and the
// change are both there, or neither.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/home/EquipCraftPanel.h"
#include "client/screens/home/EquipLevelUpPanel.h"
#include "client/screens/home/GemSetupPanel.h"
#include "client/screens/home/RecycleEquipRecipePanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Drives the smithy's panels by clicks over a new game and checks what was paid, what changed and
// what was saved. The fixture starts the game, installs a counting saver and empties the town's
// equipment; tests then set the held materials, open a panel, click and read both the panel's
// texts and the player data. Panels are cached and outlive their closing, so several tests reopen
// one to see that an earlier choice or craftsman is gone. Amounts are often set to one below the
// price and then to the exact price, to pin both sides of the limit.
constexpr int32_t kScore = 27;
constexpr int32_t kStone = EquipCraftPanel::kForgeStone;
constexpr int32_t kSword = 330;   // EquipTemp, rank 0, costs 27 x 200
constexpr int32_t kAxe = 332;     // EquipTemp, rank 1
constexpr int32_t kToolsman = 340;
constexpr int32_t kCommonGem = 4;  // rare 0, costs 27 x 50
constexpr int32_t kRareGem = 3;    // costs 27 x 600 and 30 x 30, 2 power

// Counts the saves and notes, at each, what the test asks to see then (a craftsman's stamina).
class WatchingSaver : public SaveCountingPlayer {
public:
    // The base call counts the save first. The watch is optional and is tested before the call,
    // since calling an empty std::function throws.
    void SavePlayerData() override {
        SaveCountingPlayer::SavePlayerData();
        if (watch) seen.push_back(watch());
    }
    std::function<int32_t()> watch;
    std::vector<int32_t> seen;
};

class SmithyScreens : public ClientTest {
protected:
    SmithyScreens() {
        Boot();
        // A fixed seed before the game starts makes the generated pieces the same on every run.
        Base::Utils::RandomTool::Reseed(29);
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        // Created and registered after the new game has started, so saves made while starting it
        // are not in the count.
        saver = std::make_shared<WatchingSaver>();
        RegisterClientPlayerServices(saver);
        // With the list emptied, the first piece a test adds is row 0 of the panels.
        player().cityEquipLst.clear();
    }
    ~SmithyScreens() override {
        // The panels go first, while the player data and services they may read still exist.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // Raises the piece directly, without payment, and returns the same object the player holds, so
    // a test sees what the screens do to it. The loop ends only when LevelUp reaches the level
    // asked for, so that must not lie above the full level, 5.
    Base::EquipPtr Spare(int32_t equipId, int32_t level) {
        auto piece = Base::Utils::GenerateEquip(equipId, 1, 0);
        while (piece->level < level) piece->LevelUp();
        player().AddCityEquipment(piece);
        return piece;
    }
    // Runs a frame after the click, so the caller reads a panel that has already reacted. The
    // frame runs even when the path was not reached; the result tells the caller.
    bool ClickAndStep(const std::string& path) {
        const bool reached = driver.Click(path);
        driver.Frames(1);
        return reached;
    }
    // The maximum is 3 whatever stamina is passed, so 1 reads as 1/3 on the screen. The event is
    // of the smith kind; a gem test has to change the kind before opening its panel.
    std::shared_ptr<Base::TavernEventData> Craftsman(int32_t level, int32_t stamina, std::vector<int32_t> goods) {
        auto cart = std::make_shared<Base::TavernEventData>();
        cart->eventType = Base::ETavernEventType::Smith;
        cart->level = level;
        cart->stamia = stamina;
        cart->maxStamia = 3;
        cart->goodsLst = std::move(goods);
        return cart;
    }

    std::shared_ptr<WatchingSaver> saver;
};

// ---- level-up ----

TEST_F(SmithyScreens, LevelUpPaysTheLevelsPoolRowThenRaisesThePieceOrTakesNothing) {
    auto piece = Spare(kSword, 1);
    ui().OpenPanel(UIPanelType::EquipLevelUpPanel, int32_t{0});
    driver.Frames(1);
    // Opening selects nothing, so the details stay hidden until a piece is clicked.
    EXPECT_FALSE(driver.IsVisible("EquipLevelUpPanel/Box/Selected"));
    ASSERT_TRUE(ClickAndStep("EquipLevelUpPanel/Box/Equips/Content/Equip[0]"));
    ASSERT_TRUE(driver.IsVisible("EquipLevelUpPanel/Box/Selected"));
    EXPECT_NE(driver.TextOf("EquipLevelUpPanel/Box/Selected/Name").find("Lv.1"), std::string::npos);
    EXPECT_TRUE(driver.IsVisible("EquipLevelUpPanel/Box/Selected/Cost/Bar"));

    SetHeld(kScore, 99);  // pool 45 asks 100
    ASSERT_TRUE(ClickAndStep("UpgradeBtn"));
    EXPECT_EQ(LastHint(), "物资不足!");
    EXPECT_EQ(piece->level, 1);
    EXPECT_EQ(Held(kScore), 99);

    // The exact price is enough and leaves 0.
    SetHeld(kScore, 100);
    ASSERT_TRUE(ClickAndStep("UpgradeBtn"));
    EXPECT_EQ(piece->level, 2);
    EXPECT_EQ(Held(kScore), 0);
    EXPECT_NE(driver.TextOf("EquipLevelUpPanel/Box/Selected/Name").find("Lv.2"), std::string::npos);
    EXPECT_EQ(saver->saves, 0) << "the level-up leaves the saving to the next save";
}

TEST_F(SmithyScreens, AFullLevelPieceShowsNoCostAndIsRefused) {
    auto piece = Spare(kSword, 5);
    // Materials are plentiful, so the refusal can only come from the full level.
    SetHeld(kScore, 5000);
    SetHeld(kStone, 50);
    ui().OpenPanel(UIPanelType::EquipLevelUpPanel, int32_t{0});
    driver.Frames(1);
    ASSERT_TRUE(ClickAndStep("EquipLevelUpPanel/Box/Equips/Content/Equip[0]"));
    EXPECT_EQ(driver.TextOf("EquipLevelUpPanel/Box/Selected/After/Text"), "已满级");
    EXPECT_FALSE(driver.IsVisible("EquipLevelUpPanel/Box/Selected/Cost/Bar"));
    ASSERT_TRUE(ClickAndStep("UpgradeBtn"));
    EXPECT_EQ(LastHint(), "装备已满级！");
    EXPECT_EQ(piece->level, 5);
    EXPECT_EQ(Held(kScore), 5000);
    EXPECT_EQ(Held(kStone), 50);
}

TEST_F(SmithyScreens, EachKindListsItsOwnPiecesAndPricesFromItsOwnPoolRows) {
    auto sword = Spare(kSword, 3);
    auto modify = Spare(kToolsman, 3);
    // An ordinary piece's row follows its level: level 1 uses 45, so level 3 uses 47. The other
    // kind has a range of its own, where level 3 gives 76.
    EXPECT_EQ(EquipLevelUpPanel::CostPoolId(*sword), 47);
    EXPECT_EQ(EquipLevelUpPanel::CostPoolId(*modify), 76);
    struct Case {
        int32_t type;
        Base::EquipPtr only;
    };
    for (const Case& c : {Case{0, sword}, Case{1, modify}}) {
        SCOPED_TRACE(c.type);
        ui().OpenPanel(UIPanelType::EquipLevelUpPanel, c.type);
        driver.Frames(1);
        EXPECT_TRUE(driver.IsVisible("EquipLevelUpPanel/Box/Equips/Content/Equip[0]"));
        // A row that was never built and a row that is built but hidden both count as absent; Find
        // guards the visibility question.
        EXPECT_FALSE(driver.Find("EquipLevelUpPanel/Box/Equips/Content/Equip[1]") &&
                     driver.IsVisible("EquipLevelUpPanel/Box/Equips/Content/Equip[1]"));
        // The cached panel stays valid after ClosePanel, which lets the last check of the loop
        // read it.
        auto* panel = ui().GetCachedPanel<EquipLevelUpPanel>(UIPanelType::EquipLevelUpPanel);
        ASSERT_TRUE(ClickAndStep("EquipLevelUpPanel/Box/Equips/Content/Equip[0]"));
        EXPECT_EQ(panel->_selected, c.only);
        ui().ClosePanel("EquipLevelUpPanel");
        driver.Frames(1);
        EXPECT_EQ(panel->_selected, nullptr) << "closing forgets the choice";
    }
}

// ---- craft ----

TEST_F(SmithyScreens, TheSmithyCraftsItsRanksRecipesWithoutForgeStonesAndSaves) {
    // Warzone 1 unlocks craft rank 2; the new game's tutorial warzone none.
    player().completedWarzoneLst = {1};
    ui().OpenPanel(UIPanelType::EquipCraftPanel);
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<EquipCraftPanel>(UIPanelType::EquipCraftPanel);
    EXPECT_EQ(panel->RecipeLst().size(), 4u);
    player().completedWarzoneLst = {-1};
    // Opening again rebuilds the list from the warzones completed now, and the panel pointer taken
    // above still refers to the same screen.
    ui().OpenPanel(UIPanelType::EquipCraftPanel);
    driver.Frames(1);
    ASSERT_FALSE(panel->RecipeLst().empty());
    for (const auto* recipe : panel->RecipeLst()) EXPECT_EQ(recipe->Rank, 0) << recipe->ID;
    // The first opening needed four rows, so a row left over from it has to be hidden now that the
    // list is shorter.
    EXPECT_FALSE(driver.Find("EquipCraftPanel/Box/Recipes/Content/Recipe[2]") &&
                 driver.IsVisible("EquipCraftPanel/Box/Recipes/Content/Recipe[2]"));
    EXPECT_EQ(driver.TextOf("EquipCraftPanel/Box/Header/CraftLevel"), "普通锻造师");
    EXPECT_FALSE(driver.IsVisible("EquipCraftPanel/Box/Header/Stamia"));
    EXPECT_FALSE(driver.IsVisible("EquipCraftPanel/Box/Header/Extra"));

    // One short of the sword's 200. The stones are held so that the end of the test can show them
    // untouched.
    SetHeld(kScore, 199);
    SetHeld(kStone, 5);
    ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
    EXPECT_EQ(LastHint(), "素材不足！");
    EXPECT_TRUE(player().cityEquipLst.empty());
    EXPECT_EQ(Held(kScore), 199);
    EXPECT_EQ(saver->saves, 0);

    SetHeld(kScore, 200);
    ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
    ASSERT_EQ(player().cityEquipLst.size(), 1u);
    EXPECT_EQ(player().cityEquipLst.front()->equipId, kSword);
    EXPECT_EQ(player().cityEquipLst.front()->level, 1);
    EXPECT_EQ(Held(kScore), 0);
    EXPECT_EQ(Held(kStone), 5) << "the smithy asks no forge stones";
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(SmithyScreens, ACraftsmanAsksForgeStonesByHisLevelAndTheyArePaidWithTheRecipeOrNotAtAll) {
    struct Case {
        int32_t level;
        int32_t stones;
        const char* title;
    };
    for (const Case& c : {Case{1, 1, "高级锻造师"}, Case{2, 99, "锻造专家"}, Case{3, 99, "锻造大师"}}) {
        SCOPED_TRACE(c.level);
        // A successful round leaves an axe behind, so the list is emptied before the next
        // craftsman.
        player().cityEquipLst.clear();
        auto cart = Craftsman(c.level, 3, {kAxe});
        ui().OpenPanel(UIPanelType::EquipCraftPanel, cart);
        driver.Frames(1);
        auto* panel = ui().GetCachedPanel<EquipCraftPanel>(UIPanelType::EquipCraftPanel);
        EXPECT_EQ(panel->extraCostLst, (std::vector<Config::ItemKVP>{{kStone, c.stones}}));
        EXPECT_EQ(driver.TextOf("EquipCraftPanel/Box/Header/CraftLevel"), c.title);
        EXPECT_EQ(driver.TextOf("EquipCraftPanel/Box/Header/Stamia"), "锻造师体力:3/3");
        EXPECT_TRUE(driver.IsVisible("EquipCraftPanel/Box/Header/Extra"));

        // Short of stones: refused before anything is looked at further.
        SetHeld(kScore, 5000);
        SetHeld(28, 500);
        // One stone short, which is 0 for the level 1 craftsman, with everything else in plenty.
        SetHeld(kStone, c.stones - 1);
        ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
        EXPECT_EQ(LastHint(), "没有所需的锻造石!");
        // Stones there, the recipe short: neither is taken.
        SetHeld(kStone, c.stones);
        SetHeld(28, 49);
        ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
        EXPECT_EQ(LastHint(), "素材不足！");
        // The stones were sufficient but are still there, so both costs have to be checked before
        // either is taken.
        EXPECT_EQ(Held(kStone), c.stones);
        EXPECT_EQ(Held(kScore), 5000);
        EXPECT_EQ(cart->stamia, 3);
        EXPECT_TRUE(player().cityEquipLst.empty());

        // Now both costs are met exactly. The axe takes all 50 of item 28 and 500 of the score,
        // leaving 4500, and the craftsman loses one stamina.
        SetHeld(28, 50);
        ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
        EXPECT_EQ(Held(kStone), 0);
        EXPECT_EQ(Held(kScore), 4500);
        EXPECT_EQ(cart->stamia, 2);
        ASSERT_EQ(player().cityEquipLst.size(), 1u);
        EXPECT_EQ(player().cityEquipLst.front()->equipId, kAxe);
        ui().ClosePanel("EquipCraftPanel");
        driver.Frames(1);
    }
}

TEST_F(SmithyScreens, ACraftsmansStaminaIsSpentBeforeTheSaveAndEndsHisCrafts) {
    auto cart = Craftsman(1, 1, {kSword});
    // The lambda shares ownership of the cart and reads it at the moment of saving, which catches
    // a stamina spent too late; a check after the click could not tell the order.
    saver->watch = [cart] { return cart->stamia; };
    SetHeld(kScore, 1000);
    SetHeld(kStone, 5);
    ui().OpenPanel(UIPanelType::EquipCraftPanel, cart);
    driver.Frames(1);
    ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
    EXPECT_EQ(saver->seen, (std::vector<int32_t>{0})) << "the save holds the stamina already spent";
    EXPECT_EQ(driver.TextOf("EquipCraftPanel/Box/Header/Stamia"), "锻造师体力:0/3");
    ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
    EXPECT_EQ(LastHint(), "锻造师体力不足!");
    EXPECT_EQ(player().cityEquipLst.size(), 1u);
    // One sword was paid for, 1000 - 200, and one stone, 5 - 1. The refused second press took
    // nothing.
    EXPECT_EQ(Held(kScore), 800);
    EXPECT_EQ(Held(kStone), 4);

    // The smithy's own screen right after the craftsman's asks no stones again.
    ui().ClosePanel("EquipCraftPanel");
    driver.Frames(1);
    ui().OpenPanel(UIPanelType::EquipCraftPanel);
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<EquipCraftPanel>(UIPanelType::EquipCraftPanel);
    // The panel is the one the craftsman used, so opening it without a cart has to clear both his
    // stone price and his event, or the smithy would go on charging stones.
    EXPECT_TRUE(panel->extraCostLst.empty());
    EXPECT_EQ(panel->_tavernEventData, nullptr);
    ASSERT_TRUE(ClickAndStep("EquipCraftPanel/Box/Recipes/Content/Recipe[0]/CraftBtn"));
    EXPECT_EQ(Held(kStone), 4);
    EXPECT_EQ(player().cityEquipLst.size(), 2u);
}

TEST_F(SmithyScreens, LookingAtRecipesAndGemsLeavesTheSharedDrawsAlone) {
    // Made before the seeding, so the draws for the piece itself cannot shift the comparison.
    auto piece = Spare(kSword, 5);
    Base::Utils::RandomTool::Reseed(5);
    const int32_t expected = Base::Utils::RandomTool::GetRandom(0, 1000000);
    // The first seeding only learns the next number. Seeding again rewinds the generator, so a
    // single shared draw by either panel would make the last comparison fail.
    Base::Utils::RandomTool::Reseed(5);
    ui().OpenPanel(UIPanelType::EquipCraftPanel);
    driver.Frames(1);
    ui().OpenPanel(UIPanelType::GemSetupPanel, piece);
    driver.Frames(1);
    EXPECT_EQ(Base::Utils::RandomTool::GetRandom(0, 1000000), expected);
}

// ---- gems ----

class GemScreen : public SmithyScreens {
protected:
    // The legacy mark and the craft count are set after generation, so the number of slots depends
    // on the arguments alone.
    Base::EquipPtr Piece(int32_t craftCount, int32_t level) {
        auto piece = Spare(kSword, level);
        piece->isLegacy = false;
        piece->craftCount = craftCount;
        return piece;
    }
    // Without a cart the panel opens as the smithy's own; with one it opens for that craftsman.
    void Open(const Base::EquipPtr& piece, const std::shared_ptr<Base::TavernEventData>& cart = nullptr) {
        ui().OpenPanel(UIPanelType::GemSetupPanel, piece, cart);
        driver.Frames(1);
    }
    std::string Slot(int i) { return Common::StrFormat("GemSetupPanel/Box/Slots/Content/Slot[{0}]", i); }
    std::string Gem(int i) { return Common::StrFormat("GemSetupPanel/Box/Gems/Content/Gem[{0}]", i); }
    // Counts from slot 0 up to the first slot that is missing or hidden, so it relies on the shown
    // slots having no gap.
    int SlotsShown() {
        int n = 0;
        while (driver.Find(Slot(n)) && driver.IsVisible(Slot(n))) ++n;
        return n;
    }
    GemSetupPanel* panel() { return ui().GetCachedPanel<GemSetupPanel>(UIPanelType::GemSetupPanel); }
};

TEST_F(GemScreen, SlotsFollowTheCraftCountAndTheFullLevel) {
    struct Case {
        int32_t craftCount, level;
        bool legacy;
        int slots;
    };
    // An ordinary piece has one slot per craft and one more at level 5, so 2 crafts at full level
    // give 3. A legacy piece ignores its crafts: with 3 of them at level 5 it still has the one
    // slot of the full level.
    for (const Case& c : {Case{2, 5, false, 3}, Case{0, 4, false, 0}, Case{2, 4, false, 2}, Case{3, 5, true, 1}, Case{0, 1, true, 0}}) {
        SCOPED_TRACE(Common::StrFormat("{0} {1} {2}", c.craftCount, c.level, c.legacy));
        auto piece = Piece(c.craftCount, c.level);
        piece->isLegacy = c.legacy;
        Open(piece);
        EXPECT_EQ(SlotsShown(), c.slots);
    }
}

TEST_F(GemScreen, AGemLandsInTheChosenSlotAndReplacingPaysTheFullCostAgain) {
    auto piece = Piece(2, 5);
    // Enough for two gems at 50, with 20 left over, so the third press has to fail.
    SetHeld(kScore, 120);
    Open(piece);
    EXPECT_EQ(driver.TextOf(Slot(2)), "[2] 空");
    ASSERT_TRUE(ClickAndStep(Gem(0)));
    ASSERT_TRUE(ClickAndStep(Slot(2)));
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    // Filling slot 2 first stretches the list to three entries, and the two before it remain as
    // open slots.
    ASSERT_EQ(piece->extraGemLst.size(), 3u);
    EXPECT_EQ(piece->extraGemLst[2].gemId, kCommonGem);
    EXPECT_EQ(driver.TextOf(Slot(0)), "[0] 空");
    EXPECT_EQ(driver.TextOf(Slot(1)), "[1] 空");
    // rfind with position 0 tests the beginning only, so the attributes that follow the gem's name
    // are left out of the comparison.
    EXPECT_EQ(driver.TextOf(Slot(2)).rfind("[2] 青石 ", 0), 0u) << driver.TextOf(Slot(2));
    EXPECT_EQ(Held(kScore), 70);
    EXPECT_EQ(saver->saves, 1);
    // The open slots add nothing to the piece and read as open in its details.
    EXPECT_NE(GameHelper::GetEquipAttrStr(*piece, nullptr).find("[空的镶嵌孔]"), std::string::npos);

    // The selections stay: a second press replaces the gem in slot 2 and pays again.
    piece->extraGemLst[2].attrLst.clear();
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    ASSERT_EQ(piece->extraGemLst.size(), 3u);
    EXPECT_FALSE(piece->extraGemLst[2].attrLst.empty()) << "a new gem replaced the old one";
    EXPECT_EQ(Held(kScore), 20);
    EXPECT_EQ(saver->saves, 2);

    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    EXPECT_EQ(LastHint(), "物资不足!");
    EXPECT_EQ(Held(kScore), 20);
    EXPECT_EQ(saver->saves, 2);
}

TEST_F(GemScreen, RefusalsComeInOrderAndTakeNothing) {
    auto piece = Piece(1, 1);
    SetHeld(kScore, 5000);
    SetHeld(30, 100);
    // At the smithy: nothing chosen, then a kind without a slot.
    Open(piece);
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    EXPECT_EQ(LastHint(), "请选择槽位和宝石!");
    ASSERT_TRUE(ClickAndStep(Gem(0)));
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    EXPECT_EQ(LastHint(), "请选择槽位和宝石!");
    EXPECT_FALSE(driver.IsVisible("GemSetupPanel/Box/Bottom/Stamia")) << "no power is asked at the smithy";
    ui().ClosePanel("GemSetupPanel");
    driver.Frames(1);

    // A craftsman of 1 power and a kind of 2: the power is checked before the slot.
    auto cart = Craftsman(1, 1, {kRareGem});
    cart->eventType = Base::ETavernEventType::Gem;
    saver->watch = [cart] { return cart->stamia; };
    Open(piece, cart);
    // Reopening has dropped the kind chosen at the smithy. Had it stayed, the missing power would
    // be reported here instead.
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    EXPECT_EQ(LastHint(), "请选择槽位和宝石!");
    ASSERT_TRUE(ClickAndStep(Gem(0)));
    EXPECT_EQ(driver.TextOf("GemSetupPanel/Box/Bottom/Stamia"), "魔力消耗:2 当前魔力:1/3");
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    EXPECT_EQ(LastHint(), "魔力不足!");
    // The cart is shared with the panel, so the next press sees the new power without reopening.
    // With power enough, the same press gets as far as the missing slot.
    cart->stamia = 3;
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    EXPECT_EQ(LastHint(), "请选择槽位和宝石!");
    EXPECT_TRUE(piece->extraGemLst.empty());
    EXPECT_EQ(Held(kScore), 5000);
    EXPECT_EQ(cart->stamia, 3);

    // One craft gives the piece one slot, and choosing it meets the last condition.
    ASSERT_TRUE(ClickAndStep(Slot(0)));
    ASSERT_TRUE(ClickAndStep("SetupBtn"));
    ASSERT_EQ(piece->extraGemLst.size(), 1u);
    EXPECT_EQ(piece->extraGemLst[0].gemId, kRareGem);
    EXPECT_EQ(Held(kScore), 4400);
    EXPECT_EQ(Held(30), 70);
    // The power goes from 3 to 1, and the single entry also shows that none of the refusals saved.
    EXPECT_EQ(saver->seen, (std::vector<int32_t>{1})) << "the power is spent before the save";
}

// ---- the smithy and recycling ----

TEST_F(SmithyScreens, TheSmithyListsTheTownMaterialsHeldAndRedrawsOnTechnologyChanges) {
    // A new game may already hold some of these, so they are cleared to get an empty text first.
    for (int32_t id : {60, 61, 62}) SetHeld(id, 0);
    ui().OpenPanel(UIPanelType::SmithyPanel);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("SmithyPanel/Box/Materials/Text"), "");
    SetHeld(61, 3);
    SetHeld(60, 2);
    SetHeld(kScore, 10);  // a score item, no town material
    // The amounts changed while the panel was open; this message makes it read them again.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TechnologyChange);
    driver.Frames(1);
    // Item 61, set first, is also listed first, although 60 is the lower id. An entry ends in a
    // space, the last one included.
    EXPECT_EQ(driver.TextOf("SmithyPanel/Box/Materials/Text"), "古旧银币x3 哥布林牙饰x2 ");
}

TEST_F(SmithyScreens, TheSmithysButtonsLeadToItsServicesAndTheGemButtonThroughThePieceChosen) {
    auto sword = Spare(kSword, 2);
    // A piece of the other kind, there to be left out of the gem button's list.
    Spare(kToolsman, 1);
    ui().OpenPanel(UIPanelType::SmithyPanel);
    driver.Frames(1);
    ASSERT_TRUE(ClickAndStep("SmithyPanel/Box/Services/UpgradeBtn"));
    auto* levelUp = ui().GetCachedPanel<EquipLevelUpPanel>(UIPanelType::EquipLevelUpPanel);
    // A cached panel exists even when closed, so the pointer alone is not enough and the open
    // state is asked as well.
    ASSERT_TRUE(levelUp && ui().IsPanelOpening(UIPanelType::EquipLevelUpPanel));
    EXPECT_EQ(levelUp->levelUpType, EEquipLevelUpType::Equip);
    ui().ClosePanel("EquipLevelUpPanel");
    ASSERT_TRUE(ClickAndStep("SmithyPanel/Box/Services/CraftBtn"));
    auto* craft = ui().GetCachedPanel<EquipCraftPanel>(UIPanelType::EquipCraftPanel);
    ASSERT_TRUE(craft && ui().IsPanelOpening(UIPanelType::EquipCraftPanel));
    EXPECT_EQ(craft->_tavernEventData, nullptr);
    ui().ClosePanel("EquipCraftPanel");
    ASSERT_TRUE(ClickAndStep("SmithyPanel/Box/Services/RecycleBtn"));
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RecycleEquipRecipePanel));
    ui().ClosePanel("RecycleEquipRecipePanel");
    driver.Frames(1);

    ASSERT_TRUE(ClickAndStep("SmithyPanel/Box/Services/GemBtn"));
    auto* list = ui().GetCachedPanel<EquipListPanel>(UIPanelType::EquipListPanel);
    ASSERT_TRUE(list && ui().IsPanelOpening(UIPanelType::EquipListPanel));
    EXPECT_EQ(list->args.equipList, (Base::EquipList{sword})) << "only ordinary pieces take gems";
    // Choosing a piece closes the list and hands the piece on to the gem setting, without a
    // craftsman.
    ASSERT_TRUE(ClickAndStep("EquipListPanel/Box/View/Content/Equip[0]"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::EquipListPanel));
    auto* gems = ui().GetCachedPanel<GemSetupPanel>(UIPanelType::GemSetupPanel);
    ASSERT_TRUE(gems && ui().IsPanelOpening(UIPanelType::GemSetupPanel));
    EXPECT_EQ(gems->_selected, sword);
    EXPECT_EQ(gems->_tavernEventData, nullptr);
}

TEST_F(SmithyScreens, RecyclingTheMarkedPiecesYieldsWhatThePreviewShowedAndRebuildsTheList) {
    Spare(kSword, 1);
    Spare(331, 3);
    Spare(kToolsman, 1);
    auto kept = Spare(kAxe, 1);
    SetHeld(kScore, 7);
    // Has to listen before the recycling is pressed, or the event would be missed.
    EventCounter rewards(Base::EEvent::GetReward);
    ui().OpenPanel(UIPanelType::RecycleEquipRecipePanel);
    driver.Frames(1);
    auto* panel = ui().GetCachedPanel<RecycleEquipRecipePanel>(UIPanelType::RecycleEquipRecipePanel);
    const std::string row = "RecycleEquipRecipePanel/Box/Equips/Content/Recycle";
    ASSERT_TRUE(ClickAndStep("RecycleBtn"));
    EXPECT_EQ(saver->saves, 0) << "nothing marked, nothing done";
    EXPECT_EQ(player().cityEquipLst.size(), 4u);

    // Row 3 is clicked twice and ends unmarked, so rows 0 to 2 are recycled and the axe, added
    // last, is kept.
    for (int i : {0, 1, 3, 2, 3}) ASSERT_TRUE(ClickAndStep(Common::StrFormat("{0}[{1}]", row, i)));
    EXPECT_TRUE(driver.IsVisible(row + "[2]/Selected"));
    EXPECT_FALSE(driver.IsVisible(row + "[3]/Selected")) << "a second click takes the mark off";
    // The yields of the three pieces are joined into one entry, since they are all the same item.
    EXPECT_EQ(panel->CalcExp(), (std::vector<Config::ItemKVP>{{kScore, 1100}}));
    EXPECT_EQ(driver.TextOf("RecycleEquipRecipePanel/Box/Bottom/Bar/List/ResItem[0]/Count"), "1100");
    EXPECT_FALSE(driver.IsVisible("RecycleEquipRecipePanel/Box/Bottom/Bar/List/ResItem[1]"));

    ASSERT_TRUE(ClickAndStep("RecycleBtn"));
    // The yield is added to the 7 already held and equals the preview, 1100.
    EXPECT_EQ(Held(kScore), 7 + 1100);
    EXPECT_EQ(player().cityEquipLst, (Base::EquipList{kept}));
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(rewards.count, 1) << "the yield goes to the reward popup";
    EXPECT_TRUE(driver.IsVisible(row + "[0]"));
    // Row 0 was marked before and now shows the axe, so marks must not carry over by position.
    // Otherwise the next press would recycle a piece nobody chose.
    EXPECT_FALSE(driver.IsVisible(row + "[0]/Selected"));
    EXPECT_FALSE(driver.IsVisible(row + "[1]"));
    EXPECT_TRUE(panel->CalcExp().empty());
}

}  // namespace
}  // namespace Varnok::Testing
