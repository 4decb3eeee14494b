// Corner tiles of a two-terrain grid. A sub-tile (SingleTile) draws one of 16 pictures, picked by
// which of its four corners lie on the other terrain and joined from four quarter sprites of its
// terrain pair (TileData); a map cell is a TileGroup of four sub-tiles. TestTile lays the 16
// pictures side by side and works a fixed 5 x 5 map out into corners.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/UiExtras.h"

namespace Varnok::Client {

// The sprites of one terrain pair: the main terrain (MT) and the other (OT), whole, as corner
// pieces and as transitions.
class TileData : public Engine::Component {
public:
    const Engine::Sprite* MT = nullptr;
    const Engine::Sprite* OT = nullptr;
    const Engine::Sprite* OT_rightDown = nullptr;
    const Engine::Sprite* OT_rightUp = nullptr;
    const Engine::Sprite* OT_leftDown = nullptr;
    const Engine::Sprite* OT_leftUp = nullptr;
    const Engine::Sprite* OT_MT_H = nullptr;
    const Engine::Sprite* MT_OT_H = nullptr;
    const Engine::Sprite* OT_MT_V = nullptr;
    const Engine::Sprite* MT_OT_V = nullptr;
    const Engine::Sprite* MT_rightDown = nullptr;
    const Engine::Sprite* MT_rightUp = nullptr;
    const Engine::Sprite* MT_leftDown = nullptr;
    const Engine::Sprite* MT_leftUp = nullptr;
    // Each sprite cut into its own picture once, shared by every tile of the set.
    std::map<const Engine::Sprite*, std::shared_ptr<Engine::RuntimeTexture>> _texs;

    void Awake() override { _texs.clear(); }
    // A picture of exactly the sprite's pixels; none for no sprite.
    std::shared_ptr<Engine::RuntimeTexture> GetTexture(const Engine::Sprite* sprite);
    // The width and height of the sprite's part of its picture, whole pixels.
    static std::array<int, 2> PixelSize(const Engine::Sprite& sprite);

    using SpriteField = const Engine::Sprite* TileData::*;
    // The quarters of a tile id, top-left, top-right, bottom-left, bottom-right.
    static const std::array<SpriteField, 4>& Quarters(int32_t tileId);
};

class SingleTile : public Engine::Component {
public:
    int32_t tileId = -1;  // nothing drawn yet
    int32_t bLeftUp = 0;
    int32_t bRightUp = 0;
    int32_t bLeftDown = 0;
    int32_t bRightDown = 0;
    Engine::RawImage* img = nullptr;
    TileData* _data = nullptr;

    // A tile object (a raw image of `size` pixels with this component) under parent.
    static SingleTile* Create(Engine::GameObject* parent, float size = 32);

    void SetTileData(TileData* data) { _data = data; }
    void SetAll(int32_t value) { bLeftUp = bRightUp = bLeftDown = bRightDown = value; }
    void Init(bool isOther, TileData* data);
    Engine::Color GetColor() const;
    void SetColor(Engine::Color c);
    // The id the corner flags give (weights 1, 2, 4, 8).
    int32_t ComputeId() const { return bLeftUp + 2 * bRightUp + 4 * bLeftDown + 8 * bRightDown; }
    // Composes the picture of tileId from its four quarters and shows it. An id outside 0 to 15
    // (nothing computed yet) has no picture and leaves the image as it was.
    void Refresh();
};

class TileGroup : public Engine::Component {
public:
    std::vector<SingleTile*> tiles;  // left-up, right-up, left-down, right-down

    // A group object with its four tiles in a 2 x 2 square of `size` pixels.
    static TileGroup* Create(Engine::GameObject* parent, float size = 64);

    SingleTile* leftUp() const { return Tile(0); }
    SingleTile* rightUp() const { return Tile(1); }
    SingleTile* leftDown() const { return Tile(2); }
    SingleTile* rightDown() const { return Tile(3); }
    void SetTileData(TileData* data);
    void SetAllTile(int32_t value);
    void SetColor(Engine::Color c);
    Engine::Color GetColor() const;
    // Each tile whose id changed takes the new id and is drawn again; the others are left alone.
    void Refresh();

private:
    SingleTile* Tile(std::size_t i) const { return i < tiles.size() ? tiles[i] : nullptr; }
};

class TestTile : public Engine::Component {
public:
    struct Coordinate {
        int32_t x = 0;  // row
        int32_t y = 0;  // column
        friend bool operator<(Coordinate a, Coordinate b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
        friend bool operator==(Coordinate a, Coordinate b) { return a.x == b.x && a.y == b.y; }
    };
    static constexpr int kSize = 5;

    Engine::GameObject* group = nullptr;  // template; none: a group made in code
    Engine::GameObject* tile = nullptr;   // template; none: a tile made in code
    TileData* data = nullptr;
    Engine::GameObject* grid = nullptr;
    std::array<std::array<int32_t, kSize>, kSize> map{{
        {1, 1, 1, 1, 1},
        {1, 0, 0, 0, 0},
        {1, 0, 1, 1, 1},
        {1, 0, 1, 1, 1},
        {1, 0, 1, 1, 1},
    }};
    std::map<Coordinate, TileGroup*> groups;

    void Start() override { testTile(); }
    // The 16 pictures, one tile each, all corners set and the id forced.
    void testTile();
    // The map laid out as groups, corners worked out from the map and every group drawn.
    void testTileGroup();
    // Clears, in each neighbour across an edge, the corners that face the cell (to value).
    void MarkOther(Coordinate cell, int32_t value);

private:
    TileGroup* GroupAt(Coordinate c) const;
};

}  // namespace Varnok::Client
