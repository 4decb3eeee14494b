// The heroes the player can buy: one card per hero technology, its next hero with the price, or
// its last hero once every level is bought.
#pragma once

#include <memory>
#include <string>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct RoomConfig;
struct TechnologyLevelData;
}  // namespace Varnok::Config

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class CostResBarRoot;
class UISelect;

class HeroUnlockItem : public UIListItem<const Config::RoomConfig*> {
public:
    UISelect* stateSelect = nullptr;  // 0 still to buy, 1 every level bought
    CostResBarRoot* costRoot = nullptr;
    Engine::Image* heroSprite = nullptr;
    Engine::Text* nameText = nullptr;
    int32_t heroId = 0;

    void DrawToDo(const Config::RoomConfig* const& row) override;
    void OnClickUpgrade();
    void OnClickInfo();

    static bool FullyBought(const Config::RoomConfig& row);
    // "{item} x {count}" of each stack of the next level's price, run together.
    static std::string PriceText(const Config::RoomConfig& row);
};

class HeroUnlockPanel : public UIPanel {
public:
    UIListRoot* lstRoot = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<const Config::RoomConfig*, HeroUnlockItem>> heroLst_;
};

}  // namespace Varnok::Client
