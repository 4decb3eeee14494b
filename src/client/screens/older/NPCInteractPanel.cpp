/*
 * Shows the NPC at the centre of the map view and draws the small widgets around it. OnOpen looks
 * up the named objects and hides them all, then redraw compares the view's centre cell with the
 * scene's NPCs and plays one tween backward to show or forward to hide. curMapNPC carries the
 * state between redraws, with -1 for nobody. OnOpen has to run before redraw, which uses the
 * action root it finds.
 */
#include "client/screens/older/NPCInteractPanel.h"

#include <algorithm>
#include <vector>

#include "battle/BattleActor.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "config/NPCConfig.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Ui.h"
#include "units/Creature.h"
#include "world/older/MapScene.h"

namespace Varnok::Client {

void EventBtnItem::Init() { btnName = GetRefsText("Text"); }

void EventBtnItem::DrawToDo(const EventBtnData& data) {
    // The label is looked up on the first draw if Init has not run yet; an event without a row
    // gets an empty label.
    if (!btnName) Init();
    const auto* row = Config::GetConfig<Config::EventConfig>(data.eventID);
    btnName->SetText(row ? row->Name : std::string());
}

void NPCItem::Init(const Base::BattleActor& unit) {
    // A unit without a creature clears the picture instead of keeping the last one.
    if (portrait) portrait->SetSprite(unit.creature ? ResourceManager::Instance().GetUnitImage(*unit.creature, false) : nullptr);
    if (npcName) npcName->SetText(unit.Name);
}

namespace {

// Whether the object still hangs below the root, found without touching a pointer that may be
// stale.
bool Holds(const Engine::GameObject* root, const Engine::GameObject* obj) {
    // Compares addresses down the whole subtree and asks IsDestroyed only after a match, when the
    // pointer is known to be a live child. The root itself does not count as held.
    for (const auto& child : root->children())
        if (child.get() == obj || Holds(child.get(), obj)) return !obj->IsDestroyed();
    return false;
}

}  // namespace

void MapActorDialog::ShowDialog(const std::string& text) {
    // The bubble may have gone with its actor's view while the line was on the way.
    if (!dialog || !dialogText || !Holds(gameObject(), dialog)) return;
    // The text can vanish separately from its bubble, so it is also searched for by address,
    // inactive children included, before it is written to.
    std::vector<Engine::Text*> texts;
    dialog->GetComponentsInChildren<Engine::Text>(texts, true);
    if (std::find(texts.begin(), texts.end(), dialogText) == texts.end()) return;
    dialogText->SetText(text);
    // Switching off and on again makes a bubble that is already showing go through its activation
    // anew for the new line.
    dialog->SetActive(false);
    dialog->SetActive(true);
}

void NPCInteractPanel::OnOpen() {
    actionRoot = GetRefsGameObject("ActionPanel");
    btnRoot = GetRefsGameObject("Btns");
    Engine::GameObject* btnTemplate = GetRefsGameObject("Btn");
    left->gameObject()->SetActive(false);
    right->gameObject()->SetActive(false);
    actionRoot->SetActive(false);
    dialogRoot->SetActive(false);
    fadeOutAnimation = gameObject()->GetComponent<Engine::Tween>();
    // Built on the first opening only; later openings keep the same list.
    if (!btnLst) btnLst = std::make_unique<UIList<EventBtnData, EventBtnItem>>(btnRoot, btnTemplate);
}

void NPCInteractPanel::redraw() {
    auto& maps = Base::MapSceneManager::Instance();
    const auto found = maps.CurScene.mapNpcs.find(maps.CurViewCenter);
    if (found != maps.CurScene.mapNpcs.end()) {
        left->gameObject()->SetActive(true);
        actionRoot->SetActive(true);
        curMapNPC = found->second;
        // Undoes an earlier fade-out, since the same tween played forward hides the screen.
        if (fadeOutAnimation) fadeOutAnimation->PlayBackward();
        const auto* mapNpc = Config::NPCConfigManager::Instance().GetMapNPC(curMapNPC);
        const auto* npc = mapNpc ? mapNpc->GetNPCConfig() : nullptr;
        const Engine::Sprite* picture = nullptr;
        if (npc && !npc->Portraits.empty()) picture = ResourceManager::Instance().GetUnitImage(npc->Portraits.front(), false);
        left->portrait->SetSprite(picture);
        left->npcName->SetText(npc ? npc->Name : std::string());
    } else if (curMapNPC != -1) {
        // Resetting to -1 makes the fade-out play once. With NPC 7 left behind, the first redraw
        // sets -1 and plays forward; the next finds no NPC and -1, and does nothing. So -1 must
        // not be a real NPC's id.
        curMapNPC = -1;
        if (fadeOutAnimation) fadeOutAnimation->PlayForward();
    }
}

VARNOK_CLASSES(NPCInteractPanel) {
    Engine::Registry::Register<EventBtnItem>("EventBtnItem").Bind("ClickItem", &EventBtnItem::ClickItem);
    Engine::Registry::Register<NPCItem>("NPCItem")
        .Field("portrait", &NPCItem::portrait).Required()
        .Field("npcName", &NPCItem::npcName).Required();
    Engine::Registry::Register<MapActorDialog>("MapActorDialog")
        .Field("dialog", &MapActorDialog::dialog).Required()
        .Field("dialogText", &MapActorDialog::dialogText).Required();
}

VARNOK_SCREEN(NPCInteractPanel) {
    screen.Field("left", &NPCInteractPanel::left).Required()
        .Field("right", &NPCInteractPanel::right).Required()
        .Field("dialogRoot", &NPCInteractPanel::dialogRoot).Required()
        .Field("dialogText", &NPCInteractPanel::dialogText).Required()
        .Bind("ClickClose", &NPCInteractPanel::ClickClose);
}

}  // namespace Varnok::Client
