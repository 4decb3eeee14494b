// The technologies that unlock professions: one row each with its level, the professions its next
// level brings, the price and the upgrade button; and one technology's whole tree, level by level.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct ProfessionConfig;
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

class ProfessionPreviewItem : public UIListItem<const Config::ProfessionConfig*> {
public:
    Engine::Image* icon = nullptr;
    Engine::Text* nameText = nullptr;  // optional
    void DrawToDo(const Config::ProfessionConfig* const& profession) override;
};

// What the rows of both screens share: the professions of one level, a click shows a sample.
class ProfessionLevelItemBase {
public:
    UIListRoot* unlockUnitLstRoot = nullptr;
    void DrawProfessions(const std::vector<int32_t>& professionIds);
    static void HandleOnClickProfessionPreview(const Config::ProfessionConfig* profession);
    // Pays the technology's next level from the global store and saves, or hints "物资不足！".
    static void Upgrade(int32_t techId);

private:
    std::unique_ptr<UIList<const Config::ProfessionConfig*, ProfessionPreviewItem>> unlockUnits_;
};

class ProfessionUnlockItem : public UIListItem<const Config::RoomConfig*>, public ProfessionLevelItemBase {
public:
    enum State : int32_t { AtMaximum = 0, Open = 1 };
    Engine::Text* nameText = nullptr;
    UISelect* stateSelect = nullptr;
    Engine::GameObject* upgradeObj = nullptr;
    CostResBarRoot* costRoot = nullptr;

    void DrawToDo(const Config::RoomConfig* const& row) override;
    void ClickDetail();
    void ClickUpgrade();
};

class ProfessionUnlockPanel : public UIPanel {
public:
    UIListRoot* roomLstRoot = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<const Config::RoomConfig*, ProfessionUnlockItem>> uiLst_;
};

class ProfessionTreeItem : public UIListItem<const Config::TechnologyLevelData*>, public ProfessionLevelItemBase {
public:
    enum State : int32_t { Owned = 0, Next = 1, Later = 2 };
    const Config::RoomConfig* config = nullptr;
    Engine::Text* nameText = nullptr;
    UISelect* stateSelect = nullptr;
    CostResBarRoot* costRoot = nullptr;

    void Setup(const Config::RoomConfig* row) { config = row; }
    void DrawToDo(const Config::TechnologyLevelData* const& level) override;
    void ClickUpgrade();
};

class ProfessionTreePanel : public UIPanel {
public:
    struct Args {
        const Config::RoomConfig* config = nullptr;
    };
    Args args;
    UIListRoot* treeLstRoot = nullptr;
    const Config::RoomConfig* config = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void Refresh();
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<const Config::TechnologyLevelData*, ProfessionTreeItem>> treeLst_;
};

}  // namespace Varnok::Client
