/*
 * Draws terrain tiles by joining four quarter sprites into one picture. A tile's corner flags give
 * an id, the id picks a row of the quarter table, and Refresh copies the sprites named there,
 * taken from the shared TileData, into a new texture. Flags and sprite set must therefore be in
 * place before Refresh. The test grid first gives every group its terrain, then corrects the
 * corners along the borders, and only then draws.
 */
#include "client/screens/older/Tiles.h"

#include "client/ScreenRegistry.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

using T = TileData;
// By tile id (corner flags left-up 1, right-up 2, left-down 4, right-down 8 on the other terrain).
const std::array<std::array<TileData::SpriteField, 4>, 16> kQuarters{{
    {&T::MT, &T::MT, &T::MT, &T::MT},
    {&T::OT, &T::OT_MT_H, &T::OT_MT_V, &T::OT_leftUp},
    {&T::MT_OT_H, &T::OT, &T::OT_rightUp, &T::OT_MT_V},
    {&T::OT, &T::OT, &T::OT_MT_V, &T::OT_MT_V},
    {&T::MT_OT_V, &T::OT_leftDown, &T::OT, &T::OT_MT_H},
    {&T::OT, &T::OT_MT_H, &T::OT, &T::OT_MT_H},
    {&T::MT, &T::OT_rightUp, &T::OT_leftDown, &T::MT},
    {&T::OT, &T::OT, &T::OT, &T::MT_rightDown},
    {&T::OT_rightDown, &T::MT_OT_V, &T::MT_OT_H, &T::OT},
    {&T::OT_leftUp, &T::MT, &T::MT, &T::OT_rightDown},
    {&T::MT_OT_H, &T::OT, &T::MT_OT_H, &T::OT},
    {&T::OT, &T::OT, &T::MT_leftDown, &T::OT},
    {&T::MT_OT_V, &T::MT_OT_V, &T::OT, &T::OT},
    {&T::OT, &T::MT_rightUp, &T::OT, &T::OT},
    {&T::MT_leftUp, &T::OT, &T::OT, &T::OT},
    {&T::OT, &T::OT, &T::OT, &T::OT},
}};

}  // namespace

// ---------------- the sprite set ----------------

std::array<int, 2> TileData::PixelSize(const Engine::Sprite& sprite) {
    // A sprite that is a cut-out of a larger picture has a region and is measured by it; one
    // without a region uses its full width and height.
    if (sprite.region.w > 0 && sprite.region.h > 0) return {static_cast<int>(sprite.region.w), static_cast<int>(sprite.region.h)};
    return {sprite.width, sprite.height};
}

std::shared_ptr<Engine::RuntimeTexture> TileData::GetTexture(const Engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    // The key is the sprite's address, so each sprite is copied once however many tiles use it,
    // until Awake empties the cache.
    if (auto it = _texs.find(sprite); it != _texs.end()) return it->second;
    const auto [w, h] = PixelSize(*sprite);
    auto texture = std::make_shared<Engine::RuntimeTexture>(w, h);
    texture->CopyBlock({0, 0, static_cast<float>(w), static_cast<float>(h)}, sprite);
    _texs[sprite] = texture;
    return texture;
}

const std::array<TileData::SpriteField, 4>& TileData::Quarters(int32_t tileId) {
    // The index is not checked here: the id must be 0 to 15, which SingleTile::Refresh makes sure
    // of before calling.
    return kQuarters[static_cast<std::size_t>(tileId)];
}

// ---------------- one tile ----------------

SingleTile* SingleTile::Create(Engine::GameObject* parent, float size) {
    Engine::GameObject* obj = E().CreateObject("Tile", parent);
    obj->rect.sizeDelta = {size, size};
    auto* tile = obj->AddComponent<SingleTile>();
    tile->img = obj->AddComponent<Engine::RawImage>();
    tile->img->raycastTarget = false;
    return tile;
}

void SingleTile::Init(bool isOther, TileData* data) {
    _data = data;
    // Sets all four flags, which makes the id 15. With false the flags stay as they are, 0 on a
    // new tile. Nothing is drawn until a Refresh.
    if (isOther) SetAll(1);
}

Engine::Color SingleTile::GetColor() const { return img ? img->color : Engine::Color{1, 1, 1, 1}; }

void SingleTile::SetColor(Engine::Color c) {
    if (img) img->color = c;
}

void SingleTile::Refresh() {
    // MT is needed whatever the id, because its size sets the size of a quarter.
    if (tileId < 0 || tileId > 15 || !_data || !_data->MT || !img) return;
    const auto [w, h] = TileData::PixelSize(*_data->MT);
    auto texture = std::make_shared<Engine::RuntimeTexture>(2 * w, 2 * h);
    // The picture's rows run from the top: the top quarters come first.
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    // With an MT of 16 x 16 the picture is 32 x 32 and the quarters start at (0,0), (16,0), (0,16)
    // and (16,16), the same order as the rows of the quarter table.
    const Engine::Vec2 at[4] = {{0, 0}, {fw, 0}, {0, fh}, {fw, fh}};
    const auto& quarters = TileData::Quarters(tileId);
    for (std::size_t i = 0; i < 4; ++i) {
        // The table holds pointers to members, so one table serves every TileData. Id 1, only the
        // left-up corner set, reads OT, OT_MT_H, OT_MT_V and OT_leftUp. A sprite that is not set
        // leaves its quarter empty.
        auto piece = _data->GetTexture(_data->*quarters[i]);
        if (!piece) continue;
        for (const auto& block : piece->blocks()) {
            // Moves the block from the piece's own origin to its quarter. The size is capped at
            // one quarter, so a sprite larger than MT does not run over its neighbours.
            const Engine::Rect r{at[i].x + block.rect.x, at[i].y + block.rect.y, std::min(block.rect.w, fw), std::min(block.rect.h, fh)};
            if (block.sprite)
                texture->CopyBlock(r, block.sprite);
            else
                texture->FillRect(r, block.fill);
        }
    }
    img->texture = texture;
    img->sprite = nullptr;
}

// ---------------- a group ----------------

TileGroup* TileGroup::Create(Engine::GameObject* parent, float size) {
    Engine::GameObject* obj = E().CreateObject("TileGroup", parent);
    obj->rect.sizeDelta = {size, size};
    auto* group = obj->AddComponent<TileGroup>();
    const float half = size / 2;
    // Centres of the four tiles, with y pointing up, unlike the picture rows in
    // SingleTile::Refresh. For size 64, half is 32 and the centres lie 16 from the middle. The
    // order must stay, since leftUp, rightUp, leftDown and rightDown are read by index.
    const Engine::Vec2 place[4] = {{-half / 2, half / 2}, {half / 2, half / 2}, {-half / 2, -half / 2}, {half / 2, -half / 2}};
    for (const auto& p : place) {
        SingleTile* tile = SingleTile::Create(obj, half);
        tile->gameObject()->rect.anchoredPosition = p;
        group->tiles.push_back(tile);
    }
    return group;
}

void TileGroup::SetTileData(TileData* data) {
    for (auto* t : tiles)
        if (t) t->SetTileData(data);
}

void TileGroup::SetAllTile(int32_t value) {
    for (auto* t : tiles)
        if (t) t->SetAll(value);
}

void TileGroup::SetColor(Engine::Color c) {
    for (auto* t : tiles)
        if (t) t->SetColor(c);
}

// The left-up tile speaks for the whole group, as SetColor gives all tiles the same colour; a
// group without tiles reports white.
Engine::Color TileGroup::GetColor() const { return leftUp() ? leftUp()->GetColor() : Engine::Color{1, 1, 1, 1}; }

void TileGroup::Refresh() {
    for (auto* t : tiles) {
        if (!t) continue;
        const int32_t id = t->ComputeId();
        // A new tile has id -1, so its first Refresh always draws. Only the id is compared:
        // changing the sprite set alone does not redraw a tile.
        if (id == t->tileId) continue;
        t->tileId = id;
        t->Refresh();
    }
}

// ---------------- the test grid ----------------

void TestTile::testTile() {
    for (int32_t i = 0; i < 16; ++i) {
        SingleTile* t = nullptr;
        if (tile) {
            Engine::GameObject* copy = E().Clone(tile, grid);
            copy->SetActive(true);
            t = copy->GetComponent<SingleTile>();
        }
        // Covers both a missing template and a copy that lacks the component.
        if (!t) t = SingleTile::Create(grid);
        t->gameObject()->localPosition = {0, 0, 0};
        t->SetAll(1);
        // The flags just set would give 15. The id is written by hand and the tile's own Refresh,
        // which does not look at the flags, draws it.
        t->tileId = i;
        t->SetTileData(data);
        t->Refresh();
    }
}

TileGroup* TestTile::GroupAt(Coordinate c) const {
    auto it = groups.find(c);
    return it == groups.end() ? nullptr : it->second;
}

void TestTile::testTileGroup() {
    groups.clear();
    for (int32_t x = 0; x < kSize; ++x)
        for (int32_t y = 0; y < kSize; ++y) {
            TileGroup* g = nullptr;
            if (group) {
                Engine::GameObject* copy = E().Clone(group, grid);
                copy->SetActive(true);
                g = copy->GetComponent<TileGroup>();
            }
            if (!g) g = TileGroup::Create(grid);
            g->gameObject()->localPosition = {0, 0, 0};
            groups[{x, y}] = g;
            g->SetTileData(data);
            if (map[x][y] == 0) g->SetAllTile(1);
        }
    // This needs a second pass: MarkOther looks up neighbours that must already exist, and a 0
    // cell set up later would put back the corners cleared here.
    for (int32_t x = 0; x < kSize; ++x)
        for (int32_t y = 0; y < kSize; ++y) {
            if (map[x][y] != 1) continue;
            TileGroup* g = GroupAt({x, y});
            g->SetTileData(data);
            g->SetAllTile(0);
            MarkOther({x, y}, 0);
        }
    // Drawn once all flags are final. Cell (1,1) is 0 with 1 cells above and to its left, so its
    // tiles get the ids 8 (left-up), 12 (right-up), 10 (left-down) and 15 (right-down).
    for (auto& [coord, g] : groups) g->Refresh();
}

// x is the row and y the column, so left is y - 1 and up is x - 1. A neighbour off the map has no
// group and is skipped; cells touching only at a corner are not changed. Every group must have its
// four tiles, as they are used without a check.
void TestTile::MarkOther(Coordinate cell, int32_t value) {
    if (TileGroup* left = GroupAt({cell.x, cell.y - 1})) {
        left->rightUp()->bRightUp = value;
        left->rightUp()->bRightDown = value;
        left->rightDown()->bRightUp = value;
        left->rightDown()->bRightDown = value;
    }
    if (TileGroup* right = GroupAt({cell.x, cell.y + 1})) {
        right->leftUp()->bLeftUp = value;
        right->leftUp()->bLeftDown = value;
        right->leftDown()->bLeftUp = value;
        right->leftDown()->bLeftDown = value;
    }
    if (TileGroup* up = GroupAt({cell.x - 1, cell.y})) {
        up->leftDown()->bLeftDown = value;
        up->leftDown()->bRightDown = value;
        up->rightDown()->bLeftDown = value;
        up->rightDown()->bRightDown = value;
    }
    if (TileGroup* down = GroupAt({cell.x + 1, cell.y})) {
        down->leftUp()->bLeftUp = value;
        down->leftUp()->bRightUp = value;
        down->rightUp()->bLeftUp = value;
        down->rightUp()->bRightUp = value;
    }
}

VARNOK_CLASSES(Tiles) {
    using Engine::Registry;
    Registry::Register<TileData>("TileData");
    Registry::Register<SingleTile>("SingleTile").Field("img", &SingleTile::img);
    Registry::Register<TileGroup>("TileGroup");
    Registry::Register<TestTile>("TestTile").Field("grid", &TestTile::grid);
}

}  // namespace Varnok::Client
