/*
 * Lets the player edit runes through rows of selectors and lists the rune skills in a second
 * screen. RuneListPanel copies the player's runes into rows on Awake, the rows hold the edits in
 * their selectors alone, and OnClose reads the selectors back and replaces the player's trap
 * settings in one call. Two lists run side by side by row index: traps, which the rows draw, and
 * kept_, which holds what is written back. The skill book only reads the config table.
 */
#include "client/screens/older/RuneListPanel.h"

#include "battle/Trap.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

constexpr const char* kNone = "无";

template <class Row>
void FillOptions(std::vector<int32_t>& ids, std::vector<std::string>& names) {
    // Both lists are replaced and then grown together, so names[i] always belongs to ids[i], with
    // the empty choice at index 0.
    ids = {0};
    names = {kNone};
    Config::ConfigManager<Row>::Instance().Foreach([&](const Row& row) {
        ids.push_back(row.ID);
        names.push_back(row.Name);
    });
}

int32_t Selected(const SelectChangableType* selector) {
    // A selector that is missing or not yet filled counts as the empty choice, so selectedID is
    // not asked of an empty list.
    return selector && !selector->ids.empty() ? selector->selectedID() : 0;
}

}  // namespace

// ---------------------------------------------------------------- a rune row

void RuneItem::Init() {
    // The options come from the config tables and not from the rune, so one filling serves every
    // later redraw of the row.
    if (optionsFilled_) return;
    optionsFilled_ = true;
    // The trap kinds the tables offer, for both the trigger and the core.
    FillOptions<Config::TrapConfig>(ownedTraps, ownedTrapNames);
    FillOptions<Config::TrapConfig>(ownedExtraTraps, ownedExtraTrapNames);
    // Trigger effect and core effect share this one skill list; the charge has its own list,
    // filled from the same table.
    FillOptions<Config::TrapSkillConfig>(ownedTrapSkills, ownedTrapSkillNames);
    FillOptions<Config::TrapSkillConfig>(ownedChargeSkills, ownedChargeNames);
}

void RuneItem::SetSelect(SelectChangableType* selector, const std::vector<int32_t>& ids,
                         const std::vector<std::string>& names, int32_t current) {
    // The selector takes names before ids, the reverse of this method's own order.
    if (selector) selector->Init(names, ids, current);
}

void RuneItem::DrawToDo(const RunePtr& rune) {
    Base::TrapData rows;
    // The stored ids are resolved to table rows first, so that only ids which still have a row
    // reach the selectors.
    if (rune) rows.Init(rune->triggerType, rune->triggerEffect, rune->coreType, rune->coreEffect, rune->chargeEffect);
    // A value whose row is gone shows as none.
    SetSelect(triggerType, ownedTraps, ownedTrapNames, rows.triggerType ? rows.triggerType->ID : 0);
    SetSelect(triggleSkil, ownedTrapSkills, ownedTrapSkillNames, rows.triggerEffect ? rows.triggerEffect->ID : 0);
    SetSelect(coreType, ownedExtraTraps, ownedExtraTrapNames, rows.coreType ? rows.coreType->ID : 0);
    SetSelect(coreSkill, ownedTrapSkills, ownedTrapSkillNames, rows.coreEffect ? rows.coreEffect->ID : 0);
    SetSelect(chargeType, ownedChargeSkills, ownedChargeNames, rows.chargeType ? rows.chargeType->ID : 0);
}

Base::SerializableTrapData RuneItem::GetTrapData() const {
    Base::SerializableTrapData rune;
    rune.triggerType = Selected(triggerType);
    rune.triggerEffect = Selected(triggleSkil);
    rune.coreType = Selected(coreType);
    rune.coreEffect = Selected(coreSkill);
    rune.chargeEffect = Selected(chargeType);
    return rune;
}

bool RuneItem::IsComplete(const Base::SerializableTrapData& rune) {
    Base::TrapData rows;
    rows.Init(rune.triggerType, rune.triggerEffect, rune.coreType, rune.coreEffect, rune.chargeEffect);
    // The two effects may stay empty. Ids 3, 0, 5, 0, 2 make a complete rune if trap rows 3 and 5
    // and charge row 2 exist; without the charge it is incomplete.
    return rows.triggerType && rows.coreType && rows.chargeType;
}

// ---------------------------------------------------------------- the rune list

void RuneListPanel::Awake() {
    UIPanel::Awake();
    if (runeLevelText) runeLevelText->SetText("符文等级." + Common::ToText(1));
    if (expBar) expBar->UpdateBar(10, 200);
    traps.clear();
    kept_.clear();
    if (const auto& player = Base::MainGame::playerData)
        for (const auto& rune : player->traps)
            if (rune) {
                // The row draws from a copy, while kept_ shares the player's own rune. Null runes
                // are skipped in both lists, which keeps their indexes matched.
                traps.push_back(std::make_shared<Base::SerializableTrapData>(*rune));
                kept_.push_back(rune);
            }
    // Pads with blank runes up to the allowed number but never cuts: with 4 allowed, 2 runes give
    // 4 rows, and 6 runes stay 6 rows.
    while (traps.size() < static_cast<std::size_t>(Base::Formulas::GetAbilityByHeroLevel(0)))
        traps.push_back(std::make_shared<Base::SerializableTrapData>());
    // The blank rows get a null entry here, meaning there is no rune to fall back on.
    kept_.resize(traps.size());
    list_ = UIList<RunePtr, RuneItem>::Create(listRoot, false);
    if (list_) list_->Init(traps);
}

void RuneListPanel::OnClose() {
    const auto& player = Base::MainGame::playerData;
    if (!player || !list_) return;
    std::vector<RunePtr> settings;
    const auto rows = list_->GetShowItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Base::SerializableTrapData shown = rows[i]->GetTrapData();
        if (i >= kept_.size()) kept_.resize(i + 1);
        // A complete row replaces its kept rune. An incomplete one falls back to the kept rune, or
        // is left out if that is null: an edited row, a half-emptied old rune and an untouched
        // blank give two settings, the edit and the old rune. Choosing "无" everywhere therefore
        // does not remove a rune.
        if (RuneItem::IsComplete(shown)) kept_[i] = std::make_shared<Base::SerializableTrapData>(shown);
        if (kept_[i]) settings.push_back(kept_[i]);
    }
    // The whole list is handed over at once, so a rune missing from it would be dropped from the
    // settings.
    player->ChangeTrapSettings(std::move(settings));
}

void RuneListPanel::ClickRuneSkillLst() { UIManager::Instance().OpenPanel(UIPanelType::RuneSkillPanel); }

// ---------------------------------------------------------------- the book

void RuneSkillItem::DrawToDo(const Config::TrapSkillConfig* const& row) {
    if (!row) return;
    runeSkillName->SetText(row->Name);
    desc->SetText(row->Desc);
    if (img) img->gameObject()->SetActive(false);  // the rune skills have no pictures yet
}

void RuneSkillPanel::Awake() {
    UIPanel::Awake();
    trapSkillLst_ = UIList<const Config::TrapSkillConfig*, RuneSkillItem>::Create(lstRoot, false);
}

void RuneSkillPanel::OnOpen() {
    std::vector<const Config::TrapSkillConfig*> rows;
    Config::ConfigManager<Config::TrapSkillConfig>::Instance().Foreach(
        [&](const Config::TrapSkillConfig& row) { rows.push_back(&row); });
    if (trapSkillLst_) trapSkillLst_->Init(rows);
    if (emptyNote) emptyNote->SetActive(rows.empty());
}

VARNOK_CLASSES(RuneItem) {
    Engine::Registry::Register<RuneItem>("RuneItem", "BaseUIItem")
        .Field("runeImg", &RuneItem::runeImg)
        .Field("triggerType", &RuneItem::triggerType).Required()
        .Field("triggleSkil", &RuneItem::triggleSkil).Required()
        .Field("coreType", &RuneItem::coreType).Required()
        .Field("coreSkill", &RuneItem::coreSkill).Required()
        .Field("chargeType", &RuneItem::chargeType).Required();
    // The name and description are required because DrawToDo writes them unchecked; the picture is
    // tested there and may be absent.
    Engine::Registry::Register<RuneSkillItem>("RuneSkillItem", "BaseUIItem")
        .Field("img", &RuneSkillItem::img)
        .Field("runeSkillName", &RuneSkillItem::runeSkillName).Required()
        .Field("desc", &RuneSkillItem::desc).Required();
}

VARNOK_SCREEN(RuneListPanel) {
    screen.Field("runeLevelText", &RuneListPanel::runeLevelText).Required()
        .Field("expBar", &RuneListPanel::expBar)
        .Field("listRoot", &RuneListPanel::listRoot).Required()
        .Field("bookBtn", &RuneListPanel::bookBtn)
        .Bind("ClickRuneSkillLst", &RuneListPanel::ClickRuneSkillLst)
        .Bind("ClickClose", &RuneListPanel::ClickClose);
}

VARNOK_SCREEN(RuneSkillPanel) {
    screen.Field("lstRoot", &RuneSkillPanel::lstRoot).Required()
        .Field("emptyNote", &RuneSkillPanel::emptyNote)
        .Bind("ClickClose", &RuneSkillPanel::ClickClose);
}

}  // namespace Varnok::Client
