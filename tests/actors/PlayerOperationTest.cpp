// Player operations of every kind, their saved form inside replays, and target overrides.
#include "ActorFixture.h"

#include "platform/base/Json.h"

namespace Varnok::Testing {
namespace {

using Base::EOperationType;
using Base::PlayerOperation;
using Base::TargetSelect;

class PlayerOperationTest : public ActorTest {};

TEST_F(PlayerOperationTest, EveryKindSurvivesTheReplayRecord) {
    auto actor = field.Place(2000, {-1, 0});
    for (EOperationType type : {EOperationType::Card, EOperationType::TurnEnd, EOperationType::SwitchPos,
                                EOperationType::PrintCard, EOperationType::NextPhase, EOperationType::StrikeEnd}) {
        // These three kinds belong to an actor. The others are built with a null actor, which must
        // leave creatureGuid empty and still be saved and read.
        const bool withActor = type == EOperationType::Card || type == EOperationType::SwitchPos ||
                               type == EOperationType::PrintCard;
        PlayerOperation op(type, withActor ? actor : nullptr);
        EXPECT_EQ(op.sourceSkillId, -1);
        EXPECT_EQ(op.level, 1);
        EXPECT_EQ(op.creatureGuid, withActor ? actor->creature->guid : std::string());
        op.team = TestField::Attacker;
        op.cardIndex = -5;
        op.indexIsId = type == EOperationType::PrintCard;
        op.isTrigger = true;
        op.triggerType = Base::ETriggerType::SelfHit;
        op.level = 2;
        op.extraParam = std::make_shared<Base::UseCardParam>(4);
        // One kind gets an override and the rest don't, so the record is checked both with and
        // without one.
        if (type == EOperationType::SwitchPos) op.SetTargetOverride(TargetSelect(1, 5, -1));

        const auto read = Json::FromJson<PlayerOperation>(Json::ToJson(op));
        EXPECT_EQ(read.type, type);
        EXPECT_EQ(read.team, TestField::Attacker);
        EXPECT_EQ(read.cardIndex, -5);
        EXPECT_EQ(read.indexIsId, op.indexIsId);
        EXPECT_TRUE(read.isTrigger);
        EXPECT_EQ(read.triggerType, Base::ETriggerType::SelfHit);
        EXPECT_EQ(read.level, 2);
        EXPECT_EQ(read.creatureGuid, op.creatureGuid);
        EXPECT_FALSE(read.actor);       // found again by the unit's guid
        EXPECT_FALSE(read.extraParam);  // not saved
        EXPECT_EQ(read.HasTargetOverride(), type == EOperationType::SwitchPos);
        if (read.HasTargetOverride()) {
            EXPECT_EQ(read.GetTargetOverride()->targetPosId, 5);
            EXPECT_EQ(read.GetTargetOverride()->targetTeam, 1);
        } else {
            EXPECT_FALSE(read.GetTargetOverride());
        }
    }
}

TEST_F(PlayerOperationTest, AnOverrideWithoutItsFlagCountsAsNone) {
    PlayerOperation op(EOperationType::Card, nullptr);
    op.SetTargetOverride(TargetSelect(0, 8, -1));
    EXPECT_TRUE(op.HasTargetOverride());
    TargetSelect unset;
    unset.targetPosId = 3;
    // A default TargetSelect has its flag off. Setting it replaces the earlier override, and
    // although targetPosId is 3, HasTargetOverride goes by the flag alone. The record still
    // contains the flag, written as false.
    op.SetTargetOverride(unset);
    EXPECT_FALSE(op.HasTargetOverride());
    EXPECT_NE(Json::ToJson(op).find("\"overrideFlag\":false"), std::string::npos);
}

TEST_F(PlayerOperationTest, TargetsFollowTheirActor) {
    auto target = field.Place(2001, {1, 0});
    TargetSelect select(field, *target);
    EXPECT_TRUE(select.overrideFlag);
    EXPECT_EQ(select.targetPosId, 8);
    EXPECT_EQ(select.TargetTeam(), 0);
    EXPECT_EQ(select.specialTarget, -1);
    EXPECT_EQ(select.targetGuid, target->guid);
    // The selection remembers the actor by guid, and TargetPosId looks up where it stands now:
    // position 8 for cell {1, 0} becomes 12 for {2, 1}. Use the method rather than the field once
    // units may have moved.
    target->MoveTo({2, 1});
    EXPECT_EQ(select.TargetPosId(), 12);

    auto ally = field.Place(2001, {-2, 1});
    EXPECT_EQ(TargetSelect(field, *ally).TargetTeam(), 1);

    // Built from numbers, a selection has no actor to follow, so the given position 9 comes back
    // as it is.
    const TargetSelect byPosition(0, 9, 0);
    EXPECT_EQ(byPosition.TargetPosId(), 9);
    TargetSelect gone = select;
    gone.targetGuid = "00000000000000000000000000000000";
    // When the guid matches no actor the answer is -1, not the last known position, so callers
    // must be ready for a target that has gone.
    EXPECT_EQ(gone.TargetPosId(), -1);
}

}  // namespace
}  // namespace Varnok::Testing
