/*
 * Runs the world map's screen: the header, the buttons, the pooled markers and the choice of a
 * boss land's level. Awake wires the map click and the level input, while OnOpen and three events
 * redraw the header from the current player. TakeMarker fetches a marker from the pool, the maps
 * pair it with its record, and ReleaseMarker gives it back. ConfirmBoss remembers the boss, and
 * later edits of the level are fitted to that boss by BossLevelOf. Search catches the reward of
 * one search and shows it, or a hint when there is none.
 */
#include "client/screens/older/WorldMapPanel.h"

#include <limits>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "core/DebugInfo.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/CommonReward.h"
#include "world/older/WorldMapInstance.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Client {

void WorldMapPanel::Awake() {
    buildingHUDLst.clear();
    if (mapClick) mapClick->clickEvent = [this](Engine::Vec2 at) { HandleOnClick(at); };
    if (buildingOpRoot) buildingOpRoot->SetActive(false);
    if (bossConfirmRoot) bossConfirmRoot->SetActive(false);
    if (levelInput) {
        levelInput->onValueChanged.AddListener([this](std::string text) {
            std::string digits;
            // The whole text is filtered again on each change, so pasted text is covered too:
            // "1a2" becomes "12".
            for (std::size_t i = 0; i < text.size(); ++i)
                if (const char c = _OnValidateInput(digits, static_cast<int>(i), text[i])) digits.push_back(c);
            // Written back without notifying, since an ordinary change would call this same
            // listener again.
            if (digits != text) levelInput->SetTextWithoutNotify(digits);
        });
        // The range is applied only once editing ends. With levels 10 to 20, a check on each key
        // would turn the first "1" of "15" into 10.
        levelInput->onEndEdit.AddListener([this](std::string text) { HandleOnInputValueEdited(text); });
    }
}

void WorldMapPanel::OnOpen() { RedrawHeader(); }

void WorldMapPanel::AddListeners() {
    // The message itself is ignored, because RedrawHeader reads all its values anew.
    for (Base::EEvent e : {Base::EEvent::ItemChange, Base::EEvent::StrategyCardChanged, Base::EEvent::DateChange})
        AddListener(e, [this](const Base::MsgParam&) { RedrawHeader(); });
}

void WorldMapPanel::RedrawHeader() {
    const auto player = Base::CurrentPlayerSlot();
    // GetCurDay counts from 0, so day 0 is shown as 1. Without a player the day is left out, and
    // the gold and cards below show 0.
    if (headInfo) headInfo->SetText(player ? Common::StrFormat("世界地图  第{0}天", player->GetCurDay() + 1) : "世界地图");
    // The button follows nearTeam only when this runs, so code that changes nearTeam has to call
    // RedrawHeader afterwards.
    if (interactBtn) interactBtn->SetActive(nearTeam != nullptr);
    if (goldText) goldText->SetText(Common::StrFormat("金币:{0}", player ? player->Gold() : 0));
    const std::size_t cards = player ? player->strategyCardLst.size() + player->spStrategyCardLst.size() : 0;
    if (strategyText) strategyText->SetText(Common::StrFormat("策略卡:{0}", static_cast<int32_t>(cards)));
}

// Leaves the maps alone: the caller must drop its entry as well, or the map would keep pointing at
// a marker that the pool may hand out again. A marker whose object is already destroyed is not
// given back.
void WorldMapPanel::ReleaseMarker(Engine::Component* marker) {
    if (marker && !marker->gameObject()->IsDestroyed()) PoolManager::Instance().ReleaseUIPoolObject(this, marker->gameObject());
}

void WorldMapPanel::OnClose() {
    for (auto& [team, marker] : team2teamItem) ReleaseMarker(marker);
    team2teamItem.clear();
    for (auto& [place, marker] : res2resItem) ReleaseMarker(marker);
    res2resItem.clear();
}

Engine::GameObject* WorldMapPanel::TakeMarker(Engine::GameObject* templateObj) {
    if (!templateObj) return nullptr;
    Engine::GameObject* obj = PoolManager::Instance().GetUIPoolObject(this, templateObj);
    // The parent is set before the object is switched on, so code that runs on enabling finds it
    // already in its place. The result can be null, and entering the marker in a map is left to
    // the caller.
    if (obj && markerRoot) obj->SetParent(markerRoot);
    if (obj) obj->SetActive(true);
    return obj;
}

// ---------------- buttons ----------------

void WorldMapPanel::ClickInteract() {
    // Tested again here, because the button may still be showing from an earlier redraw.
    if (nearTeam) UIManager::Instance().OpenPanel(UIPanelType::TeamInteractPanel, nearTeam, true);
}

void WorldMapPanel::OnClickCamp() {
    // The rest goes through singletons and uses no member of the closed panel. The event comes
    // last, when the scene has been changed and the main panel asked for.
    ClosePanel();
    ClientCore::Instance().ChangePlayerScene(EPlayerScene::Camp);
    UIManager::Instance().OpenPanel(UIPanelType::MainUIPanel);
    Base::Raise(Base::EEvent::GameSceneChange, ESceneType::World, ESceneType::Town);
}

void WorldMapPanel::ClickStrategy() { UIManager::Instance().OpenPanel(UIPanelType::StrategyPanel, selectedPos); }
void WorldMapPanel::ClickSetting() { UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel); }
void WorldMapPanel::ClickMember() { UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel); }
void WorldMapPanel::ClickSiegeConfig() { UIManager::Instance().OpenPanel(UIPanelType::EmbattlePanel); }

void WorldMapPanel::Search() {
    const auto player = Base::CurrentPlayerSlot();
    if (!player) {
        GameHelper::ShowHint(kNothingFound);
        return;
    }
    std::shared_ptr<Base::CommonReward> caught;
    // Both ways of delivery write to the same local variable, so a reward that arrives twice is
    // still shown once. As the variable is captured by reference, the redirect and the listener
    // must both be taken away before this method returns.
    auto catcher = [&caught](const std::shared_ptr<Base::CommonReward>& reward) { caught = reward; };
    // The top overlay hands the reward to the redirect; without an overlay the screen hears the
    // reward itself, so a find is never lost behind the hint.
    GameHelper::RedirectCommonReward(catcher);
    // Only its address counts: it identifies the listener for RemoveListener, apart from any that
    // the panel has under its own address.
    int token = 0;
    Base::MsgManager::Instance().AddListener(&token, Base::EEvent::GetReward, [&caught](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // reward of a different kind is passed over.
        if (const auto* reward = std::any_cast<std::shared_ptr<Base::CommonReward>>(&p.p1())) caught = *reward;
    }, -1, false);
    // Read before ProcessSearchPhase, which may move the player on to another phase. Game data is
    // saved only when the search began in Discovery, whether or not anything was found.
    const bool searched = player->playerPhase == Base::EPlayerPhase::Discovery;
    player->ProcessSearchPhase();
    Base::MsgManager::Instance().RemoveListener(&token, Base::EEvent::GetReward);
    GameHelper::RedirectCommonReward(nullptr);
    if (!caught || caught->IsEmpty()) GameHelper::ShowHint(kNothingFound);
    else GameHelper::ShowCommonReward(caught);
    if (searched) ClientCore::Instance().SavePlayerData();
}

void WorldMapPanel::Locate(Base::Coordinate coord) {
    if (!mapContent) return;
    const Engine::Vec3 at = GameHelper::CalcCellBuildingCoordToUICoord(coord.x, coord.y);
    // Shifts the map by the opposite of the cell's position: a cell at (300, -120) puts the
    // content at (-300, 120), which brings the cell to where the content's origin was.
    mapContent->rect.anchoredPosition = {-at.x, -at.y};
}

// ---------------- markers ----------------

void WorldMapPanel::RemoveTeam(const std::shared_ptr<Base::WorldMapTeam>& team) {
    // Copied before the erase below: if the caller passed the map's own key, erasing would destroy
    // it while the log still needs the guid. A null team gives an empty guid and counts as not
    // found.
    const std::string guid = team ? team->guid : std::string();
    const auto found = team ? team2teamItem.find(team) : team2teamItem.end();
    if (found == team2teamItem.end()) {
        Base::DebugInfo::Log("!!!Remove Failed" + guid);
        return;
    }
    ReleaseMarker(found->second);
    team2teamItem.erase(found);
    Base::DebugInfo::Log("!!!Remove " + guid);
}

void WorldMapPanel::RemoveFort(const std::shared_ptr<Base::Fort>& fort) {
    // An unknown fort is passed over in silence, where RemoveTeam logs it, so a second call does
    // no harm.
    const auto found = fort2fortItem.find(fort);
    if (found == fort2fortItem.end()) return;
    ReleaseMarker(found->second);
    fort2fortItem.erase(found);
}

void WorldMapPanel::RemoveResource(const std::shared_ptr<Base::ResourcePlace>& place) {
    const auto found = res2resItem.find(place);
    if (found == res2resItem.end()) return;
    ReleaseMarker(found->second);
    res2resItem.erase(found);
}

// ---------------- the boss land's level ----------------

void WorldMapPanel::ConfirmBoss(const std::shared_ptr<Base::BossLand>& boss) {
    // Stored even when null, which makes HandleOnInputValueEdited ignore later edits.
    curConfirmBoss = boss;
    if (!boss || !bossConfirmRoot) return;
    bossConfirmRoot->SetActive(true);
    if (bossNameText) bossNameText->SetText(boss->mapName);
    // Empty text stands for no wish, so the highest level open at present is suggested.
    confirmLevel = BossLevelOf(*boss, "");
    if (levelInput) levelInput->SetTextWithoutNotify(Common::ToText(confirmLevel));
}

void WorldMapPanel::CloseBossConfirm() {
    // Only hides the prompt: curConfirmBoss and confirmLevel keep their values until they are set
    // again.
    if (bossConfirmRoot) bossConfirmRoot->SetActive(false);
}

// A zero character means that the key is dropped. The text and the position play no part in the
// decision.
char WorldMapPanel::_OnValidateInput(const std::string&, int, char addedChar) {
    return addedChar >= '0' && addedChar <= '9' ? addedChar : '\0';
}

// With a boss of level 5 and a current maximum of 12, "" and "7x" give 12, "3" gives 5, "8" gives
// 8 and "99" gives 12.
int32_t WorldMapPanel::BossLevelOf(const Base::BossLand& boss, const std::string& text) {
    const int32_t most = boss.GetCurMaxLevel();
    bool number = !text.empty();
    // Wider than the result, since the loop caps it at the int32_t maximum only after each
    // multiplication; ten times that maximum still fits in 64 bits.
    int64_t asked = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            number = false;
            break;
        }
        // A long row of digits is simply a very high level.
        asked = std::min<int64_t>(asked * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
    }
    if (!number) return most;
    if (asked < boss.level) return boss.level;
    return static_cast<int32_t>(std::min<int64_t>(asked, most));
}

void WorldMapPanel::HandleOnInputValueEdited(const std::string& text) {
    if (!curConfirmBoss) return;
    confirmLevel = BossLevelOf(*curConfirmBoss, text);
    // Writes the fitted level back, so the field shows the level that counts and not what was
    // typed.
    if (levelInput) levelInput->SetTextWithoutNotify(Common::ToText(confirmLevel));
}

VARNOK_SCREEN(WorldMapPanel) {
    // Fields without Required may be missing from a layout; those used in this code, such as
    // mapClick and interactBtn, are tested for null first. The Bind names are what a layout's
    // buttons refer to, so they must change together with it.
    screen.Field("buildingOpRoot", &WorldMapPanel::buildingOpRoot)
        .Field("mapContent", &WorldMapPanel::mapContent).Required()
        .Field("selectPos", &WorldMapPanel::selectPos)
        .Field("mapClick", &WorldMapPanel::mapClick)
        .Field("headInfo", &WorldMapPanel::headInfo).Required()
        .Field("goldText", &WorldMapPanel::goldText).Required()
        .Field("strategyText", &WorldMapPanel::strategyText).Required()
        .Field("worldDeploy", &WorldMapPanel::worldDeploy)
        .Field("cellMap", &WorldMapPanel::cellMap)
        .Field("markerRoot", &WorldMapPanel::markerRoot).Required()
        .Field("teamTemplate", &WorldMapPanel::teamTemplate).Required()
        .Field("resTemplate", &WorldMapPanel::resTemplate).Required()
        .Field("fortTemplate", &WorldMapPanel::fortTemplate).Required()
        .Field("bossConfirmRoot", &WorldMapPanel::bossConfirmRoot).Required()
        .Field("bossNameText", &WorldMapPanel::bossNameText)
        .Field("levelInput", &WorldMapPanel::levelInput).Required()
        .Field("interactBtn", &WorldMapPanel::interactBtn)
        .Bind("ClickInteract", &WorldMapPanel::ClickInteract)
        .Bind("OnClickCamp", &WorldMapPanel::OnClickCamp)
        .Bind("ClickStrategy", &WorldMapPanel::ClickStrategy)
        .Bind("ClickSetting", &WorldMapPanel::ClickSetting)
        .Bind("ClickMember", &WorldMapPanel::ClickMember)
        .Bind("ClickSiegeConfig", &WorldMapPanel::ClickSiegeConfig)
        .Bind("Search", &WorldMapPanel::Search)
        .Bind("CloseBossConfirm", &WorldMapPanel::CloseBossConfirm)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
