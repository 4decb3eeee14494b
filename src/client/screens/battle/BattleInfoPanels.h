// What the battle screen tells the player about what happens: the small unit portrait all of it
// uses, the banner of the card being played, the stack of notices, the history of played cards
// with every receiver's effects, and an item count. They read the battle's records and never
// change them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleActor.h"  // BattleFieldEvents.h needs it first
#include "battle/BattleFieldEvents.h"
#include "client/ATween.h"
#include "client/UIList.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class AttackActionData;
class BattleActor;
class BattleActorScenario;
class BattleCardScenario;
class ItemData;
class ReceiverActionData;
}  // namespace Varnok::Base

namespace Varnok::Client {

class UISelect;
struct ActionQueueData;

using BattleActorPtr = std::shared_ptr<Base::BattleActor>;
using CardScenarioPtr = std::shared_ptr<Base::BattleCardScenario>;
using ActorScenarioPtr = std::shared_ptr<Base::BattleActorScenario>;
using ReceiverDataPtr = std::shared_ptr<Base::ReceiverActionData>;

// A unit's head portrait on its side's background, with the boss flag.
class BaseBattleActorItem : public UIListItem<BattleActorPtr> {
public:
    UISelect* bgSelect = nullptr;  // 0 the attacker side, 1 the defender side
    Engine::Image* portrait = nullptr;
    Engine::GameObject* bossFlag = nullptr;  // optional
    bool showGrey = false;
    BattleActorPtr actor;

    void DrawToDo(const BattleActorPtr& unit) override { SetActor(unit); }
    void SetActor(const BattleActorPtr& unit);
    void Refresh();
};

// The banner of the card being played: the player's side on one part, the enemy's on the other.
class ActionInfo : public Engine::Component {
public:
    BaseBattleActorItem* self = nullptr;
    BaseBattleActorItem* enemy = nullptr;
    Engine::Text* text = nullptr;

    void Init(const CardScenarioPtr& scenario);
    // Restart the banner's "Appear" and "Disppear" animations.
    void PlayAppear();
    void PlayDisappear();
};

// A row of the action queue (the battle client's queue, which nothing fills in a running game).
class ActionQueueItem : public UIListItem<std::shared_ptr<ActionQueueData>> {
public:
    UISelect* bgSelect = nullptr;
    Engine::Image* portrait = nullptr;
    Engine::Image* cardImg = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* cardName = nullptr;
    void DrawToDo(const std::shared_ptr<ActionQueueData>& datum) override;
};

// One notice: the unit and what it did.
class BattleFieldInfoItem : public Engine::Component {
public:
    BaseBattleActorItem* self = nullptr;
    BaseBattleActorItem* enemy = nullptr;
    Engine::Text* text = nullptr;

    void DrawToDo(const Base::BattleFieldInfo& info);
    void PlayAnim(float duration);

    // The unit's name and what the notice says, or empty for a notice the battle has no words for.
    static std::string GetNoticeText(const Base::BattleFieldInfo& info);
};

// The stack of notices: each arrives, lives 5.5 s and goes; the stack stays centred, oldest on top.
class BattleFieldInfoTeamRoot : public Engine::Component {
public:
    static constexpr float disappearTime = 5;
    static constexpr float lifeTime = disappearTime + 0.5f;
    static constexpr float moveTime = 0.5f;

    Engine::GameObject* infoItem = nullptr;  // the item template
    Engine::GameObject* showRoot = nullptr;
    std::vector<BattleFieldInfoItem*> battleFieldInfos;  // oldest first
    std::map<BattleFieldInfoItem*, std::shared_ptr<ATween>> item2tweenDic;

    void Awake() override;
    void OnDestroy() override;
    BattleFieldInfoItem* AddBattleFieldInfo(const Base::BattleFieldInfo& info);
    // The slot of index i among n items.
    Engine::Vec3 CalcItemPos(int32_t index, int32_t count) const;

private:
    void Remove(BattleFieldInfoItem* item);
    float ItemHeight() const;
};

// A played card in the battle's history list.
class BattleScenarioItem : public UIListItem<CardScenarioPtr> {
public:
    BaseBattleActorItem* actorItem = nullptr;
    void DrawToDo(const CardScenarioPtr& scenario) override;
};

// One receiver of a step: what it took, and what the attacker took back.
class ReceiverDataItem : public UIListItem<ReceiverDataPtr> {
public:
    BaseBattleActorItem* attackerItem = nullptr;
    BaseBattleActorItem* defenderItem = nullptr;
    Engine::Text* detailText = nullptr;
    Engine::Text* selfText = nullptr;

    void InitAttacker(const BattleActorPtr& attacker);
    void DrawToDo(const ReceiverDataPtr& receiver) override;

    static std::string GetDetailText(const Base::AttackActionData& data);
    // Damage "-n", none "无", healing "+n".
    static std::string GetDamageStr(int32_t amount);
};

// One step of a played card: its receivers.
class BattleActorScenarioItem : public UIListItem<ActorScenarioPtr> {
public:
    UIListRoot* lstRoot = nullptr;
    std::unique_ptr<UIList<ReceiverDataPtr, ReceiverDataItem>> list;
    void DrawToDo(const ActorScenarioPtr& step) override;
};

// The detail of a played card: who played what, and each step with its receivers.
class BattleScenarioDetailItem : public Engine::Component {
public:
    BaseBattleActorItem* portrait = nullptr;
    Engine::Text* cardName = nullptr;
    UIListRoot* lstRoot = nullptr;
    std::unique_ptr<UIList<ActorScenarioPtr, BattleActorScenarioItem>> list;

    void Init(const CardScenarioPtr& scenario);
};

// A unit's name and resistances.
class SimpleActorAttrInfo : public Engine::Component {
public:
    Engine::Text* text = nullptr;
    void Init(const BattleActorPtr& actor);
};

// An item's icon and count. No list of the game uses it yet.
class CardResItem : public UIListItem<std::shared_ptr<Base::ItemData>> {
public:
    Engine::Image* iconImg = nullptr;
    Engine::Text* countText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::ItemData>& item) override;
};

}  // namespace Varnok::Client
