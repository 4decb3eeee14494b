// Enumerations of the card battle that the configuration rows store as integers and the battle
// rules read. The values are the stored ones: never renumber a member.
#pragma once

#include <cstdint>

namespace Varnok::Base {

// Additive attributes of an actor or a buff.
enum class EBattleAttribute : int32_t {
    Damage = 0,
    MPGet = 1,
    DefenseReduce = 2,
    StrongShield = 3,
    MagicDefenseReduce = 4,
    BPAttackOnce = 5,
    Shield = 6,
    CriticalEffect = 7,
    Weakness = 8,
    AttackPower = 9,
    MPReduce = 10,
    Lucky = 11,
    TempShield = 12,
    Technique = 13,
};

// Flags an actor carries, each with a layer count.
enum class EBattleActorFlag : int32_t {
    None = 0,
    Taunt = 1,
    Defense = 2,
    Charge = 3,
    Blood = 4,
    Flag_Ice = 5,
    Thunder = 6,
    Flag_Dark = 7,
    Stun = 8,
    Dodge = 9,
    Invincible = 10,
    HealForbidden = 11,
    ArmorBroken = 12,
    MoveDamage = 13,
    ActionDamage = 14,
    BPCostZero = 15,
    Chaos = 16,
    UnLucky = 17,
    SuperArmor = 18,
    DeathBomb = 19,
    Bomb = 20,
    BuffDamageInvincible = 21,
    Trial = 22,
};

// Flags an attack carries to its receivers.
enum class EBattleActionFlag : int32_t {
    None = 0,
    Kill = 1,
    Beatback = 2,
    Forward = 3,
    Dodge = 4,
    Translate = 5,
    Spread = 6,
    Transfer = 7,
    SwitchImpalePos = 8,
    SwitchPos = 9,
    Command = 10,
    IgnoreShield = 11,
    Impale = 12,
    Arrow = 13,
    HPDeepen = 14,
    ShieldDeepen = 15,
    RandomMove = 16,
    DrawCard = 17,
    Disperse = 18,
    Absorb = 19,
    DeleteCard = 20,
    StealCard = 21,
    CardDeckCard = 22,
    IgnoreGuard = 23,
    LoseControl = 24,
    CallReinforce = 25,
    RequestReinforce = 26,
    ShipDrawCard = 27,
    PlayerWin = 28,
    SwitchRowPos = 29,
    Dodge2 = 30,
    StealHP = 31,
    StealShield = 32,
    CallOneReinforce = 33,
    AllSkillCDEnd = 34,
    TriggerCharge = 35,
    ForceAttack = 36,
    IgnoreDodge = 37,
    Drag = 38,
    ForceUnderAttack = 39,
    HealFlag = 40,
};

enum class ESpecialAttribute : int32_t { None = 0, ExtraMoveDamageRate = 1, ExtraActionDamageRate = 2 };

enum class EDamageType : int32_t {
    Normal = 0,
    PoisonAction = 1,
    PoisonMove = 2,
    Bomb = 3,
    PoisonTurn = 4,
    PoisonThunder = 5,
    Trial = 6,
};

// ---- Cards ----

enum class ESkillTargetType : int32_t { Actor = 0, EmptyPos = 1, Pos = 2 };

enum class ESkillTargetStrategy : int32_t {
    Melee = 0,
    ArcherRandom = 1,
    Self = 2,
    CounterAttack = 3,
    SelfTeam = 4,
    SkyLight = 5,
    God = 6,
    Ship = 7,
    EnemyHQ = 8,
    Override = 9,
};

enum class ESkillSpecialTarget : int32_t { None = 0, RowActorMost = 1 };

enum class ESkillTargetSort : int32_t {
    None = 0,
    Attribute = 1,
    BattlePoint = 2,
    LosePoint = 3,
    Distance = 4,
    Random = 5,
};

enum class EOrderType : int32_t { Order = 0, InversedOrder = 1 };

// The AI group of a card (EBattleAIType) is declared with the unit enumerations in UnitEnums.h.

enum class ERenderSourceType : int32_t { Actor = 0, None = 1 };

enum class EMagicOverrideType : int32_t { None = 0, Normal = 1, Magic = 2 };

enum class EElementUseType : int32_t { None = 0, Cost = 1, Need = 2, Equal = 3 };

// ---- Card scenarios ----

enum class EConditionType : int32_t { None = 0, IncludeBuff = 1, ExcludeBuff = 2, Random = 3 };

enum class ESubjectType : int32_t { TargetActor = 0, SourceActor = 1, Pos = 2 };

// How a step's aimed target widens into its target group.
enum class ETargetRedirect : int32_t {
    Self = 0,
    Row = 1,
    Impale = 2,
    Team = 3,
    Area = 4,
    AllTeam = 5,
    Cross = 6,
    EnemyTeam = 7,
    AreaLightFloor = 8,
};

enum class EAnimationState : int32_t { Attack = 0, Skill = 1, Effect = 2, Charge = 3, OffhandAttack = 4 };

// ---- Skills and effects ----

enum class EBaseSkillEffectType : int32_t {
    None = 0,
    Damage = 1,
    BPDamage = 2,
    AddBuff = 3,
    RemoveBuff = 4,
    MPChange = 5,
    AddTrigger = 6,
    SkillDamage = 7,
    AddActionFlag = 8,
    AddFloorBuff = 9,
    RemoveFloorBuff = 10,
    WeatherReplace = 11,
    ElementChange = 12,
    Heal = 13,
};

// The dynamic parameter that scales a skill's effects.
enum class ESkillEffectParamType : int32_t {
    None = 0,
    External = 1,
    TargetBuff = 2,
    SourceBuff = 3,
    TeamLackCount = 4,
    TeamCount = 5,
    LightLevel = 6,
    DarkLevel = 7,
    Balance = 8,
    SourceTeamCount = 9,
    TargetMP = 10,
    SourceAdventureSkillLevel = 11,
    TargetAdventureSkillLevel = 12,
    TargetLoseBP = 13,
    BalanceLevel = 14,
};

// What a dynamic parameter sets (the `key` of its scaling effect).
enum class ESkillEffectParamSet : int32_t {
    Damage = 0,
    BuffLayer = 1,
    BPDamage = 2,
    MPChange = 3,
    ExBuffLayer = 4,
    Heal = 5,
    DamageRate = 6,
    CriticalRate = 7,
};

// Kind of a time-driven effect.
enum class ESkillEffectKind : int32_t {
    Damage = 0,
    Stun = 1,
    ReAction = 2,
    Prepare = 3,
    Aim = 4,
    Sweep = 5,
    Impale = 6,
    ComboEnd = 7,
    Catch = 8,
};

// ---- Buffs ----

enum class EBuffDriveType : int32_t {
    Turn = 0,
    Forever = 1,
    ActorAttack = 2,
    ActorUnderAttack = 3,
    ActorActionStart = 4,
    ActorTurnEnd = 5,
};

enum class EBuffDriveChangeType : int32_t { None = 0, One = 1, All = 2 };

enum class EBuffLayerType : int32_t { None = 0, Layer = 1, Duration = 2 };

enum class EBuffAddMode : int32_t { Replace = 0, Overlay = 1 };

enum class EBuffType : int32_t { Normal = 0, Charge = 1, State = 2, Trigger = 3, Flag = 4 };

enum class EBuffMaxLayer : int32_t { Max = 0, One = 1, NotLimited = 2, Custom = 3 };

// The battle event a trigger buff answers.
enum class ETriggerType : int32_t {
    Forever = 0,
    AllyDeath = 1,
    EnemyStun = 2,
    SelfActionStart = 3,
    SelfRecovery = 4,
    WillUnderAttack = 5,
    SelfDodge = 6,
    AllyHit = 7,
    EnemyStunBySelf = 8,
    SelfHit = 9,
    Command = 10,
    SelfAddBuff = 11,
    SelfRemoveBuff = 12,
    OtherAddBuff = 13,
    OtherRemoveBuff = 14,
    EnemyMove = 15,
    SelfBuffLayer = 16,
    SelfMove = 17,
    AnyDeath = 18,
    SelfScenarioEnd = 19,
    SelfCritical = 20,
    EnemyDeath = 21,
    SelfDoHeal = 22,
    SelfChargeSkill = 23,
    Num = 24,
};

// ---- Weather ----

enum class EWeatherType : int32_t { None = 0, Light = 1, Dark = 2 };

}  // namespace Varnok::Base
