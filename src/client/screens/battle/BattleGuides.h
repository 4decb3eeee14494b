// The battle tutorials: one guide class a lesson, named by the battle building's guideName and
// attached to the battle client when the battle starts. Each starts its lesson's stories at its
// moments (the player's first and second turn, the first enemy down, or at once) and answers the
// guide steps of its stories by pointing at an element of the battle screen. The lesson's weather
// is set by the battle itself (Base::LessonWeather).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/screens/common/GuideBase.h"
#include "platform/engine/Math.h"

namespace Varnok::Base {
class BattleActor;
class CellBattleField;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ActorRoot;
class CellBattleFieldClient;
class CellBattleUIPanel;

// When a lesson's stories come (0: none).
struct BattleLesson {
    const char* guideName;
    int32_t firstTurnStory;   // round 1
    int32_t secondTurnStory;  // round 3
    int32_t atOnceStory;      // the moment the guide is attached
};

class BattleGuide : public GuideBase {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;

    std::shared_ptr<Base::CellBattleField> _field;

    // The lesson of a guide class; none for a name that is no battle guide.
    static const BattleLesson* FindLesson(const std::string& guideName);

    void Awake() override;
    void OnDestroy() override;

protected:
    explicit BattleGuide(const char* guideName);
    virtual void OnNewRound();
    static void TriggerStory(int32_t storyId);

    CellBattleUIPanel* Screen() const;
    CellBattleFieldClient* Client() const;
    ActorRoot* FirstActorRoot() const;
    ActorRoot* ActorRootOf(const ActorPtr& actor) const;
    // The "Guide" child of a row: the unit's portrait.
    static Engine::GameObject* GuideChild(ActorRoot* row);
    // The shown cards of that id in a row.
    static std::vector<Engine::GameObject*> CardsOf(ActorRoot* row, int32_t cardId);
    // A clear rectangle on the battle screen over the box between two scene corners, as its camera
    // sees it.
    Engine::GameObject* WorldTarget(Engine::Vec3 min, Engine::Vec3 max) const;
    // The box of a unit's view as such a rectangle; none when the unit has no view.
    Engine::GameObject* UnitTarget(const ActorPtr& actor) const;
    // One opening a target (the last one stays pointed at); none ends the step.
    void PointAtEach(const std::string& guideName, const std::vector<Engine::GameObject*>& targets, const std::string& hint);
    // "ClickTarget": the first enemy unit.
    void PointAtFirstEnemy(const std::string& guideName);
    // "ClickPortrait": the first row's portrait.
    void PointAtFirstPortrait(const std::string& guideName, const std::string& hint);
    // Hooks on the field, dropped when the guide goes.
    void Hook(std::function<void()> drop) { drops_.push_back(std::move(drop)); }

    const BattleLesson& lesson_;

private:
    std::vector<std::function<void()>> drops_;
};

class Guide_1001 : public BattleGuide {
public:
    Guide_1001() : BattleGuide("Guide_1001") {}
    void DoForceGuide(const std::string& guideName) override;
};
class Guide_1002 : public BattleGuide {
public:
    Guide_1002() : BattleGuide("Guide_1002") {}
    void DoForceGuide(const std::string& guideName) override;
};
class Guide_1003 : public BattleGuide {
public:
    Guide_1003() : BattleGuide("Guide_1003") {}
    void DoForceGuide(const std::string& guideName) override;
};
class Guide_1004 : public BattleGuide {
public:
    static constexpr int32_t kArcherUnit = 3020;
    Guide_1004() : BattleGuide("Guide_1004") {}
    void DoForceGuide(const std::string& guideName) override;
};
// The balance lesson: its second-turn story only follows the first enemy down.
class Guide_1005 : public BattleGuide {
public:
    static constexpr int32_t kFirstDeathStory = 26;
    bool weatherFlag = false;
    Guide_1005() : BattleGuide("Guide_1005") {}
    void Awake() override;
    void DoForceGuide(const std::string& guideName) override;

protected:
    void OnNewRound() override;
};
class Guide_1006 : public BattleGuide {
public:
    static constexpr int32_t kReinforceCard = 264;
    static constexpr int32_t kShipGunCard = 262;
    Guide_1006() : BattleGuide("Guide_1006") {}
    void DoForceGuide(const std::string& guideName) override;
};
class Guide_1102 : public BattleGuide {
public:
    Guide_1102() : BattleGuide("Guide_1102") {}
    void DoForceGuide(const std::string& guideName) override;
};
// The lessons told by their stories alone: a step raised at them has nothing to point at.
#define VARNOK_STORY_ONLY_GUIDE(Name)                                                   \
    class Name : public BattleGuide {                                                   \
    public:                                                                             \
        Name() : BattleGuide(#Name) {}                                                  \
        void DoForceGuide(const std::string& guideName) override { UnknownStep(guideName); } \
    };
VARNOK_STORY_ONLY_GUIDE(Guide_1101)
VARNOK_STORY_ONLY_GUIDE(Guide_1103)
VARNOK_STORY_ONLY_GUIDE(Guide_1104)
VARNOK_STORY_ONLY_GUIDE(Guide_1105)
VARNOK_STORY_ONLY_GUIDE(Guide_1106)
VARNOK_STORY_ONLY_GUIDE(Guide_1107)
#undef VARNOK_STORY_ONLY_GUIDE

}  // namespace Varnok::Client
