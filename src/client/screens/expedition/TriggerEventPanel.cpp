/*
 * Offers the options of one world event and carries the chosen one through to its result. OnOpen
 * looks up the event row, Refresh picks the options to list and the members who act them, and
 * GetDesc then builds the text from what Refresh kept. A click hands the option to the player
 * data; the WorldEventEnd message brings the drawn result back, closes the screen and shows a box
 * whose callback applies it. taken_ and answered_ hold each opening to one choice and one answer.
 */
#include "client/screens/expedition/TriggerEventPanel.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIPanelType.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/AdventureSkillConfig.h"
#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "config/WorldEventConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgParam.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "world/Expedition.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

constexpr Engine::Color kPayable{1, 1, 1, 1};
constexpr Engine::Color kUnpayable{1, 0, 0, 1};
constexpr int32_t kPreviewArea = 1;
constexpr int32_t kPreviewEvent = 1;  // three options, one for a priest

// An id with no row in the item table is shown as its number, so the cost stays readable: 312
// becomes "312".
std::string ItemName(int32_t itemId) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    return row ? row->Name : std::to_string(itemId);
}

}  // namespace

// ---- one option ----

void TriggerEventOptionBtn::Init() {
    // btnName is the one field not registered as required; when it is unset, the text is looked up
    // under the name "Text".
    if (!btnName) btnName = GetRefsText("Text");
}

std::string TriggerEventOptionBtn::GetOptionStr() const {
    if (!data) return "";
    std::string caption = data->optionDialog;
    // Costs are joined as name-count pairs in brackets: three of Rope and one of Torch add
    // "(Rope-3,Torch-1)". An option without costs gets no brackets.
    if (!data->requireItemLst.empty()) {
        std::vector<std::string> parts;
        for (const auto& cost : data->requireItemLst) parts.push_back(Common::StrFormat("{0}-{1}", ItemName(cost.itemId), cost.count));
        caption += "(" + Common::Join(parts, ",") + ")";
    }
    if (data->HasMissionActor()) caption += "[" + data->GetMissionActorName() + "]";
    return caption;
}

std::string TriggerEventOptionBtn::GetRelateInfo() const {
    if (!data) return "";
    // Skill ids are kept in the order first met, without repeats: modifiers for 4, 7, 4 give two
    // names, parted by "|". An id with no skill row is left out.
    std::vector<int32_t> skills;
    for (const auto& result : data->effectResultList)
        for (const auto& modify : result.rateModifies)
            if (std::find(skills.begin(), skills.end(), modify.skillId) == skills.end()) skills.push_back(modify.skillId);
    std::vector<std::string> names;
    for (int32_t id : skills)
        if (const auto* row = Config::AdventureSkillConfigManager::Instance().GetConfig(id)) names.push_back(row->Name);
    return Common::Join(names, "|");
}

void TriggerEventOptionBtn::DrawToDo(const Config::WorldEventOption* const& option) {
    if (!option) return;
    btnName->SetText(GetOptionStr());
    // An option that can't be paid for is still drawn, in red; HandleOnClickOption then ignores a
    // click on it.
    btnName->color = Base::Utils::SatisfyOptionCost(*option) ? kPayable : kUnpayable;
    relateSkillName->SetText(GetRelateInfo());
    const auto& actor = option->GetMissionActor();
    roleRoot->SetActive(actor != nullptr);
    if (actor) SetUnitPortrait(roleImg, actor.get(), false);
}

// ---- the screen ----

void TriggerEventPanel::Awake() {
    UIPanel::Awake();
    optionLst_ = UIList<const Config::WorldEventOption*, TriggerEventOptionBtn>::Create(optionLstRoot, false);
}

void TriggerEventPanel::OnOpen() {
    taken_ = false;
    answered_ = false;
    // Emptied before the lookup, so an event that isn't found leaves no options of an earlier one
    // behind.
    configOptionLst.clear();
    worldEventConfig = Config::ConfigManager<Config::WorldEventConfig>::Instance().GetConfig(args.worldEventId);
    if (!worldEventConfig) {
        // A stale id (an old save's event, a table changed): nothing to choose, nothing used up.
        Base::DebugInfo::Log(Common::StrFormat("没有这个世界事件({0})", args.worldEventId));
        ClosePanel();
        return;
    }
    nameText->SetText(worldEventConfig->Name);
    // Must come before GetDesc, which reads the option list and the acting members set here.
    Refresh();
    desc->SetText(GetDesc());
}

void TriggerEventPanel::AddListeners() {
    AddListener(Base::EEvent::WorldEventEnd, [this](const Base::MsgParam& p) { HandleOnWorldEventEnd(p); });
}

void TriggerEventPanel::Refresh() {
    configOptionLst.clear();
    if (!worldEventConfig) return;
    const auto& player = Base::MainGame::playerData;
    for (const auto& option : worldEventConfig->worldEventOptionList) {
        // The acting member is drawn at random among those the player has for the listed
        // professions, so each Refresh may pick another. With nobody able, the option is dropped
        // and its earlier actor cleared. The actor is stored on the option row itself, where the
        // button and GetDesc find it.
        if (!option.requireProfessionLst.empty()) {
            std::vector<std::shared_ptr<Base::Adventurer>> able;
            for (int32_t professionId : option.requireProfessionLst)
                if (auto unit = player ? player->GetMember(professionId) : nullptr) able.push_back(unit);
            if (able.empty()) {
                option.SetMissionActor(nullptr);
                continue;
            }
            option.SetMissionActor(Base::Utils::RandomTool::GetRandomListItemNoSync(able));
        }
        if (option.showWhenItemAvailable && !Base::Utils::SatisfyOptionCost(option)) continue;
        // The list points into the event row's own options, so it is valid only as long as that
        // row is.
        configOptionLst.push_back(&option);
    }
    if (optionLst_)
        optionLst_->Init(configOptionLst, nullptr,
                         [this](const Config::WorldEventOption* const& option, TriggerEventOptionBtn*) { HandleOnClickOption(option); });
}

std::string TriggerEventPanel::GetDesc() const {
    if (!worldEventConfig) return "";
    std::string text = worldEventConfig->desc;
    for (const auto* option : configOptionLst) {
        if (option->eventDescExtra.empty()) continue;
        // An option with words of its own but no acting member gets them without a name.
        text += option->HasMissionActor() ? "\r\n[" + option->GetMissionActorName() + "]:" + option->eventDescExtra
                                          : "\r\n" + option->eventDescExtra;
    }
    return text;
}

void TriggerEventPanel::HandleOnClickOption(const Config::WorldEventOption* option) {
    // A copy of the shared pointer keeps the player data alive through the calls below.
    const auto player = Base::MainGame::playerData;
    if (!option || !worldEventConfig || !player || taken_) return;
    // Checked again at the click, because the colour only tells what could be paid when the button
    // was drawn.
    if (!Base::Utils::SatisfyOptionCost(*option)) return;
    // Set before the option is triggered: HandleOnWorldEventEnd drops messages while it is false,
    // so an answer sent from within that call would be lost. It also stops a second click from
    // counting or consuming the event again.
    taken_ = true;
    if (player->areaCareer) ++player->areaCareer->eventCount;
    // Calls a copy, so the function stays whole even if the call changes args.
    if (auto consume = args.consume) consume();
    player->TriggerWorldEventOption(*worldEventConfig, *option);
}

void TriggerEventPanel::HandleOnWorldEventEnd(const Base::MsgParam& message) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    // The row is then compared by address, so the message must carry the very row this screen
    // opened with.
    const auto* const* row = std::any_cast<const Config::WorldEventConfig*>(&message.p1());
    // Only the answer to the choice made here, and only once.
    if (!taken_ || answered_ || !row || *row != worldEventConfig) return;
    answered_ = true;
    const auto* const* drawn = std::any_cast<const Config::EventEffectResult*>(&message.p2());
    const Config::EventEffectResult* result = drawn ? *drawn : nullptr;
    ClosePanel();
    // Without a result the screen just closes: no box appears and TriggerEnd isn't called.
    if (!result) return;
    // The callback outlives the screen, so it captures the result and this flag but not the panel.
    // The flag is shared because copies of the callback must agree that the result was already
    // applied.
    auto applied = std::make_shared<bool>(false);
    GameHelper::ShowMessageBox(result->endStr, [result, applied] {
        if (*applied) return;
        *applied = true;
        if (const auto& player = Base::MainGame::playerData) player->TriggerEnd(result);
    });
}

VARNOK_CLASSES(TriggerEventPanel) {
    Engine::Registry::Register<TriggerEventOptionBtn>("TriggerEventOptionBtn", "BaseUIItem")
        .Field("btnName", &TriggerEventOptionBtn::btnName)
        .Field("relateSkillName", &TriggerEventOptionBtn::relateSkillName).Required()
        .Field("roleRoot", &TriggerEventOptionBtn::roleRoot).Required()
        .Field("roleImg", &TriggerEventOptionBtn::roleImg).Required();
}

VARNOK_SCREEN(TriggerEventPanel) {
    screen.Arg("worldEventId", &TriggerEventPanel::Args::worldEventId).Required()
        .Arg("consume", &TriggerEventPanel::Args::consume)
        .Field("nameText", &TriggerEventPanel::nameText).Required()
        .Field("desc", &TriggerEventPanel::desc).Required()
        .Field("optionLstRoot", &TriggerEventPanel::optionLstRoot).Required()
        .Preview([] {
            // An event met on the way: the new game's guild out on its first area, its priest
            // able to act out the event's second option.
            const auto& player = Base::MainGame::playerData;
            // The area is started only from the Fly state; otherwise the event opens over the game
            // as it stands.
            if (player && player->shipData->shipState == Base::EShipState::Fly) {
                std::vector<std::string> soldiers;
                for (const auto& role : player->GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
                Base::Expedition::StartArea(kPreviewArea, -1, soldiers);
            }
            return PanelArgs{kPreviewEvent};
        });
}

}  // namespace Varnok::Client
