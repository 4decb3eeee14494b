// The rune screens of the old town: one editable row per rune (trigger type and effect, core type
// and effect, charge), written back as the player's trap settings when the screen closes, and the
// book of rune skills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Config {
struct TrapSkillConfig;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class SelectChangableType;
class UIProcess;

using RunePtr = std::shared_ptr<Base::SerializableTrapData>;

class RuneItem : public UIListItem<RunePtr> {
public:
    Engine::Image* runeImg = nullptr;
    SelectChangableType* triggerType = nullptr;
    SelectChangableType* triggleSkil = nullptr;
    SelectChangableType* coreType = nullptr;
    SelectChangableType* coreSkill = nullptr;
    SelectChangableType* chargeType = nullptr;
    // Each list starts with "无" (id 0), so a value can be left empty and no selector is ever bare.
    std::vector<int32_t> ownedTraps, ownedExtraTraps, ownedTrapSkills, ownedChargeSkills;
    std::vector<std::string> ownedTrapNames, ownedExtraTrapNames, ownedTrapSkillNames, ownedChargeNames;

    void Init() override;
    void DrawToDo(const RunePtr& rune) override;
    // The rune as the five selectors show it.
    Base::SerializableTrapData GetTrapData() const;
    // Whether the trigger type, core type and charge all name rows of the tables.
    static bool IsComplete(const Base::SerializableTrapData& rune);
    static void SetSelect(SelectChangableType* selector, const std::vector<int32_t>& ids,
                          const std::vector<std::string>& names, int32_t current);

private:
    bool optionsFilled_ = false;
};

class RuneListPanel : public UIPanel {
public:
    Engine::Text* runeLevelText = nullptr;
    UIProcess* expBar = nullptr;
    UIListRoot* listRoot = nullptr;
    Engine::GameObject* bookBtn = nullptr;
    std::vector<RunePtr> traps;

    void Awake() override;
    void OnClose() override;
    void ClickRuneSkillLst();
    void ClickClose() { ClosePanel(); }
    std::vector<RuneItem*> Rows() const { return list_ ? list_->GetShowItems() : std::vector<RuneItem*>{}; }

private:
    std::unique_ptr<UIList<RunePtr, RuneItem>> list_;
    // What each row last handed to the player's settings (at first the rune it was made from):
    // a row left incomplete keeps that rune, so closing the screen never wipes a rune.
    std::vector<RunePtr> kept_;
};

class RuneSkillItem : public UIListItem<const Config::TrapSkillConfig*> {
public:
    Engine::Image* img = nullptr;
    Engine::Text* runeSkillName = nullptr;
    Engine::Text* desc = nullptr;
    void DrawToDo(const Config::TrapSkillConfig* const& row) override;
};

class RuneSkillPanel : public UIPanel {
public:
    UIListRoot* lstRoot = nullptr;
    Engine::GameObject* emptyNote = nullptr;
    void Awake() override;
    void OnOpen() override;
    void ClickClose() { ClosePanel(); }

private:
    std::unique_ptr<UIList<const Config::TrapSkillConfig*, RuneSkillItem>> trapSkillLst_;
};

}  // namespace Varnok::Client
