// The story player: one story event (a row of the event table, or a story made in code) played node
// by node: dialogue lines advanced by a tap, narrator lines, backgrounds, music, sounds, message
// boxes, tutorial guide steps, waits and the speakers standing at either side. At the end the
// story is recorded with its reward, the music is put back, the screen goes and the caller's
// follow-up runs. A story asked for while one plays waits its turn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/UIPanel.h"
#include "config/EventConfig.h"

namespace Varnok::Engine {
class Image;
class RawImage;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class StoryPanel;

// The dialogue box: the speaker's head and name, and the line.
class DialogRoot : public Engine::Component {
public:
    Engine::GameObject* LeftNameRoot = nullptr;
    Engine::Image* headIcon = nullptr;
    Engine::Text* LeftName = nullptr;
    Engine::Text* DialogText = nullptr;
    void Init(const Config::EventNode& node);
};

// One speaker standing at a side.
class NPCStoryActorItem : public Engine::Component {
public:
    int32_t speakerId = 0;
    Engine::Image* portrait = nullptr;
    void Init(int32_t id);
};

// The row of speakers on one side of the screen.
class SideActorRoot : public Engine::Component {
public:
    Engine::GameObject* actorItemTemplate = nullptr;
    Engine::GameObject* actorRoot = nullptr;
    // Which way the row runs from its root: 1 for the left-hand row, -1 for the right-hand one,
    // whose speakers line up and enter from the right.
    float direction = 1;
    std::vector<Engine::GameObject*> actorItemLst;
    std::vector<int32_t> speakerLst;

    void Init(const std::vector<int32_t>& ids);
    void Clear();
    NPCStoryActorItem* AddActorItem(int32_t id);
    // A speaker stepping in: placed beyond the others, then its "Enter" animation.
    void ActorSpeaking(int32_t id);
};

// A narrator line, shown for a while over the story and then gone.
class StoryNarrator : public Engine::Component {
public:
    Engine::Text* text = nullptr;
    double StartTime = 0;  // on the story's clock
    float ShowTime = 0;
    StoryPanel* panel = nullptr;

    void Init(StoryPanel* owner) { panel = owner; }
    void ShowNarrator(const std::string& line, float showTime);
    void PlayTextAnim() {}
    void Update() override;
};

class StoryPanel : public UIPanel {
public:
    static constexpr int32_t kCustomStory = -1;
    static constexpr float kNarratorSeconds = 2.0f;
    static constexpr float kStepSeconds = 0.5f;  // after a sound and a speaker's entrance

    struct Args {
        int32_t eventId = 0;  // -1: the custom story
        std::function<void()> todo;
        Config::CustomStoryDataPtr customStory;
        // Set when the story player takes the follow-up over (the battle waits for its opening
        // story only then).
        std::shared_ptr<bool> taken;
    };
    Args args;

    Engine::Image* blurMask = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::RawImage* bgImg = nullptr;
    DialogRoot* dialogRoot = nullptr;
    StoryNarrator* narrator = nullptr;
    SideActorRoot* leftSideActor = nullptr;
    SideActorRoot* rightSideActor = nullptr;

    std::shared_ptr<const Config::EventConfig> curEvent;
    int32_t curEventIdx = -1;
    std::function<void()> todo;
    Config::CustomStoryDataPtr _customStoryData;
    std::string prevBGM;
    bool playBGMFlag = false;

    // What the story waits for before its next node.
    enum class Waiting { Nothing, Tap, Narrator, Timer, MessageBox, Guide };
    Waiting waiting() const { return waiting_; }
    // Seconds of play time, or of real time while the game's clock stands still.
    double StoryTime() const { return storyTime_; }
    // Stories asked for while one plays, in the order asked.
    static std::size_t QueuedCount();

    void Awake() override;
    void OnOpen() override;
    void Update() override;
    void OnDestroy() override;

    void NextEventItem();
    void SkipButton();
    // The end of a guide step: the story goes on when it waits for one.
    void CompleteForceGuide();
    // The tap area: the next node, while a dialogue line waits for it.
    void ClickDialog();
    void NarratorDone();

private:
    bool RunNode(const Config::EventNode& node);
    void ShowEvent(int32_t eventId);
    void EndStory();
    void StartWait(Waiting kind, double seconds = 0);
    void Resume(Waiting kind);
    bool OnTopLayer() const;
    bool Queue(const Args& request);
    static void Finish(std::function<void()> followUp, bool save, bool onTop);

    Waiting waiting_ = Waiting::Nothing;
    double storyTime_ = 0;
    double waitLeft_ = 0;
    bool playing_ = false;
    bool ended_ = false;
    bool inGuideDispatch_ = false;
    bool guideDoneEarly_ = false;
    std::shared_ptr<bool> alive_;  // made at waking: a copied screen never shares it
};

}  // namespace Varnok::Client
