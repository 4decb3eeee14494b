#include "client/screens/expedition/StoryPanel.h"

#include <charconv>
#include <deque>
#include <system_error>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "config/ConfigManager.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StoryTaskConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/UiExtras.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

using Node = Base::EStoryNodeType;

// The stories asked for while one played, each with its follow-ups, oldest first. They outlive the
// screen, which goes at the end of every story; leaving the scene drops them with it.
std::deque<StoryPanel::Args>& StoryQueue() {
    static std::deque<StoryPanel::Args> queue;
    return queue;
}

std::function<void()> Both(std::function<void()> first, std::function<void()> second) {
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

// A table story is known by its id; stories made in code never repeat one another.
bool SameStory(int32_t a, int32_t b) { return a > 0 && a == b; }

// Seconds written as a decimal number; anything else waits one second.
double ReadSeconds(const std::string& text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    if (ec != std::errc() || ptr != end || !(seconds >= 0)) return 1.0;
    return seconds;
}

std::string SpeakerName(const std::string& name) { return GameHelper::ReplaceKeyword(name); }

}  // namespace

// ---- the dialogue box and the speakers ----

void DialogRoot::Init(const Config::EventNode& node) {
    DialogText->SetText(GameHelper::GetDialogText(node.strParam));
    std::string name;
    const Engine::Sprite* head = nullptr;
    if (node.isProfession) {
        if (const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(node.speaker)) {
            name = row->Name;
            if (!row->Portraits.empty()) head = ResourceManager::Instance().GetUnitImage(row->Portraits.front(), true);
        }
    } else if (const auto* row = Config::NPCConfigManager::Instance().GetConfig(node.speaker)) {
        name = row->Name;
        head = GameHelper::GetNPCPortrait(*row, true);
    }
    LeftName->SetText(SpeakerName(name));
    headIcon->SetSprite(head);
    headIcon->gameObject()->SetActive(head != nullptr);
}

void NPCStoryActorItem::Init(int32_t id) {
    speakerId = id;
    const auto* row = Config::NPCConfigManager::Instance().GetConfig(id);
    const Engine::Sprite* full = row ? GameHelper::GetNPCPortrait(*row, false) : nullptr;
    portrait->SetSprite(full);
    portrait->gameObject()->SetActive(full != nullptr);
}

void SideActorRoot::Init(const std::vector<int32_t>& ids) {
    Clear();
    for (int32_t id : ids) AddActorItem(id);
}

void SideActorRoot::Clear() {
    for (Engine::GameObject* item : actorItemLst) Engine::Engine::Get().Destroy(item);
    actorItemLst.clear();
    speakerLst.clear();
}

NPCStoryActorItem* SideActorRoot::AddActorItem(int32_t id) {
    Engine::GameObject* item = ExtendTools::GetPoolUIObject(this, actorItemTemplate);
    item->SetParent(actorRoot);
    item->SetActive(true);
    item->localPosition = {0, 0, 0};
    actorItemLst.push_back(item);
    auto* actor = item->GetComponentInChildren<NPCStoryActorItem>(true);
    if (actor) actor->Init(id);
    return actor;
}

void SideActorRoot::ActorSpeaking(int32_t id) {
    AddActorItem(id);
    Engine::GameObject* item = actorItemLst.back();
    const float x = -200.0f * static_cast<float>(actorItemLst.size()) - 1000.0f;
    item->localPosition = {x * direction, 0, 0};
    Engine::Tween::RestartById(item, "Enter");
}

void StoryNarrator::ShowNarrator(const std::string& line, float showTime) {
    ShowTime = showTime;
    StartTime = panel ? panel->StoryTime() : 0;
    text->SetText(line);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void StoryNarrator::Update() {
    if (!panel || panel->StoryTime() - StartTime < ShowTime) return;
    gameObject()->SetActive(false);
    panel->NarratorDone();
}

// ---- the story player ----

std::size_t StoryPanel::QueuedCount() { return StoryQueue().size(); }

void StoryPanel::Awake() {
    UIPanel::Awake();
    alive_ = std::make_shared<bool>(true);
    dialogRoot->gameObject()->SetActive(false);
    bgImg->gameObject()->SetActive(false);
    narrator->gameObject()->SetActive(false);
    narrator->Init(this);
}

void StoryPanel::OnOpen() {
    if (args.taken) *args.taken = true;
    // Asked again while a story plays: the new one waits for it, the one playing goes on.
    if (playing_) {
        Queue(args);
        return;
    }
    blurMask->SetEnabled(!UIManager::Instance().IsPanelOpening(UIPanelType::CellBattleUIPanel));
    const int32_t eventId = args.eventId;
    todo = args.todo;
    _customStoryData = args.customStory;
    prevBGM = AudioManager::Instance().GetCurBGM();
    ShowEvent(eventId);
    // Shown once the first nodes have run, except under a box or a guide step the story opened
    // with: its tap area would cover them and the story could never go on.
    if (!ended_ && waiting_ != Waiting::MessageBox && waiting_ != Waiting::Guide) root->SetActive(true);
}

bool StoryPanel::Queue(const Args& request) {
    const bool table = !request.customStory;
    if (table && !_customStoryData && curEvent && SameStory(curEvent->ID, request.eventId)) {
        todo = Both(std::move(todo), request.todo);
        return false;
    }
    for (auto& queued : StoryQueue()) {
        if (table && !queued.customStory && SameStory(queued.eventId, request.eventId)) {
            queued.todo = Both(std::move(queued.todo), request.todo);
            return false;
        }
    }
    Args entry = request;
    entry.taken.reset();
    StoryQueue().push_back(std::move(entry));
    return true;
}

void StoryPanel::ShowEvent(int32_t eventId) {
    std::shared_ptr<const Config::EventConfig> row;
    if (eventId == kCustomStory) {
        if (_customStoryData) row = _customStoryData->GetEventConfig();
    } else if (const auto* tableRow = Config::GetConfig<Config::EventConfig>(eventId)) {
        // Table rows live as long as their table; the screen does not own them.
        row = std::shared_ptr<const Config::EventConfig>(tableRow, [](const Config::EventConfig*) {});
    }
    if (!row) {
        Base::DebugInfo::Warning("No story event " + std::to_string(eventId));
        ended_ = true;
        const bool onTop = OnTopLayer();
        auto followUp = std::move(todo);
        todo = nullptr;
        CleanPanel();
        Finish(std::move(followUp), false, onTop);
        return;
    }
    if (row->hiddenBlur) blurMask->SetEnabled(false);
    playing_ = true;
    curEventIdx = -1;
    curEvent = std::move(row);
    NextEventItem();
}

void StoryPanel::NextEventItem() {
    if (ended_) return;
    waiting_ = Waiting::Nothing;
    for (;;) {
        ++curEventIdx;
        if (!curEvent || curEventIdx < 0 || static_cast<std::size_t>(curEventIdx) >= curEvent->eventNodes.size()) {
            EndStory();
            return;
        }
        // A node may end the story itself (a follow-up that leaves the scene): stop there.
        const auto event = curEvent;
        if (RunNode(event->eventNodes[static_cast<std::size_t>(curEventIdx)]) || ended_) return;
    }
}

// Runs one node; true when the story now waits for something before its next node.
bool StoryPanel::RunNode(const Config::EventNode& node) {
    switch (node.nodeType) {
        case Node::Dialog:
            root->SetActive(true);
            dialogRoot->gameObject()->SetActive(true);
            dialogRoot->Init(node);
            StartWait(Waiting::Tap);
            return true;
        case Node::Narrator:
            StartWait(Waiting::Narrator);
            narrator->ShowNarrator(node.strParam, kNarratorSeconds);
            return true;
        case Node::BG:
            bgImg->sprite = GameHelper::GetWorldMapBg(node.strParam);
            bgImg->SetNativeSize();
            bgImg->gameObject()->SetActive(true);
            return false;
        case Node::BGM:
            playBGMFlag = true;
            AudioManager::Instance().PlayBGM(node.strParam);
            return false;
        case Node::SFX:
            AudioManager::Instance().PlaySoundEffect(node.strParam);
            StartWait(Waiting::Timer, kStepSeconds);
            return true;
        case Node::Confirm: {
            root->SetActive(false);
            StartWait(Waiting::MessageBox);
            std::weak_ptr<bool> alive = alive_;
            GameHelper::ShowMessageBox(node.strParam, [this, alive] {
                if (!alive.expired()) Resume(Waiting::MessageBox);
            });
            return true;
        }
        case Node::Guide: {
            root->SetActive(false);
            StartWait(Waiting::Guide);
            // Whoever runs the scene's guide says so by setting the flag; nobody may (no guide in
            // this scene), and then the step is over at once.
            auto served = std::make_shared<bool>(false);
            inGuideDispatch_ = true;
            guideDoneEarly_ = false;
            Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerGuide, Base::MsgParam::Of(node.strParam, served));
            inGuideDispatch_ = false;
            if (ended_) return true;
            if (!*served) Base::DebugInfo::Log("Nobody serves the guide step " + node.strParam + "; the story goes on");
            if (*served && !guideDoneEarly_) return true;
            waiting_ = Waiting::Nothing;
            return false;
        }
        case Node::WaitSeconds:
            StartWait(Waiting::Timer, ReadSeconds(node.strParam));
            return true;
        case Node::ActorScene:
            leftSideActor->Init(node.GetSpeakerPosLst(static_cast<int32_t>(Base::EActorScenePosType::Left)));
            rightSideActor->Init(node.GetSpeakerPosLst(static_cast<int32_t>(Base::EActorScenePosType::Right)));
            return false;
        case Node::ActorEnter:
            for (int32_t id : node.GetSpeakerPosLst(static_cast<int32_t>(Base::EActorScenePosType::Left))) leftSideActor->ActorSpeaking(id);
            for (int32_t id : node.GetSpeakerPosLst(static_cast<int32_t>(Base::EActorScenePosType::Right))) rightSideActor->ActorSpeaking(id);
            StartWait(Waiting::Timer, kStepSeconds);
            return true;
        case Node::ScriptPlay:
        default:
            // No story runs scripts yet; a node the player cannot play is passed over, never waited on.
            Base::DebugInfo::Warning("Story event " + std::to_string(curEvent ? curEvent->ID : 0) + ": node " +
                                     std::to_string(curEventIdx) + " of kind " + std::to_string(static_cast<int32_t>(node.nodeType)) +
                                     " is not played");
            return false;
    }
}

void StoryPanel::StartWait(Waiting kind, double seconds) {
    waiting_ = kind;
    waitLeft_ = seconds;
}

void StoryPanel::Resume(Waiting kind) {
    if (ended_ || waiting_ != kind) return;
    NextEventItem();
}

void StoryPanel::Update() {
    const Engine::Time& time = Engine::Engine::Get().time();
    // A stopped game clock would hold the story for ever: it then counts real time.
    storyTime_ += time.timeScale > 0 ? time.deltaTime : time.unscaledDeltaTime;
    if (waiting_ != Waiting::Timer) return;
    waitLeft_ -= time.timeScale > 0 ? time.deltaTime : time.unscaledDeltaTime;
    if (waitLeft_ <= 0) Resume(Waiting::Timer);
}

void StoryPanel::ClickDialog() { Resume(Waiting::Tap); }

void StoryPanel::NarratorDone() { Resume(Waiting::Narrator); }

void StoryPanel::CompleteForceGuide() {
    if (inGuideDispatch_) {
        guideDoneEarly_ = true;
        return;
    }
    Resume(Waiting::Guide);
}

void StoryPanel::SkipButton() {
    if (ended_ || !curEvent) return;
    curEventIdx = static_cast<int32_t>(curEvent->eventNodes.size());
    EndStory();
}

void StoryPanel::EndStory() {
    if (ended_) return;
    ended_ = true;
    waiting_ = Waiting::Nothing;
    if (alive_) *alive_ = false;  // a box still up from this story continues nothing
    const bool recorded = !_customStoryData && curEvent;
    if (recorded) {
        if (const auto& player = Base::MainGame::playerData) player->CompleteStoryEvent(curEvent->ID);
    }
    curEvent.reset();
    curEventIdx = -1;
    dialogRoot->gameObject()->SetActive(false);
    leftSideActor->Clear();
    rightSideActor->Clear();
    if (playBGMFlag) {
        if (!prevBGM.empty()) AudioManager::Instance().PlayBGM(prevBGM);
        else AudioManager::Instance().StopBGM();
    }
    const bool onTop = OnTopLayer();
    auto followUp = std::move(todo);
    todo = nullptr;
    CleanPanel();
    Finish(std::move(followUp), recorded, onTop);
}

// After the screen has gone: the caller's follow-up, the save of what the story gave, then the
// next story waiting, unless the follow-up started one of its own (that one plays it at its end).
void StoryPanel::Finish(std::function<void()> followUp, bool save, bool onTop) {
    if (followUp) followUp();
    if (save) ClientCore::Instance().SavePlayerData();
    if (StoryQueue().empty() || UIManager::Instance().IsPanelOpening(UIPanelType::StoryPanel)) return;
    Args next = std::move(StoryQueue().front());
    StoryQueue().pop_front();
    if (onTop) UIManager::Instance().Open<StoryPanel>(std::move(next), true);
    else UIManager::Instance().Open<StoryPanel>(std::move(next), false);
}

bool StoryPanel::OnTopLayer() const {
    const auto* top = UIManager::Instance().topRoot;
    return top && gameObject()->IsChildOf(top);
}

void StoryPanel::OnDestroy() {
    if (alive_) *alive_ = false;
    alive_.reset();
    // Gone with its scene rather than at its end: what waited behind it goes too.
    if (playing_ && !ended_) StoryQueue().clear();
    UIPanel::OnDestroy();
}

VARNOK_CLASSES(StoryPanel) {
    using Engine::Registry;
    Registry::Register<DialogRoot>("DialogRoot")
        .Field("LeftNameRoot", &DialogRoot::LeftNameRoot)
        .Field("headIcon", &DialogRoot::headIcon).Required()
        .Field("LeftName", &DialogRoot::LeftName).Required()
        .Field("DialogText", &DialogRoot::DialogText).Required();
    Registry::Register<NPCStoryActorItem>("NPCStoryActorItem").Field("portrait", &NPCStoryActorItem::portrait).Required();
    Registry::Register<SideActorRoot>("SideActorRoot")
        .Field("actorItemTemplate", &SideActorRoot::actorItemTemplate).Required()
        .Field("actorRoot", &SideActorRoot::actorRoot).Required()
        .Field("direction", &SideActorRoot::direction);
    Registry::Register<StoryNarrator>("StoryNarrator").Field("text", &StoryNarrator::text).Required();
}

VARNOK_SCREEN(StoryPanel) {
    screen.Arg("eventId", &StoryPanel::Args::eventId).Required()
        .Arg("todo", &StoryPanel::Args::todo)
        .Arg("customStory", &StoryPanel::Args::customStory)
        .Arg("taken", &StoryPanel::Args::taken)
        .Field("blurMask", &StoryPanel::blurMask).Required()
        .Field("root", &StoryPanel::root).Required()
        .Field("bgImg", &StoryPanel::bgImg).Required()
        .Field("dialogRoot", &StoryPanel::dialogRoot).Required()
        .Field("narrator", &StoryPanel::narrator).Required()
        .Field("leftSideActor", &StoryPanel::leftSideActor).Required()
        .Field("rightSideActor", &StoryPanel::rightSideActor).Required()
        .Bind("ClickDialog", &StoryPanel::ClickDialog)
        .Bind("SkipButton", &StoryPanel::SkipButton)
        .Bind("NextEventItem", &StoryPanel::NextEventItem)
        .Bind("CompleteForceGuide", &StoryPanel::CompleteForceGuide)
        // Over a new game: the first town story, at its first line.
        .Preview([] {
            int32_t storyId = 0;
            Config::ConfigManager<Config::StoryTaskConfig>::Instance().Foreach([&](const Config::StoryTaskConfig& row) {
                if (storyId == 0 && row.taskType == Base::EStoryTaskType::CityEvent && row.storyId != 0) storyId = row.storyId;
            });
            return PanelArgs{storyId};
        });
}

}  // namespace Varnok::Client
