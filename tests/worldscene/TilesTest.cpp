// Corner tiles and the map-scene grid: the compositor's 16 patterns from one sprite set (each
// sprite cut once), the test grid's corners for cell (1, 1), a tile drawn only when its id changes,
// the grid's coordinates and clicks, mountain marks, and the mover's pace.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "client/ClientClasses.h"
#include "client/screens/older/GameMap.h"
#include "client/screens/older/Tiles.h"
#include "platform/engine/Assets.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "world/older/MapScene.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

constexpr int kPixels = 8;

// Fourteen distinct sprites, each 8 pixels square, named after their field.
struct SpriteSet {
    std::array<Engine::Sprite, 14> sprites;
    SpriteSet() {
        // The order of the names must match the offsets in Fill. Entry 10, for example, is
        // MT_rightDown here and s + 10 there; swapping two on one side would make the pattern test
        // report the wrong quarters.
        const char* names[] = {"MT",       "OT",       "OT_rightDown", "OT_rightUp",  "OT_leftDown",
                               "OT_leftUp", "OT_MT_H", "MT_OT_H",      "OT_MT_V",     "MT_OT_V",
                               "MT_rightDown", "MT_rightUp", "MT_leftDown", "MT_leftUp"};
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            sprites[i].name = names[i];
            sprites[i].width = sprites[i].height = kPixels;
        }
    }
    // Hands out pointers into this object's own array, so the set has to stay alive and unmoved
    // for as long as the tile data is used.
    void Fill(TileData& d) const {
        const Engine::Sprite* s = sprites.data();
        d.MT = s + 0, d.OT = s + 1, d.OT_rightDown = s + 2, d.OT_rightUp = s + 3, d.OT_leftDown = s + 4;
        d.OT_leftUp = s + 5, d.OT_MT_H = s + 6, d.MT_OT_H = s + 7, d.OT_MT_V = s + 8, d.MT_OT_V = s + 9;
        d.MT_rightDown = s + 10, d.MT_rightUp = s + 11, d.MT_leftDown = s + 12, d.MT_leftUp = s + 13;
    }
};

class TilesTest : public ::testing::Test {
protected:
    TilesTest() {
        // The client's classes are registered before the first component is added to an object.
        RegisterClientClasses();
        holder = driver.engine().CreateObject("Tiles", driver.canvas());
        data = holder->AddComponent<TileData>();
        set.Fill(*data);
    }
    // The folder and the log come before the driver, so they exist when it is built and are still
    // there when it is destroyed, since members go in reverse order.
    TempDataDir folder;
    LogCapture log;
    ScreenDriver driver;
    SpriteSet set;
    Engine::GameObject* holder = nullptr;
    TileData* data = nullptr;
};

// The quarters of each pattern: top-left, top-right, bottom-left, bottom-right.
TEST_F(TilesTest, EachOfTheSixteenPatternsJoinsItsFourQuartersAndEverySpriteIsCutOnce) {
    // The row number works as a mask of the OT quarters: 1 top-left, 2 top-right, 4 bottom-left, 8
    // bottom-right. Id 12 = 4 + 8 has OT along the bottom and edge pieces above it. Id 7 = 1 + 2 +
    // 4 leaves just the bottom-right for MT_rightDown. The diagonals 6 and 9 are special: their OT
    // quarters use rounded corner sprites in place of the plain one.
    const std::array<std::array<const char*, 4>, 16> expected{{
        {"MT", "MT", "MT", "MT"},
        {"OT", "OT_MT_H", "OT_MT_V", "OT_leftUp"},
        {"MT_OT_H", "OT", "OT_rightUp", "OT_MT_V"},
        {"OT", "OT", "OT_MT_V", "OT_MT_V"},
        {"MT_OT_V", "OT_leftDown", "OT", "OT_MT_H"},
        {"OT", "OT_MT_H", "OT", "OT_MT_H"},
        {"MT", "OT_rightUp", "OT_leftDown", "MT"},
        {"OT", "OT", "OT", "MT_rightDown"},
        {"OT_rightDown", "MT_OT_V", "MT_OT_H", "OT"},
        {"OT_leftUp", "MT", "MT", "OT_rightDown"},
        {"MT_OT_H", "OT", "MT_OT_H", "OT"},
        {"OT", "OT", "MT_leftDown", "OT"},
        {"MT_OT_V", "MT_OT_V", "OT", "OT"},
        {"OT", "MT_rightUp", "OT", "OT"},
        {"MT_leftUp", "OT", "OT", "OT"},
        {"OT", "OT", "OT", "OT"},
    }};
    // Pixels from the picture's top-left corner.
    const float at[4][2] = {{0, 0}, {kPixels, 0}, {0, kPixels}, {kPixels, kPixels}};
    for (int id = 0; id < 16; ++id) {
        SingleTile* tile = SingleTile::Create(holder);
        tile->SetTileData(data);
        tile->tileId = id;
        tile->Refresh();
        ASSERT_TRUE(tile->img->texture) << id;
        const auto& picture = *tile->img->texture;
        EXPECT_EQ(picture.width, 2 * kPixels);
        EXPECT_EQ(picture.height, 2 * kPixels);
        ASSERT_EQ(picture.blocks().size(), 4u) << id;
        for (std::size_t q = 0; q < 4; ++q) {
            const auto& block = picture.blocks()[q];
            ASSERT_NE(block.sprite, nullptr);
            EXPECT_EQ(block.sprite->name, expected[id][q]) << "id " << id << " quarter " << q;
            EXPECT_FLOAT_EQ(block.rect.x, at[q][0]);
            EXPECT_FLOAT_EQ(block.rect.y, at[q][1]);
            EXPECT_FLOAT_EQ(block.rect.w, kPixels);
        }
    }
    // Sixteen tiles asked for 64 quarters in all, yet there is one texture for each of the
    // fourteen sprites. The table is keyed by sprite, so asking for MT twice more returns the same
    // texture and adds nothing.
    EXPECT_EQ(data->_texs.size(), 14u);
    EXPECT_EQ(data->GetTexture(data->MT), data->GetTexture(data->MT));
    EXPECT_EQ(data->_texs.size(), 14u);
}

TEST_F(TilesTest, ATerrainPictureIsTheSpritesPartInWholePixelsAndATileWithNoIdShowsNothing) {
    Engine::Sprite part;
    part.name = "part";
    part.width = part.height = 256;
    // Width and height have fractions on purpose. They are cut and not rounded: 12.7 gives 12
    // where rounding would give 13.
    part.region = {30, 40, 12.7f, 9.2f};
    const auto texture = data->GetTexture(&part);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 12);
    EXPECT_EQ(texture->height, 9);
    ASSERT_EQ(texture->blocks().size(), 1u);
    EXPECT_EQ(texture->blocks()[0].sprite, &part);
    EXPECT_EQ(data->GetTexture(nullptr), nullptr);

    SingleTile* tile = SingleTile::Create(holder);
    tile->SetTileData(data);
    // No id was assigned, so the tile still has -1. Refresh must accept that and leave the image
    // without a texture.
    tile->Refresh();
    EXPECT_EQ(tile->tileId, -1);
    EXPECT_FALSE(tile->img->texture);
}

TEST_F(TilesTest, TheTestGridGivesCellOneOneItsCornersAndRedrawsOnlyChangedTiles) {
    auto* test = holder->AddComponent<TestTile>();
    test->data = data;
    test->grid = holder;
    test->testTileGroup();
    ASSERT_EQ(test->groups.size(), 25u);
    TileGroup* cell = test->groups.at({1, 1});
    // Each id shows which quarters of that tile are OT. The left upper tile has 8, its
    // bottom-right quarter, which is the one towards the middle of the cell. The right upper has 4
    // + 8 = 12, its lower half, the left lower has 2 + 8 = 10, its right half, and the right lower
    // is OT throughout.
    EXPECT_EQ(cell->leftUp()->tileId, 8);
    EXPECT_EQ(cell->rightUp()->tileId, 12);
    EXPECT_EQ(cell->leftDown()->tileId, 10);
    EXPECT_EQ(cell->rightDown()->tileId, 15);
    for (const auto& [coord, group] : test->groups) {
        if (test->map[coord.x][coord.y] != 1) continue;
        // Cells marked 1 in the test map are MT in all four tiles, whatever their neighbours are.
        for (auto* t : group->tiles) EXPECT_EQ(t->tileId, 0) << coord.x << "," << coord.y;
    }

    const auto before = cell->rightDown()->img->texture;
    const auto otherBefore = cell->leftUp()->img->texture;
    // One tile goes from 8 to 0 and then the whole group is refreshed. The tile whose id stayed at
    // 15 must keep the same texture object, while the changed one must get another.
    cell->leftUp()->SetAll(0);
    cell->Refresh();
    EXPECT_EQ(cell->rightDown()->img->texture, before);
    EXPECT_NE(cell->leftUp()->img->texture, otherBefore);
    EXPECT_EQ(cell->leftUp()->tileId, 0);
}

// ---- the map-scene grid ----

class GameMapTest : public TilesTest {
protected:
    GameMapTest() {
        auto& manager = Base::MapSceneManager::Instance();
        // The scene manager is shared by the whole process, so its scene and view centre are kept
        // here and put back in the destructor. Otherwise a later test would start in this test's
        // scene.
        saved = manager.CurScene;
        savedCentre = manager.CurViewCenter;
        Engine::GameObject* holderObj = driver.engine().CreateObject("Map", driver.canvas());
        Engine::GameObject* root = driver.engine().CreateObject("MapRoot", holderObj);
        map = holderObj->AddComponent<GameMap>();
        map->mapRoot = root;
        map->unitRoot = driver.engine().CreateObject("Units", holderObj);
        map->trapRoot = driver.engine().CreateObject("Traps", holderObj);
        map->tileData = data;
    }
    ~GameMapTest() override {
        auto& manager = Base::MapSceneManager::Instance();
        manager.CurScene = saved;
        manager.CurViewCenter = savedCentre;
    }
    // A scene of x by y cells, all of one terrain, others as given.
    static void UseScene(int32_t x, int32_t y, Base::CellType fill, Base::Coordinate centre) {
        auto& manager = Base::MapSceneManager::Instance();
        // Starting from an empty scene drops the cells of any earlier one, so the map holds
        // exactly x * y entries afterwards.
        manager.CurScene = Base::Scene();
        manager.CurScene.Data.sizeX = x;
        manager.CurScene.Data.sizeY = y;
        for (int32_t i = 0; i < x; ++i)
            for (int32_t j = 0; j < y; ++j) manager.CurScene.map[Base::Coordinate(i, j)] = fill;
        manager.CurViewCenter = centre;
    }
    Base::Scene saved;
    Base::Coordinate savedCentre;
    GameMap* map = nullptr;
};

TEST_F(GameMapTest, LocalAndSceneCoordinatesMeetAroundTheViewCentre) {
    UseScene(10, 10, Base::CellType::Plain, {5, 5});
    map->showX = map->showY = 10;
    // With ten cells shown around centre 5, scene and local coordinates differ by one: local 0 is
    // scene 1 and scene 5 is local 4. The round trip below takes (3, 7) through (4, 8) and back.
    EXPECT_EQ(map->LocalCoordToSceneCoord({0, 0}), Base::Coordinate(1, 1));
    EXPECT_EQ(map->SceneCoord2LocalCoord(Base::Coordinate(5, 5)), Base::Coordinate(4, 4));
    EXPECT_EQ(map->SceneCoord2LocalCoord(map->LocalCoordToSceneCoord({3, 7})), Base::Coordinate(3, 7));
    // The version for fractional positions applies the same shift and keeps the half: 5.5 becomes
    // 4.5.
    const auto f = map->SceneCoord2LocalCoord(Base::CoordFloat(5.5f, 5.0f));
    EXPECT_FLOAT_EQ(f.x, 4.5f);
    EXPECT_FLOAT_EQ(f.y, 4.0f);
}

TEST_F(GameMapTest, AnElevenBySevenSceneHasSeventySevenCellsAndOnlySceneCellsTakeClicks) {
    UseScene(11, 7, Base::CellType::Plain, {5, 3});
    int clicks = 0;
    Base::Coordinate last;
    map->Init([&](Base::Coordinate c) {
        ++clicks;
        last = c;
    }, false);
    ASSERT_EQ(map->mapImgs.size(), 77u);
    // 1 * 11 + 1 = 12, which fits cells numbered from 0 in strides of eleven.
    EXPECT_EQ(map->mapImgs.at(Base::Coordinate(1, 1))->gameObject()->name(), "Cell12");
    driver.Frames(2);

    // Local (0, 0) lies at scene (0, 0); local (6, 10) at scene (6, 10) is no cell of the scene.
    map->EditorMode = true;
    // A picture exists for this position, since all 77 are made, but the scene's y runs from 0 to
    // 6. The press must therefore end without reaching the callback.
    map->mapImgs.at(Base::Coordinate(6, 10))->gameObject()->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(clicks, 0);
    map->mapImgs.at(Base::Coordinate(0, 0))->gameObject()->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(last, Base::Coordinate(0, 0));
    EXPECT_TRUE(log.Contains("click local:0,0"));
}

TEST_F(GameMapTest, AMountainKeepsItsCornersAndAPlainBesideItClearsTheFacingOnes) {
    UseScene(3, 3, Base::CellType::Mountain, {1, 1});
    // Changed before Init, so the first drawing already sees the plain cell.
    Base::MapSceneManager::Instance().CurScene.map[Base::Coordinate(2, 1)] = Base::CellType::Plain;
    map->Init(nullptr, false);
    // showX 3 round centre (1, 1): local and scene coordinates are the same.
    TileGroup* mountain = map->mapImgs.at(Base::Coordinate(1, 1))->terrain;
    EXPECT_EQ(mountain->leftUp()->tileId, 15);
    EXPECT_EQ(mountain->leftDown()->tileId, 15);
    // The plain lies to the right, so the tiles on that side lose their right quarters: 15 - 2 - 8
    // = 5, which leaves 1 and 4, the left half.
    EXPECT_EQ(mountain->rightUp()->tileId, 1 + 4);
    EXPECT_EQ(mountain->rightDown()->tileId, 1 + 4);
    TileGroup* plain = map->mapImgs.at(Base::Coordinate(2, 1))->terrain;
    for (auto* t : plain->tiles) EXPECT_EQ(t->tileId, 0);
    TileGroup* far = map->mapImgs.at(Base::Coordinate(0, 1))->terrain;
    // This cell does not touch the plain and keeps 15. It also lies on the scene's left edge, so a
    // neighbour outside the scene clears no corner.
    for (auto* t : far->tiles) EXPECT_EQ(t->tileId, 15);
}

TEST_F(TilesTest, AMoverTakesAFifthOfASecondAPerCellAndIgnoresOrdersOnTheWay) {
    Engine::GameObject* obj = driver.engine().CreateObject("Team", holder);
    auto* mover = obj->AddComponent<MoveObject>();
    // Both positions are set alike, so the mover starts at rest with no step pending.
    mover->CurPos = mover->TarPos = Base::Coordinate(2, 2);
    mover->TeamName = "甲";
    std::vector<Base::Direction> ended;
    mover->MoveEndEvent = [&](Base::Direction d) { ended.push_back(d); };
    mover->MoveTo(Base::Direction::Up);
    // Given while the first step is still running, this order is logged and dropped. It is not
    // queued either: one end event arrives, for Up, and the target stays at (2, 3).
    mover->MoveTo(Base::Direction::Left);
    EXPECT_TRUE(log.Contains("甲正在移动中,忽略命令Left"));
    EXPECT_EQ(mover->TarPos, Base::Coordinate(2, 3));
    // A step takes 0.2 seconds, so it is unfinished at 0.15 and complete at 0.25.
    driver.Seconds(0.15);
    EXPECT_TRUE(ended.empty());
    driver.Seconds(0.1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], Base::Direction::Up);
    EXPECT_EQ(mover->CurPos, Base::Coordinate(2, 3));
    // The cell's second coordinate becomes the object's z, not its y.
    EXPECT_FLOAT_EQ(obj->localPosition.z, 3);
    EXPECT_EQ(mover->MoveDir, Base::Direction::Nothing);

    // A pace of nothing would make a step that never ends: the old pace stays.
    mover->RefreshSpeed(0);
    EXPECT_FLOAT_EQ(mover->moveTotalTime, 0.2f);
    mover->RefreshSpeed(10);
    // A speed of 10 gives 1 / 10 = 0.1 seconds for a cell, half the time the step above took.
    EXPECT_FLOAT_EQ(mover->moveTotalTime, 0.1f);
}

}  // namespace
}  // namespace Varnok::Testing
