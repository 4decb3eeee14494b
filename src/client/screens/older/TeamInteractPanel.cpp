/*
 * Shows one world-map team and turns clicks into actions. OnOpen copies the arguments into the
 * panel, hides the four main parts and creates the button list, so it must run before Redraw,
 * which shows the parts in use, writes the team text and builds the buttons. Each button holds a
 * function that leads to ClickButton, and from there to closing the screen or to StartBattle. The
 * playerInteract flag decides both which buttons are offered and whether the close button has any
 * effect.
 */
#include "client/screens/older/TeamInteractPanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/older/NPCInteractPanel.h"
#include "config/ItemConfig.h"
#include "config/MonsterConfig.h"
#include "config/ProfessionConfig.h"
#include "config/TaskConfig.h"
#include "core/EEvent.h"
#include "core/MsgParam.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/Task.h"
#include "units/Adventurer.h"
#include "world/TaskManager.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Client {

namespace {

// The id has no meaning without armyType: adventurer armies look it up among professions, all
// other armies among monsters. An id with no row gives an empty name, so GetTeamInfo then prints
// only "*" and the count.
std::string SoldierName(Base::EArmyType armyType, int32_t soldierId) {
    if (armyType == Base::EArmyType::Adventurer) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(soldierId);
        return row ? row->Name : std::string();
    }
    const auto* row = Config::MonsterConfigManager::Instance().GetConfig(soldierId);
    return row ? row->Name : std::string();
}

// Whether the team hunts the player's kill task.
bool IsKillTask(const Base::WorldMapTeam& team) {
    // A team without a task, or a task without a detail row, counts as no kill task, so Redraw
    // leaves the Kill button out.
    const auto task = Base::TaskManager::Instance().GetKillMonsterTask(team);
    const auto* detail = task ? task->GetTaskDetailConfig() : nullptr;
    return detail && detail->TargetType == Base::ERandomTaskTargetType::Kill;
}

}  // namespace

std::string TeamInteractPanel::GetTeamInfo(const Base::WorldMapTeam& shown) {
    std::string out = "【队伍速度】" + Common::ToText(shown.speed) + "\n";
    int32_t i = 0;
    for (const auto& army : shown.armies) {
        // Counted before the null check, so a missing army still gets its heading and the armies
        // after it keep their numbers.
        ++i;
        out += Common::StrFormat("【第{0}队】", i);
        if (!army) continue;
        for (const auto& siege : army->siegeArmies) {
            if (!siege) continue;
            // A leader A with 5 soldiers called B prints as "<A B*5 > ". A missing leader or a
            // soldier count of 0 just leaves its part out.
            out += "<";
            if (const auto& leader = siege->GetLeader()) out += leader->Name + " ";
            if (siege->soldierNum > 0) out += SoldierName(army->armyType, siege->soldierID) + "*" + Common::ToText(siege->soldierNum) + " ";
            out += "> ";
        }
    }
    if (!shown.captiveLst.empty()) {
        out += "【俘虏】";
        for (const auto& captive : shown.captiveLst)
            if (captive) out += captive->name + " ";
    }
    const auto stacks = shown.warehouse.CarriedItems.Values();
    if (!stacks.empty()) {
        out += "【物品】";
        for (const auto& stack : stacks) {
            if (!stack) continue;
            // A stack whose id has no config row still shows its count, as "x3" without a name.
            const auto* row = Config::ItemConfigManager::GetConfig(stack->ID());
            out += (row ? row->Name : std::string()) + "x" + Common::ToText(stack->count) + " ";
        }
    }
    return out;
}

void TeamInteractPanel::OnOpen() {
    team = args.team;
    playerInteract = args.playerInteract;
    // Redraw turns only left and actionRoot on again; right and dialogRoot stay hidden.
    left->gameObject()->SetActive(false);
    right->gameObject()->SetActive(false);
    actionRoot->SetActive(false);
    dialogRoot->SetActive(false);
    // Created on the first opening and kept; later openings only refill it through Redraw.
    if (!btnLst) btnLst = UIList<TeamInteractDataPtr, TeamInteractBtnItem>::Create(btnRoot, false);
    Redraw();
}

void TeamInteractPanel::AddListeners() {
    AddListener(Base::EEvent::TeamDisappear, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing. Teams are compared by object, not by name, and a null payload is dropped
        // first, as it would otherwise equal a panel without a team.
        const auto* gone = std::any_cast<std::shared_ptr<Base::WorldMapTeam>>(&p.p1());
        // Closes directly, not through TryClosePanel, so a met attack also ends when its team is
        // gone.
        if (gone && *gone && *gone == team) ClosePanel();
    });
}

void TeamInteractPanel::Redraw() {
    left->gameObject()->SetActive(true);
    actionRoot->SetActive(true);
    if (left->npcName) left->npcName->SetText(team ? team->name : std::string());
    teamInfoText->SetText(team ? GetTeamInfo(*team) : std::string());
    buttons_.clear();
    auto add = [this](ETeamInteractType type, const char* caption) {
        auto data = std::make_shared<TeamInteractData>();
        data->type = type;
        data->text = caption;
        // The function is stored inside the entry it refers to. Holding the shared pointer there
        // would make the entry own itself and never be freed, so it keeps a plain pointer, valid
        // as long as the entry lives.
        TeamInteractData* raw = data.get();
        data->clickToDoEvent = [this, raw] { ClickButton(*raw); };
        buttons_.push_back(std::move(data));
    };
    if (playerInteract) {
        add(ETeamInteractType::Talk, "交谈");
        // A missing team is treated as a Player team, which gets only the Talk and Leave buttons.
        const auto kind = team ? team->teamType : Base::EWorldTeamType::Player;
        if (kind == Base::EWorldTeamType::Monster || kind == Base::EWorldTeamType::Kindom) add(ETeamInteractType::Attack, "攻击");
        else if (kind == Base::EWorldTeamType::Task && team && IsKillTask(*team)) add(ETeamInteractType::Kill, "讨伐");
        add(ETeamInteractType::Leave, "离开");
    } else {
        // With no Leave button here and the close button ignored, StartBattle is the player's way
        // out.
        add(ETeamInteractType::BeAttack, "迎击");
    }
    if (btnLst)
        btnLst->Init(buttons_, nullptr, [](const TeamInteractDataPtr& data, TeamInteractBtnItem*) {
            if (data && data->clickToDoEvent) {
                // Copied before the call so that the running function stays alive even if the
                // click drops the entry that holds it.
                auto action = data->clickToDoEvent;
                action();
            }
        });
}

void TeamInteractPanel::ClickButton(const TeamInteractData& data) {
    switch (data.type) {
        case ETeamInteractType::Leave: ClosePanel(); break;
        case ETeamInteractType::Attack:
        case ETeamInteractType::Kill:
        case ETeamInteractType::BeAttack: StartBattle(true); break;
        case ETeamInteractType::Talk: break;
    }
}

void TeamInteractPanel::StartBattle(bool) {
    GameHelper::ShowHint(kNoBattleYet);
    // A met attack has no other way out of the screen: it ends here, the team left as it was.
    if (!playerInteract) ClosePanel();
}

void TeamInteractPanel::TryClosePanel() {
    if (playerInteract) ClosePanel();
}

// A band of two leaderless armies met by the player, of five and of three soldiers.
static PanelArgs TeamInteractPreview() {
    auto team = std::make_shared<Base::WorldMapTeam>("山贼团", Base::EWorldTeamType::Monster, Base::EWorldTeamAI::None,
                                                     Base::CoordFloat{4096, 3072}, 2);
    const auto soldiers = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, 1);
    // Falls back to soldier id 0 when the config offers no profession, so the preview can still be
    // built.
    const int32_t soldier = soldiers.empty() || !soldiers.front() ? 0 : soldiers.front()->ID;
    for (int32_t n : {5, 3}) {
        auto army = std::make_shared<Base::SiegeArmyConfig>();
        army->armyType = Base::EArmyType::Adventurer;
        army->siegeArmies.push_back(std::make_shared<Base::SiegeArmy>("", soldier, n));
        team->armies.push_back(army);
    }
    return PanelArgs{team, true};
}

// The required widgets are those OnOpen and Redraw use without a null check.
VARNOK_SCREEN(TeamInteractPanel) {
    screen.Arg("team", &TeamInteractPanel::Args::team).Required()
        .Arg("playerInteract", &TeamInteractPanel::Args::playerInteract)
        .Field("left", &TeamInteractPanel::left).Required()
        .Field("right", &TeamInteractPanel::right).Required()
        .Field("teamInfoText", &TeamInteractPanel::teamInfoText).Required()
        .Field("dialogRoot", &TeamInteractPanel::dialogRoot).Required()
        .Field("dialogText", &TeamInteractPanel::dialogText)
        .Field("actionRoot", &TeamInteractPanel::actionRoot).Required()
        .Field("btnRoot", &TeamInteractPanel::btnRoot).Required()
        .Bind("ClickClose", &TeamInteractPanel::ClickClose)
        .Preview(TeamInteractPreview);
}

}  // namespace Varnok::Client
