// A trigger buff plays a card for its owner whenever a battle event of its kind happens: an ally
// dies, the owner is hit, a buff with a given id comes or goes, the battle starts, and so on. The
// card becomes a generated print-card operation of the owner, so it waits in the same operation
// queue and plays through the same card scenarios as any other card. It never counts down: it
// lives in its holder's trigger list, registered with the TriggerBuffManager, until the holder
// leaves the battle or the battle ends.
//
// The owner is the actor whose skill made the buff. It is the holder when a unit gives the buff to
// itself (passive skills) and someone else when a skill hands it to another actor, so it is held
// weakly: a holder that owns its own trigger must not keep itself alive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "defs/BattleEnums.h"
#include "battle/UseCardParam.h"
#include "config/SkillConfig.h"

namespace Varnok::Base {

class BattleCardScenario;

class TriggerBuff : public BaseBuff, public ITriggerBuff, public std::enable_shared_from_this<TriggerBuff> {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;

    ETriggerType triggerId = ETriggerType::Forever;
    int32_t cardId = 0;   // the card row played when the trigger fires
    int32_t paramId = 0;  // a buff id for the buff kinds, a move type for the move kinds (0 = any)
    // The trigger's own threshold (the least layer count of the SelfBuffLayer kind). It hides the
    // inherited layer count on purpose: a trigger buff's layers are never read.
    int32_t duration = 0;
    std::weak_ptr<BattleActor> self;  // the owner

    // Reading the skill effect a buff came from. Effects are the skills' business; they register
    // these readers. Without them a trigger keeps the owner it was given and names no source skill.
    using EffectActorReader = std::function<ActorPtr(const BaseEffect&)>;
    using EffectSkillIdReader = std::function<int32_t(const BaseEffect&)>;
    static void SetEffectReaders(EffectActorReader actorReader, EffectSkillIdReader skillIdReader);

    // The base set-up, then the single drive moment Forever: the buff never counts down.
    void InitSetting() override;
    // A trigger buff changes nothing on its holder by itself.
    void BuffEffect(IBuffHolder&) override {}

    // The settings carried by an AddTrigger skill-effect entry; the owner is the actor of the
    // buff's source effect.
    void InitListener(ETriggerType trigger, const Config::BaseSkillEffect& skillEffect);

    // --- ITriggerBuff ---
    // Registers the buff, except a Forever trigger that arrives after the first round has begun:
    // that one plays its card at once instead.
    void ApplyTriggerBuff() override;
    void CleanListener() override;

    // Plays the card for the owner: as a generated operation, or at once when forced.
    void HandleOnUseCard(int32_t card, std::shared_ptr<UseCardParam> param, bool forceFlag);

    // The owner, or none once it is gone.
    ActorPtr Owner() const { return self.lock(); }

    // --- the handlers of the battle events, one per kind; each plays the card when its condition
    // holds ---
    void Forever();
    void AllyDeath(const ActorPtr& dead);
    void AnyDeath(const ActorPtr& dead);
    void EnemyDeath(const ActorPtr& dead);
    void EnemyStun(const ActorPtr& actor);
    void EnemyStunBySelf(const ActorPtr& actor);
    void SelfActionStart(const ActorPtr& actor);
    // SelfCritical: the source of the critical strike is the owner.
    void CommonIsOwnner(const ActorPtr& source);
    void HealBySelf(const ActorPtr& source, const ActorPtr& healed);
    void SelfScenarioEnd(const BattleCardScenario& scenario);
    void SelfRecovery(const ActorPtr& actor, int32_t change);
    void WillUnderAttack(const ActorPtr& actor, const ActorPtr& attacker);
    void SelfDodge(const ActorPtr& actor);
    void Command(const ActorPtr& actor, const ActorPtr& target);
    // SelfAddBuff and SelfRemoveBuff.
    void SelfBuffChange(const ActorPtr& actor, const std::shared_ptr<BaseBuff>& buff);
    void SelfBuffLayerChange(const ActorPtr& actor, const std::shared_ptr<BaseBuff>& buff);
    // OtherAddBuff and OtherRemoveBuff.
    void OtherBuffChange(const ActorPtr& actor, const std::shared_ptr<BaseBuff>& buff);
    void EnemyMove(const ActorPtr& actor, EMoveEventType moveType);
    void SelfMove(const ActorPtr& actor, EMoveEventType moveType);
    void AllyHit(const ActorPtr& actor, int32_t change);
    void SelfHit(const ActorPtr& actor, int32_t change);

private:
    bool IsOwner(const ActorPtr& actor) const;
    // The actor stands on the owner's side (false when either is missing).
    bool IsOwnerSide(const ActorPtr& actor) const;
    bool MoveMatches(EMoveEventType moveType) const;
    void Play(std::shared_ptr<UseCardParam> param = nullptr, bool forceFlag = false);
    void PlayWithTarget(const ActorPtr& target);
    void PlayWithNumber(int32_t value);
};

}  // namespace Varnok::Base
