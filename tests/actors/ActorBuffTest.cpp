// Buff bookkeeping of a battle actor, its entry, its turn start and its periodic damage.
#include "ActorFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EBattleActorFlag;
using Base::EBattleAttribute;
using Base::EBuffDriveType;

class ActorBuffTest : public ActorTest {};

TEST_F(ActorBuffTest, OppositeElementMarksCancelLayerForLayer) {
    auto actor = field.Place(2000, {1, 0});
    actor->AddBuff(Buff(6, 5));
    std::vector<std::pair<bool, int32_t>> changes;
    // Attached after buff 6 went on, so that first addition is not in the list.
    actor->BuffChangeEvent.Add([&](ActorPtr, bool added, std::shared_ptr<Base::BaseBuff> b) {
        changes.emplace_back(added, b->buffId);
    });

    // 3 layers of 5 meet 5 layers of 6: 5 - 3 leaves 2 of buff 6, and nothing of the new mark is
    // kept.
    auto mark = Buff(5, 3);
    actor->AddBuff(mark);
    EXPECT_EQ(actor->GetBuffLeftTime(6), 2);
    EXPECT_FALSE(actor->GetBuff(5));
    EXPECT_EQ(actor->battleAttr.GetFlagLayer(EBattleActorFlag::Flag_Ice), 2);
    EXPECT_EQ(actor->battleAttr.GetFlagLayer(EBattleActorFlag::Blood), 0);
    // The shrink of the opposite mark, then the addition, announced even though nothing stayed.
    EXPECT_EQ(changes, (std::vector<std::pair<bool, int32_t>>{{false, 6}, {true, 5}}));

    // Now the newcomer is the stronger: 4 - 2 leaves 2 layers of buff 5, and buff 6 is gone along
    // with its flag.
    actor->AddBuff(Buff(5, 4));
    EXPECT_FALSE(actor->GetBuff(6));
    EXPECT_EQ(actor->GetBuffLeftTime(5), 2);
    EXPECT_EQ(actor->battleAttr.GetFlagLayer(EBattleActorFlag::Flag_Ice), 0);
    EXPECT_EQ(actor->battleAttr.GetFlagLayer(EBattleActorFlag::Blood), 2);
}

TEST_F(ActorBuffTest, BuffsThatEndLeaveTheActorAsItWas) {
    auto actor = field.Place(2000, {1, 0});
    BusCounter removed(Base::EEvent::BuffRemove);
    actor->AddBuff(Buff(30, 2));
    actor->AddBuff(Buff(30, 3));  // overlay
    // Buff 30 gives 2 attack a layer on a base of 10, so 2 + 3 stacked layers make 20, and the 3
    // left after the shortening make 16.
    EXPECT_EQ(actor->GetBuffLeftTime(30), 5);
    EXPECT_EQ(actor->Attack(), 20);

    actor->RemoveBuffDuration(30, 2);
    EXPECT_EQ(actor->Attack(), 16);
    EXPECT_EQ(removed.count, 0);
    // Asking for more layers than the 3 left ends the buff. The removal event comes here, not at
    // the shortening before it.
    actor->RemoveBuffDuration(30, 9);
    EXPECT_FALSE(actor->GetBuff(30));
    EXPECT_EQ(actor->Attack(), 10);
    EXPECT_EQ(removed.count, 1);
    // A sum that falls back to nothing must leave no entry behind, not even a zero.
    EXPECT_TRUE(actor->battleAttr.GetAttrDic().empty());

    // Taking off a buff that is already gone gives nothing back a second time.
    auto up = Buff(30, 1);
    actor->AddBuff(up);
    actor->RemoveBuff(up);
    actor->RemoveBuff(up);
    EXPECT_EQ(actor->Attack(), 10);
    EXPECT_EQ(removed.count, 2);
}

// The one state slot: a new state buff of another id takes the place of the held one, whose
// contribution goes with it.
TEST_F(ActorBuffTest, AStateBuffReplacesTheHeldOne) {
    auto actor = field.Place(2000, {1, 0});
    std::vector<int32_t> states;
    // A null buff means the slot was emptied and is noted as 0. The replacement therefore shows as
    // 40, 0, 41: the old state is cleared before the new one is announced.
    actor->StateBuffChangeEvent.Add(
        [&](ActorPtr, std::shared_ptr<Base::BaseBuff> b) { states.push_back(b ? b->buffId : 0); });
    actor->AddBuff(Buff(40, 1));
    EXPECT_EQ(actor->Attack(), 13);
    actor->AddBuff(Buff(41, 1));
    EXPECT_EQ(actor->stateBuff->buffId, 41);
    EXPECT_EQ(actor->Attack(), 10);
    EXPECT_EQ(actor->ExtraLuck(), 4);
    // A state buff lives in its own slot, outside the dictionary, yet still counts among the shown
    // buffs.
    EXPECT_TRUE(actor->buffDic.empty());
    EXPECT_EQ(actor->GetAllShowBuffs().size(), 1u);
    actor->RemoveBuff(41);
    EXPECT_EQ(actor->ExtraLuck(), 0);
    EXPECT_EQ(states, (std::vector<int32_t>{40, 0, 41, 0}));
}

TEST_F(ActorBuffTest, EntryAppliesPassivesCarriedBuffsAndTheShield) {
    auto unit = std::make_shared<Base::Adventurer>("", 2003, 1, 0, "");
    unit->SetBuffData(std::make_shared<Base::BuffDataList>(
        Base::BuffDataList{std::make_shared<Base::BuffData>(77, 1), std::make_shared<Base::BuffData>(28, 500)}));
    // The armour of row 2003 already gives initShield 3 at construction. The buffs are checked
    // after the actor joins the field.
    auto actor = std::make_shared<BattleActor>(Coordinate{1, 0}, unit, TestField::Defender);
    EXPECT_EQ(actor->initShield, 3);
    field.AddBattleActor(actor, true);

    ASSERT_EQ(madeSkills.size(), 1u);
    EXPECT_EQ(madeSkills[0].first, Base::EActorSkillKind::Passive);
    EXPECT_EQ(madeSkills[0].second->targetSelectResult->actor, actor);
    EXPECT_EQ(actor->GetBuffLeftTime(30), 2);  // the passive skill's buff on itself
    EXPECT_EQ(actor->GetBuffLeftTime(77), 1);
    EXPECT_EQ(actor->GetBuffLeftTime(28), 100);  // capped at the row's maximum
    EXPECT_EQ(actor->GetBuffLeftTime(22), 3);
    EXPECT_EQ(actor->GetCurShield(), 3);
    // The order of entry: the passive skill's buff, then the carried ones in their own order, then
    // the shield.
    EXPECT_EQ(actor->buffDic.Keys(), (std::vector<int32_t>{30, 77, 28, 22}));
}

TEST_F(ActorBuffTest, DrivesReachTheBuffsThatListen) {
    auto actor = field.Place(2000, {1, 0});
    actor->AddBuff(Buff(3, 2));
    actor->AddBuff(Buff(22, 4));
    int updates = 0;
    actor->BuffUpdateEvent.Add([&] { ++updates; });
    // Neither buff listens to this drive, so no layer is spent and no update is announced.
    actor->UpdateActorBuffs(EBuffDriveType::Turn, 1);
    EXPECT_EQ(updates, 0);
    // Buff 3 listens to the start of an action and loses a layer; the shield does not and keeps
    // its 4. A second such drive ends the stun.
    actor->UpdateActorBuffs(EBuffDriveType::ActorActionStart, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(actor->GetBuffLeftTime(3), 1);
    EXPECT_EQ(actor->GetBuffLeftTime(22), 4);
    actor->UpdateActorBuffs(EBuffDriveType::ActorActionStart, 1);
    EXPECT_FALSE(actor->GetBuff(3));
    EXPECT_FALSE(actor->IsStun());
}

TEST_F(ActorBuffTest, TurnStartDamages) {
    auto actor = field.Place(2001, {1, 0});  // Attack 4, 10 health
    actor->battleAttr.AddAttrValue(EBattleAttribute::Weakness, 1);
    actor->AddBuff(Buff(77, 2));
    actor->Update();
    EXPECT_EQ(actor->CurrentHp, 1);  // 2 x 4 + weakness 1
    EXPECT_FALSE(actor->GetBuff(77));

    auto walker = field.Place(2000, {1, 1});
    walker->AddBuff(Buff(22, 2));
    walker->AddBuff(Buff(28, 5));
    // Poison hurts for half its layers, rounded down, and loses as many: 5 layers take 2 health
    // and leave 3, then 3 take 1 and leave 2.
    walker->Update();
    EXPECT_EQ(walker->CurrentHp, 18);  // half the poison, through the shield
    EXPECT_EQ(walker->GetBuffLeftTime(28), 3);
    walker->Update();
    EXPECT_EQ(walker->CurrentHp, 17);
    EXPECT_EQ(walker->GetBuffLeftTime(28), 2);

    // With the shield gone nothing can soak up the blood damage. The last poison layer still takes
    // 1 although half of it rounds down to 0, so both turns cost 1 + 3.
    walker->RemoveBuff(22);
    walker->AddBuff(Buff(5, 3));
    walker->Update();
    walker->Update();
    EXPECT_EQ(walker->CurrentHp, 17 - 1 - 3 - 1 - 3);
    EXPECT_EQ(walker->GetBuffLeftTime(5), 3);  // blood stays
}

TEST_F(ActorBuffTest, ThunderStrikesTheRestOfTheRow) {
    auto source = field.Place(2000, {1, 0});
    auto sameRow = field.Place(2000, {1, 1});
    auto otherRow = field.Place(2000, {2, 0});
    // The 3 points hit the actor that shares the first coordinate, not the bearer itself or the
    // row behind.
    source->battleAttr.AddFlagValue(EBattleActorFlag::Thunder, 3);
    source->Update();
    EXPECT_EQ(source->CurrentHp, 20);
    EXPECT_EQ(sameRow->CurrentHp, 17);
    EXPECT_EQ(otherRow->CurrentHp, 20);
}

TEST_F(ActorBuffTest, TurnStartOfTheChargeCardAndChaos) {
    auto actor = field.Place(2000, {1, 0});
    int starts = 0;
    actor->selfActionStartEvent.Add([&](ActorPtr) { ++starts; });

    // No charge card in round 1, even though no card was used.
    field.round = 1;
    actor->Update();
    EXPECT_TRUE(field.operations.empty());

    field.round = 3;
    // A card used since the last turn start holds the charge back once. The update clears the
    // list, so the next one queues the charge.
    actor->AddCurTurnUsedCard(100);
    actor->Update();
    EXPECT_TRUE(field.operations.empty());
    EXPECT_TRUE(actor->curTurnUsedCardLst.empty());

    actor->Update();
    ASSERT_EQ(field.operations.size(), 1u);
    EXPECT_EQ(field.operations[0].first->cardIndex, Base::BattleActorSpecicalCard::enter);
    EXPECT_TRUE(field.operations[0].second);
    EXPECT_EQ(starts, 3);

    actor->battleAttr.AddFlagValue(EBattleActorFlag::Chaos, 1);
    actor->Update();
    EXPECT_EQ(field.lostControl.size(), 1u);

    auto doomed = field.Place(2001, {1, 1});
    // 5 layers x attack 4 is 20 against 10 health: the bomb kills during the turn start, and the
    // action start must then not be announced.
    doomed->AddBuff(Buff(77, 5));
    int doomedStarts = 0;
    doomed->selfActionStartEvent.Add([&](ActorPtr) { ++doomedStarts; });
    doomed->Update();
    EXPECT_EQ(doomedStarts, 0);
}

TEST_F(ActorBuffTest, ActionAndMoveDamage) {
    auto actor = field.Place(2000, {2, 0});
    actor->battleAttr.AddFlagValue(EBattleActorFlag::ActionDamage, 2);
    actor->ProcessActionDamage(false);
    EXPECT_EQ(actor->CurrentHp, 20);
    actor->ProcessActionDamage(true);
    EXPECT_EQ(actor->CurrentHp, 18);

    std::vector<Coordinate> from;
    std::vector<Base::EMoveEventType> ends;
    actor->MoveEvent.Add([&](ActorPtr, Coordinate previous) { from.push_back(previous); });
    actor->MoveEndEvent.Add([&](ActorPtr, Base::EMoveEventType t) { ends.push_back(t); });
    // A move costs the full 3 layers, 18 to 15, and spends none of them, unlike the turn start,
    // which halves and shortens the poison.
    actor->AddBuff(Buff(28, 3));
    actor->MoveTo({1, 0});
    actor->MoveEnd();
    EXPECT_EQ(actor->CurrentHp, 15);
    EXPECT_EQ(actor->GetBuffLeftTime(28), 3);
    actor->MoveTo({2, 1});
    actor->MoveEnd();
    // The event carries the position left behind. A smaller first coordinate counts as a move to
    // the front, a larger one as a move back.
    EXPECT_EQ(from, (std::vector<Coordinate>{{2, 0}, {1, 0}}));
    EXPECT_EQ(ends, (std::vector<Base::EMoveEventType>{Base::EMoveEventType::Front, Base::EMoveEventType::Back}));
}

TEST_F(ActorBuffTest, DisperseFlagMarksAndBuffAttackSkills) {
    auto actor = field.Place(2000, {1, 0});
    actor->ExtraAttackSkillLst = {{103, 2}};
    actor->AddBuff(Buff(42, 1));
    actor->AddBuff(Buff(30, 1));
    // The actor's own extra skills come first, then those lent by buffs.
    EXPECT_EQ(actor->GetExtraAttackEffectLst(), (std::vector<Base::SkillStruct>{{103, 2}, {102, 1}}));
    actor->DisperseBuff();
    EXPECT_TRUE(actor->GetAllShowBuffs().empty());
    EXPECT_EQ(actor->Attack(), 10);
}

}  // namespace
}  // namespace Varnok::Testing
