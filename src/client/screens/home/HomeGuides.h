// The tutorials of the home base and the expedition: guide classes named by a stage (its
// stageGuideName), by a building as it is prepared (appearGuideName) or by a refresh event, and
// attached to the home-base initiator's object. They start their stories the first time the player
// does something (sees a building's buttons, starts a battle), answer the march step of the landed
// screen, or give the party fixed units for a scripted battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/screens/common/GuideBase.h"
#include "core/EEvent.h"

namespace Varnok::Client {

// A guide that hears its event once per enabling and raises its story then.
class OnceListeningGuide : public GuideBase {
public:
    Base::EEvent listerEvent;

    void OnEnable() override;
    void OnDisable() override;

protected:
    OnceListeningGuide(Base::EEvent event, int32_t storyId) : listerEvent(event), storyId_(storyId) {}
    // Whether this stage is one the guide teaches on.
    virtual bool Listens() const { return true; }
    static void TriggerStory(int32_t storyId);

private:
    int32_t storyId_;
    bool listening_ = false;
};

// The tactics school: its welcome at once, the pre-battle lesson at the first pre-battle screen.
class Guide_2001 : public OnceListeningGuide {
public:
    static constexpr int32_t kWelcomeStory = 30;
    static constexpr int32_t kPreBattleStory = 31;
    Guide_2001() : OnceListeningGuide(Base::EEvent::PreBattleStart, kPreBattleStory) {}
    void Awake() override;
    void DoForceGuide(const std::string& guideName) override { UnknownStep(guideName); }
};

// The first night: the expedition lesson at the wreck's buttons, then the march button shown.
class Guide_Stage_Newbie : public OnceListeningGuide {
public:
    static constexpr int32_t kWreckBuilding = 27;
    static constexpr int32_t kExpeditionStory = 10;
    static constexpr const char* kMarchHint = "点击前进";
    static constexpr const char* kWaitHint = "探索点足够后，点击前进";
    Guide_Stage_Newbie() : OnceListeningGuide(Base::EEvent::ShowBuildingOperation, kExpeditionStory) {}
    void DoForceGuide(const std::string& guideName) override;

protected:
    bool Listens() const override;
};

// A scripted battle's party: the expedition's team and members are replaced by fixed new units.
class RosterGuide : public GuideBase {
public:
    void Awake() override;
    // Its battle is told by its story alone: a step raised at it has nothing to point at.
    void DoForceGuide(const std::string& guideName) override { UnknownStep(guideName); }

protected:
    RosterGuide(std::vector<int32_t> professions, int32_t storyId) : professions_(std::move(professions)), storyId_(storyId) {}

private:
    std::vector<int32_t> professions_;
    int32_t storyId_;
};

// Kept for the tables that name it: it changes nothing and answers no step.
class Guide_2101 : public GuideBase {
public:
    void DoForceGuide(const std::string& guideName) override { UnknownStep(guideName); }
};
#define VARNOK_ROSTER_GUIDE(Name, Story, ...)                  \
    class Name : public RosterGuide {                          \
    public:                                                    \
        Name() : RosterGuide({__VA_ARGS__}, Story) {}          \
    };
VARNOK_ROSTER_GUIDE(Guide_2102, 70, 3151)
VARNOK_ROSTER_GUIDE(Guide_2103, 0, 3014, 2015)
VARNOK_ROSTER_GUIDE(Guide_2104, 0, 3014, 2301)
VARNOK_ROSTER_GUIDE(Guide_2105, 0, 2105, 2105, 2105, 2105)
VARNOK_ROSTER_GUIDE(Guide_2106, 0, 3062, 3062, 3062, 3152)
VARNOK_ROSTER_GUIDE(Guide_2107, 0, 3062, 3062, 3062, 2015)
#undef VARNOK_ROSTER_GUIDE

// The class names of the guides that replace the party.
const std::vector<std::string>& RosterGuideNames();

}  // namespace Varnok::Client
