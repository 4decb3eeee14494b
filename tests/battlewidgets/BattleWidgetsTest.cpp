// The battle screen's widgets over their shipped templates: pop-up sums, buff numbers, the result
// and its reward texts, the history's texts, the notice stack, the element bar, flying texts, the
// count marks and the exchange box's picking rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "battle/TriggerBuff.h"
#include "battle/TriggerBuffManager.h"
#include "client/ATween.h"
#include "client/UIDrag.h"
#include "client/UIPanel.h"
#include "client/Widgets.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/battle/BattleInfoPanels.h"
#include "client/screens/battle/BattleResultItems.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/battle/BattleMarkers.h"
#include "battle/BattleBuilding.h"
#include "units/SerializableRoleData.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "battle/AutoPlayer.h"
#include "battle/BattleHero.h"
#include "battle/CardScenario.h"
#include "client/texts/GameHelperTexts.h"
#include "battle/Card.h"
#include "config/CreatureConfig.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"
#include "support/ClientFixture.h"
#include "units/CommonReward.h"
#include "units/Creature.h"
#include "units/EquipData.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EBattleTeamType;

// Puts widgets through calls, frames and simulated seconds, then checks the texts, colours and
// active flags they end up with. Make() creates a widget from its prefab, while the last tests
// wire some components onto bare objects by hand. Field() starts a real battle for widgets that
// need units, hands or buffs. Two drivers are at work: the inherited driver steps the engine and
// its clock, and driver_ runs the battle. The battle lives in singletons, which the destructor
// empties for the next test.
class BattleWidgets : public ClientTest {
protected:
    BattleWidgets() {
        ui();
        TweenUpdater::Instance();
    }
    // This runs before the base fixture's destructor, so the engine still exists while the battle
    // is taken down. The battle driver goes first because it was built on the field cleared after
    // it.
    ~BattleWidgets() override {
        driver_.reset();
        auto& manager = Base::BattleFieldManager::Instance();
        manager.ClearBattleField();
        manager.settings.reset();
        Base::TriggerBuffManager::Instance().Clean();
    }

    // A frame passes before the component is looked up, so tests get a widget that has already
    // been through one. EXPECT is used because ASSERT cannot return from a function with a result;
    // a missing component is reported by name and null goes back to the caller.
    template <class T>
    T* Make(const std::string& name) {
        Engine::GameObject* obj = driver.engine().Instantiate("Prefab/UIElements/Battle/" + name, ui().canvasRoot);
        driver.Frames(1);
        T* component = obj->GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return component;
    }

    // The first camp against a new player's crew, its opening played.
    std::shared_ptr<Base::CellBattleField> Field() {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(App::MakeFirstBattle(3)), false);
        manager.Init();
        auto field = manager.GetBattleField();
        // Built on the field that Init() made, so it has to come after Init(). A second call in
        // one test would replace the earlier battle.
        driver_ = std::make_unique<Base::BattleDriver>(field, false);
        driver_->Start(manager.settings);
        return field;
    }

    // Null until Field() is called, so a test has to call that before it ticks the battle.
    std::unique_ptr<Base::BattleDriver> driver_;
};

TEST_F(BattleWidgets, PopUpsAddUpWhileShownAndStartAgainOnceHidden) {
    auto* hud = Make<ActorInfoHud>("ActorInfoHud");
    // A HUD without a unit is allowed, and its pop-ups and speech work all the same.
    hud->Init(nullptr);
    // Both changes fall within one showing, so they add up: -5 - 3 = -8.
    hud->HPChange(-5, false);
    hud->HPChange(-3, false);
    EXPECT_EQ(hud->hpText->valueText->text(), "-8");
    EXPECT_FALSE(hud->criticalObj->activeSelf());
    driver.Seconds(1.5);
    EXPECT_FALSE(hud->hpText->gameObject()->activeSelf());
    // The text is hidden by now, so the sum starts from zero: +4, where carrying on would give -8
    // + 4 = -4.
    hud->HPChange(4, false);
    EXPECT_EQ(hud->hpText->valueText->text(), "+4");

    // A critical zero still pops up; a balance change that is not critical takes the mark off.
    driver.Seconds(1.5);
    hud->HPChange(0, true);
    EXPECT_TRUE(hud->hpText->gameObject()->activeSelf());
    EXPECT_EQ(hud->hpText->valueText->text(), "0");
    EXPECT_TRUE(hud->criticalObj->activeSelf());
    hud->BPChange(-2, false);
    EXPECT_FALSE(hud->criticalObj->activeSelf());
    hud->BPChange(0, true);  // nothing to show
    // The two kinds treat a critical zero differently: for HP it pops up as "0", for balance it
    // leaves the earlier -2 standing.
    EXPECT_EQ(hud->bpText->valueText->text(), "-2");
}

TEST_F(BattleWidgets, ASpeechShownAgainRestartsItsTwoSeconds) {
    auto* hud = Make<ActorInfoHud>("ActorInfoHud");
    hud->Init(nullptr);
    hud->ShowDialog("一");
    driver.Seconds(1.5);
    // The second speech comes 1.5 s into the first. One second later, at 2.5 s, the first one's
    // time would be over, so a speech still on screen proves that the timer began again.
    hud->ShowDialog("二");
    driver.Seconds(1.0);
    EXPECT_TRUE(hud->dialogRoot->activeSelf());
    EXPECT_EQ(hud->dialogText->text(), "二");
    // Now 1.0 + 1.2 = 2.2 s after the second speech, just past its two seconds.
    driver.Seconds(1.2);
    EXPECT_FALSE(hud->dialogRoot->activeSelf());
}

TEST_F(BattleWidgets, BuffNumbersShowLayersTurnsOrNothing) {
    // The first three values after the name feed the buff and its row; number and color are what
    // GetNumber must return for them.
    struct Case {
        const char* name;
        Base::EBuffLayerType iconType;
        Base::EBuffMaxLayer maxLayer;
        int32_t duration;
        int32_t number;
        Engine::Color color;
    };
    // Where a number shows, it equals the duration, and the colour tells layers from turns. A buff
    // limited to one layer shows 0 in the "none" colour even though its duration is 2.
    const Case cases[] = {
        {"layers", Base::EBuffLayerType::Layer, Base::EBuffMaxLayer::Max, 3, 3, BuffItem::otherColor},
        {"single layer", Base::EBuffLayerType::Duration, Base::EBuffMaxLayer::One, 2, 0, BuffItem::noneColor},
        {"turns left", Base::EBuffLayerType::Duration, Base::EBuffMaxLayer::Max, 2, 2, BuffItem::turnDrivenColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config::BuffConfig row;
        row.iconBuffLayerTypeOverride = c.iconType;
        row.maxLayer = c.maxLayer;
        Base::BaseBuff buff;
        // The buff borrows the row by pointer, so the row is declared first and outlives it.
        buff.buffConfig = &row;
        buff.duration = c.duration;
        const auto number = BuffItem::GetNumber(buff);
        EXPECT_EQ(number.value, c.number);
        EXPECT_EQ(number.color, c.color);
    }
}

TEST_F(BattleWidgets, TheBuffRowLeavesItsActorWhenShownAnotherAndWhenDestroyed) {
    auto field = Field();
    ASSERT_GE(field->Attackers().size(), 2u);
    auto first = field->Attackers()[0];
    auto second = field->Attackers()[1];
    // The running battle may have listeners of its own on the unit, so the checks compare against
    // counts taken before the HUD exists instead of against fixed numbers.
    const auto before = first->BuffChangeEvent.Count();
    const auto beforeUpdate = first->BuffUpdateEvent.Count();
    auto* hud = Make<ActorInfoHud>("ActorInfoHud");
    hud->Init(first);
    EXPECT_EQ(first->BuffChangeEvent.Count(), before + 1);
    EXPECT_EQ(first->BuffUpdateEvent.Count(), beforeUpdate + 1);
    // Showing another unit has to drop both listeners on the first one. If they stayed, the first
    // unit's buff changes would go on reaching a HUD that shows someone else.
    hud->Init(second);
    EXPECT_EQ(first->BuffChangeEvent.Count(), before);
    EXPECT_EQ(first->BuffUpdateEvent.Count(), beforeUpdate);
    const auto secondBefore = second->BuffChangeEvent.Count();
    // The count is read after a frame, so a destruction put off to the end of the frame has also
    // happened. A listener left behind would point into a dead widget.
    driver.engine().Destroy(hud->gameObject());
    driver.Frames(1);
    EXPECT_EQ(second->BuffChangeEvent.Count(), secondBefore - 1);
}

TEST_F(BattleWidgets, TheResultNamesTheWinnerAndOffersNoChoiceWithoutABuilding) {
    // 0 is the defender, 1 the attacker, and a number outside these gives an empty text.
    EXPECT_EQ(BattleResultRoot::GetResultText(0), "防御方获胜");
    EXPECT_EQ(BattleResultRoot::GetResultText(1), "攻击方获胜");
    EXPECT_EQ(BattleResultRoot::GetResultText(2), "");
    auto* result = Make<BattleResultRoot>("BattleResultRoot");
    bool chosen = false;
    // The callback is for a click on a reward, so Init itself must not call it; chosen has to stay
    // false.
    result->Init(EBattleTeamType::Defender, {}, {}, [&](const CommonRewardPtr&, RewardChooseItem*) { chosen = true; });
    EXPECT_EQ(result->resultText->text(), "防御方获胜");
    // This index runs opposite to the numbers above: a defender's win selects 1 here, while
    // GetResultText gives the defender's text for 0.
    EXPECT_EQ(result->winSelect->SelectIdx(), 1);
    EXPECT_FALSE(result->chooseRoot->activeSelf());
    // Both unit lists were passed empty, and an empty list hides its whole section.
    EXPECT_FALSE(result->deathRoot->activeSelf());
    EXPECT_FALSE(result->retreatRoot->activeSelf());
    EXPECT_FALSE(chosen);
}

TEST_F(BattleWidgets, ARewardChoiceNamesItsEquipmentInEntryOrder) {
    const std::vector<int32_t> ids{1, 2};  // two weapons of the shipped table
    Base::CommonReward reward;
    reward.AddEquipByCount(ids[0], 1);
    // The item sits between the two weapons on purpose: it must leave neither a name nor empty
    // brackets in the text.
    reward.AddItem(1, 5);
    reward.AddEquipByCount(ids[1], 1);
    // Built from the weapons' own names, so renaming them in the table does not break the test.
    const std::string expected =
        "【" + reward.equipDatas[0]->GetNameStr() + "】【" + reward.equipDatas[1]->GetNameStr() + "】";
    EXPECT_EQ(RewardChooseItem::GetRewardText(reward), expected);
    EXPECT_EQ(RewardChooseItem::GetRewardText(Base::CommonReward()), "");
}

TEST_F(BattleWidgets, DamageAndDetailTexts) {
    // The sign is turned round, because damage takes away: 5 shows as -5, and negative damage, a
    // gain, as +5. Zero gets a word instead of a digit.
    EXPECT_EQ(ReceiverDataItem::GetDamageStr(5), "-5");
    EXPECT_EQ(ReceiverDataItem::GetDamageStr(0), "无");
    EXPECT_EQ(ReceiverDataItem::GetDamageStr(-5), "+5");

    // No damage and no flags give an empty text; here a zero is left out, not written as a word.
    Base::AttackActionData none(nullptr, nullptr, false);
    EXPECT_EQ(ReceiverDataItem::GetDetailText(none), "");
    Base::AttackActionData hit(nullptr, nullptr, false);
    hit.HPDamage = 7;
    hit.BPDamage = -2;
    hit.attackWithFlags = {Base::EBattleActionFlag::Kill, Base::EBattleActionFlag::Beatback};
    // HP comes first, then balance with its sign turned (-2 becomes +2), then the flags in
    // brackets, all without separators.
    EXPECT_EQ(ReceiverDataItem::GetDetailText(hit), "hp:-7bp:+2[Kill][Beatback]");
}

TEST_F(BattleWidgets, TheHistoryDetailListsEveryStepWithItsReceivers) {
    auto field = Field();
    // The automatic player makes the player's choices, so the battle can run on ticks alone.
    driver_->playerInput = Base::AutoPlayer();
    std::shared_ptr<Base::BattleCardScenario> played;
    // The limit keeps a battle that never gives a fitting scenario from looping forever; the
    // assertion after the loop then fails. The break below leaves just the inner loop, and played
    // being set ends this one.
    for (int i = 0; i < 20000 && !played && !driver_->Ended(); ++i) {
        driver_->Tick();
        // Accepts a scenario with a configured card whose first step is an attack with at least
        // one receiver. The checks further down read the front of these lists without testing them
        // again.
        for (const auto& scenario : field->PerformedScenarios())
            if (scenario->card && scenario->card->cardConfig && !scenario->performedActorScenarios.empty() &&
                scenario->performedActorScenarios.front()->attackInfo &&
                !scenario->performedActorScenarios.front()->attackInfo->receiverDatas.empty()) {
                played = scenario;
                break;
            }
    }
    ASSERT_NE(played, nullptr);
    auto* detail = Make<BattleScenarioDetailItem>("BattleScenarioDetailItem");
    detail->Init(played);
    EXPECT_EQ(detail->cardName->text(), GameHelper::GetScenarioPrefix(*played) + played->card->cardConfig->Name);
    EXPECT_EQ(detail->portrait->actor, played->actor);
    // One row per performed step, and inside the first row one line per receiver of its attack.
    const auto steps = detail->list->GetShowItems();
    ASSERT_EQ(steps.size(), played->performedActorScenarios.size());
    const auto& info = played->performedActorScenarios.front()->attackInfo;
    const auto receivers = steps.front()->list->GetShowItems();
    ASSERT_EQ(receivers.size(), info->receiverDatas.size());
    EXPECT_EQ(receivers.front()->attackerItem->actor, info->attacker);
    EXPECT_EQ(receivers.front()->defenderItem->actor, info->receiverDatas.front()->receiver);
    const auto& datas = info->receiverDatas.front()->datas;
    // A receiver may have no data at all, which shows as an empty text; otherwise its first entry
    // is the one compared.
    EXPECT_EQ(receivers.front()->detailText->text(), datas.empty() ? "" : ReceiverDataItem::GetDetailText(*datas.front()));

    auto* attr = Make<SimpleActorAttrInfo>("SimpleActorAttrInfo");
    attr->Init(played->actor);
    const std::string text = attr->text->text();
    // rfind with position 0 can match at the very start alone, so this checks the opening of the
    // text. The resistance values are left unchecked, since they depend on the unit.
    EXPECT_EQ(text.rfind(played->actor->creature->GetCreatureConfig()->Name + "\n物理抗性 ", 0), 0u) << text;
    EXPECT_NE(text.find("%\n魔法抗性 "), std::string::npos) << text;
    EXPECT_EQ(text.back(), '%');
}

TEST_F(BattleWidgets, NoticeTexts) {
    auto unit = Field()->Attackers().front();
    // A fixed name makes the expected sentences independent of the crew that the battle creates.
    unit->Name = "甲";
    // Fills a notice about the renamed unit and returns its text. The callers vary its type, its
    // print card type and the buff it came from.
    auto notice = [&](Base::EBattleFieldInfoType type, int32_t special, std::shared_ptr<Base::BaseBuff> source) {
        Base::BattleFieldInfo info;
        info.battleFieldInfoType = type;
        info.printCardType = special;
        info.self = unit;
        info.sourceBuff = std::move(source);
        return BattleFieldInfoItem::GetNoticeText(info);
    };
    auto trigger = [](Base::ETriggerType kind) {
        auto buff = std::make_shared<Base::TriggerBuff>();
        buff->triggerId = kind;
        return buff;
    };
    using K = Base::EBattleFieldInfoType;
    // For PrintCard the special types -6 and -2 have their own sentence and need no buff. With 0
    // the source buff's trigger decides, and a trigger without a sentence, or no buff, gives an
    // empty text.
    EXPECT_EQ(notice(K::PrintCard, -6, nullptr), "甲使用了突袭技能!");
    EXPECT_EQ(notice(K::PrintCard, -2, nullptr), "甲使用亡语技能!");
    EXPECT_EQ(notice(K::PrintCard, 0, trigger(Base::ETriggerType::AllyDeath)), "甲因友军死亡释放了复仇技能!");
    EXPECT_EQ(notice(K::PrintCard, 0, trigger(Base::ETriggerType::SelfMove)), "甲因自身移动释放了技能!");
    EXPECT_EQ(notice(K::PrintCard, 0, trigger(Base::ETriggerType::AllyHit)), "");
    EXPECT_EQ(notice(K::PrintCard, 0, nullptr), "");
    EXPECT_EQ(notice(K::ExtraDrawCard, 0, nullptr), "甲获得额外的技能!");
    EXPECT_EQ(notice(K::ReinforcementJoin, 0, nullptr), "甲援军报道!");
}

TEST_F(BattleWidgets, NoticesStackCentredEachLivesFiveAndAHalfSeconds) {
    auto* stack = Make<BattleFieldInfoTeamRoot>("BattleFieldInfoTeamRoot");
    // Positions are checked in terms of the template's height, so resizing the prefab does no
    // harm. A height of zero would make them all coincide, hence the assertion.
    const float h = stack->infoItem->rect.sizeDelta.y;
    ASSERT_GT(h, 0);
    Base::BattleFieldInfo info;
    info.battleFieldInfoType = Base::EBattleFieldInfoType::ExtraDrawCard;
    auto* first = stack->AddBattleFieldInfo(info);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->localPosition.y, 0);
    driver.Seconds(1.0);
    auto* second = stack->AddBattleFieldInfo(info);
    // Two notices centred round zero stand half a height above and below it. The new one appears
    // in its place at once, while the older one needs a moment to slide up, which is why it is
    // checked 0.6 s later.
    EXPECT_FLOAT_EQ(second->gameObject()->localPosition.y, -h / 2);
    driver.Seconds(0.6);
    EXPECT_NEAR(first->gameObject()->localPosition.y, h / 2, 0.01);
    // The first goes 5.5 s after its arrival; the second stays where it is until the next notice.
    driver.Seconds(4.1);
    ASSERT_EQ(stack->battleFieldInfos.size(), 1u);
    EXPECT_EQ(stack->battleFieldInfos[0], second);
    EXPECT_FLOAT_EQ(second->gameObject()->localPosition.y, -h / 2);
    // The clock stood at 1.0 + 0.6 + 4.1 = 5.7 s. The second notice came at 1.0 s and goes at 6.5
    // s, so at 6.7 s both are gone.
    driver.Seconds(1.0);
    EXPECT_TRUE(stack->battleFieldInfos.empty());
    // The objects themselves must be gone too, not just their entries in the list.
    EXPECT_EQ(stack->showRoot->ChildCount(), 0u);
}

TEST_F(BattleWidgets, TheElementBarShowsTheBalanceAndNoWeatherWithoutOne) {
    auto field = Field();
    auto* bar = Make<ElementBar>("ElementBar");
    // Set before Init, which draws the bar straight away. An even balance leaves both sliders at
    // zero and both glows off.
    field->elementBalance = 0;
    bar->Init(field);
    EXPECT_EQ(bar->lightSlider->value(), 0);
    EXPECT_EQ(bar->darkSlider->value(), 0);
    EXPECT_FALSE(bar->lightGlow->activeSelf());
    EXPECT_FALSE(bar->darkGlow->activeSelf());
    EXPECT_EQ(bar->elementText->text(), "光暗平衡");
    field->elementBalance = -5;
    // Redraws from the field given to Init. At -5 the dark slider is full, its normalized value
    // being 1, and its glow comes on, while the light side stays at zero.
    bar->Refresh();
    EXPECT_EQ(bar->darkSlider->normalizedValue(), 1);
    EXPECT_EQ(bar->lightSlider->value(), 0);
    EXPECT_TRUE(bar->darkGlow->activeSelf());
    EXPECT_EQ(bar->elementText->text(), "<color=#871F78>暗强度5</color>");
    EXPECT_EQ(ElementBar::GetBalanceText(2), "<color=yellow>光强度2</color>");

    auto* god = Make<GodHUD>("GodHUD");
    // A HUD without a battle hides itself instead of looking for a god in it.
    god->renderBattleField = nullptr;
    god->UpdateGod();
    EXPECT_FALSE(god->gameObject()->activeSelf());
    // No god, or a god whose balance-point card has no row: the card hides.
    god->godBpSkillItem->InitActor(nullptr);
    EXPECT_FALSE(god->godBpSkillItem->gameObject()->activeSelf());
    auto unit = field->Attackers().front();
    god->godBpSkillItem->InitActor(unit);
    // The expectation is worked out from the card table, so it holds whether or not this unit's
    // skill has a row.
    EXPECT_EQ(god->godBpSkillItem->gameObject()->activeSelf(),
              Config::GetConfig<Config::CardConfig>(unit->GetBPSkill()) != nullptr);
}

TEST_F(BattleWidgets, AFlyingTextIsGoneAfterItsTwoAndAHalfSeconds) {
    auto* text = Make<FlyingText>("FlyingText");
    // The distances are set before Init, which starts the motion. After 0.5 s the text should have
    // risen by about moveDistance, here 1.
    text->moveDistance = 1;
    text->holdDistance = 10;
    text->fadeOutDistance = 0.5f;
    Engine::GameObject* obj = text->gameObject();
    text->Init("暴击");
    driver.Seconds(0.5);
    EXPECT_NEAR(obj->localPosition.y, 1, 0.15);
    // Now at 0.5 + 1.8 = 2.3 s, still inside the 2.5 s life; the next step takes it to 2.8 s.
    driver.Seconds(1.8);
    EXPECT_EQ(ui().canvasRoot->Find("FlyingText"), obj);
    // obj may dangle after this, so the text is looked up by name and the result compared with
    // null.
    driver.Seconds(0.5);
    EXPECT_EQ(ui().canvasRoot->Find("FlyingText"), nullptr);
}

TEST_F(BattleWidgets, TheGodSpeaksItsOneLineWhateverItsDialogSays) {
    auto* word = Make<GodWord>("GodWord");
    word->Init("别的台词");
    // The line is typed out over time, so nothing shows right after Init. The extra 0.1 s below
    // lets the last character arrive.
    EXPECT_EQ(word->text->text(), "");
    driver.Seconds(word->typeTime + 0.1);
    EXPECT_EQ(word->text->text(), "畏惧我!!!");
    EXPECT_TRUE(word->gameObject()->activeSelf());
}

TEST_F(BattleWidgets, CountMarksLightUpToTheCount) {
    auto* count = Make<CountDisplay>("CountDisplay");
    ASSERT_EQ(count->marks.size(), 5u);
    // Counts the marks that are on, whichever they are; the checks on marks 2 and 3 below prove
    // that they fill from the front.
    auto lit = [&] {
        int n = 0;
        for (auto* mark : count->marks) n += mark->activeSelf() ? 1 : 0;
        return n;
    };
    count->SetCurCount(0);
    EXPECT_EQ(lit(), 0);
    count->SetCurCount(3);
    EXPECT_EQ(lit(), 3);
    EXPECT_TRUE(count->marks[2]->activeSelf());
    EXPECT_FALSE(count->marks[3]->activeSelf());
    // A count above the number of marks lights all five and must not index past the end.
    count->SetCurCount(9);
    EXPECT_EQ(lit(), 5);
}

TEST_F(BattleWidgets, TheExchangeBoxTakesExactlyItsCountAndConfirmsOnlyThen) {
    auto* box = Make<MultiSelectRoot>("MultiSelectRoot");
    std::vector<CardSelectDataPtr> cards;
    for (int32_t i = 0; i < 3; ++i) {
        auto datum = std::make_shared<CardSelectData>();
        datum->id = 0;  // no card row: the card view hides, the choice still works
        datum->handIndex = i;
        cards.push_back(datum);
    }
    // Holds one list per callback, so its size tells how often the box answered, and an empty list
    // inside it stands for a cancel.
    std::vector<std::vector<int32_t>> answers;
    auto record = [&](const std::vector<CardSelectDataPtr>& picked) {
        std::vector<int32_t> at;
        for (const auto& d : picked) at.push_back(d->handIndex);
        answers.push_back(at);
    };
    box->Init(cards, 2, record);
    EXPECT_EQ(box->titleText->text(), "选择消耗的2张卡");
    EXPECT_FALSE(box->confirmBtn->activeSelf());
    // The confirm button appears at exactly two picks, here cards 2 and 0.
    box->ClickItem(cards[2]);
    box->ClickItem(cards[0]);
    EXPECT_TRUE(box->confirmBtn->activeSelf());
    box->ClickItem(cards[1]);  // a third is refused
    EXPECT_FALSE(cards[1]->isSelected);
    box->ClickItem(cards[2]);  // unpicked: confirming is impossible again
    EXPECT_FALSE(box->confirmBtn->activeSelf());
    // Called directly, past the hidden button: with one card picked it must refuse by itself and
    // leave answers empty.
    box->ClickConfirm();
    EXPECT_TRUE(answers.empty());
    box->ClickItem(cards[1]);
    // The button has just been shown again, so a frame runs before the simulated click looks for
    // it. The click goes through the button by name, which also tests its wiring to the box.
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("ConfirmBtn"));
    ASSERT_EQ(answers.size(), 1u);
    // Card 2 was taken back, so cards 0 and 1 are left.
    EXPECT_EQ(answers[0], (std::vector<int32_t>{0, 1}));
    EXPECT_FALSE(box->gameObject()->activeSelf());

    // The same cards go in again after two of them were picked. Cancelling has to answer with an
    // empty list, not with the earlier picks.
    box->Init(cards, 2, record);
    box->ClickCancel();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].empty());
}

TEST_F(BattleWidgets, OnlyTheSelectedUnitsRowShowsItsHandAtFullSize) {
    auto field = Field();
    // A bare object stands in for the whole battle screen; the rows need just its field and its
    // selected unit, so both are set before Init.
    auto* screenObj = driver.engine().CreateObject("Screen", ui().canvasRoot);
    auto* screen = screenObj->AddComponent<CellBattleUIPanel>();
    screen->renderBattleField = field;
    auto selected = field->Attackers().front();
    screen->selectedBattleActor = selected;
    const auto hand = field->attacker->GetActorHandCards(selected);
    ASSERT_FALSE(hand.empty());

    auto* row = Make<ActorRoot>("ActorRoot");
    auto* other = Make<ActorRoot>("ActorRoot");
    row->Init(screen);
    other->Init(screen);
    row->DrawToDo(selected);
    // Takes the second attacker, so the battle must have at least two.
    other->DrawToDo(field->Attackers()[1]);
    EXPECT_EQ(row->gameObject()->localScale.x, 1);
    // A row whose unit is not selected is scaled down and gives no card item, even for index 0.
    EXPECT_FLOAT_EQ(other->gameObject()->localScale.x, ActorRoot::unselectedScale.x);
    EXPECT_EQ(other->GetCardItem(0), nullptr);
    ASSERT_EQ(row->cardUILst->GetShowItems().size(), hand.size());

    CardItem* card = row->GetCardItem(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_panel, screen);
    EXPECT_EQ(card->_owner, selected);
    const auto& cardRow = *hand[0]->cardConfig;
    EXPECT_EQ(card->nameText->text(), hand[0]->GetName());
    // The name's colour tells attacks from the other cards.
    EXPECT_EQ(card->nameText->color, cardRow.IsAttackAction() ? CardItem::skillAttack : CardItem::skillFriendly);
    const int32_t cost = selected->GetCardMPCost(cardRow);
    EXPECT_EQ(card->costText->text(), std::to_string(cost));
    // Having exactly the cost is enough: the text stays white when Mp equals it, and turns to the
    // shortage colour below that.
    EXPECT_EQ(card->costText->color, selected->Mp >= cost ? Engine::Color(1, 1, 1, 1) : CardItem::costShort);
    // The default marker sits on the unit's default card, and follows it when it changes.
    EXPECT_EQ(card->defaultMarker->activeSelf(), selected->selectedCardIndex == 0);
    selected->selectedCardIndex = 0;
    // The index is a plain field, so changing it tells nobody. The event is what brings the card
    // to move its marker.
    Base::Raise(Base::EEvent::Client_ActorDefaultUseChange, selected);
    EXPECT_TRUE(card->defaultMarker->activeSelf());
    // With no unit selected the marker goes off, although the unit's default index is still 0.
    screen->selectedBattleActor = nullptr;
    card->RefreshSelected();
    EXPECT_FALSE(card->defaultMarker->activeSelf());
}

TEST_F(BattleWidgets, ElementTagsAndAnEmptyUnitCard) {
    EXPECT_EQ(CardItem::ElementTag(true, false), "光");
    EXPECT_EQ(CardItem::ElementTag(false, true), "暗");
    EXPECT_EQ(CardItem::ElementTag(true, true), "光暗");
    EXPECT_EQ(CardItem::ElementTag(false, false), "");

    Engine::GameObject* obj = driver.engine().Instantiate("Prefab/UIElements/SimpleUnitInfo", ui().canvasRoot);
    auto* card = obj->GetComponent<SimpleUnitInfo>();
    ASSERT_NE(card, nullptr);
    // Data without a unit is allowed and empties the card. The level is hidden through its parent
    // object, so whatever surrounds the number goes with it.
    card->DrawToDo(SimpleUnitInfoData());
    EXPECT_FALSE(card->root->activeSelf());
    EXPECT_FALSE(card->nameText->gameObject()->activeSelf());
    EXPECT_FALSE(card->levelText->gameObject()->parent()->activeSelf());

    auto field = Field();
    auto unit = field->Defenders().front()->creature;
    // The same card is drawn again, so this also proves that the hidden parts come back.
    card->DrawToDo(SimpleUnitInfoData(unit));
    EXPECT_TRUE(card->root->activeSelf());
    EXPECT_EQ(card->nameText->text(), unit->Name);
    EXPECT_EQ(card->levelText->text(), std::to_string(unit->Level));
    SimpleUnitInfoData byProfession(unit);
    // With this flag the name comes from the creature's config row instead of from the unit
    // itself.
    byProfession.useProfessionName = true;
    card->DrawToDo(byProfession);
    ASSERT_NE(unit->GetCreatureConfig(), nullptr);
    EXPECT_EQ(card->nameText->text(), unit->GetCreatureConfig()->Name);
}

TEST_F(BattleWidgets, ARewardEntryShowsExactlyTheViewOfItsKind) {
    Engine::GameObject* obj = driver.engine().Instantiate("Prefab/UIElements/CommonRewardItem", ui().canvasRoot);
    auto* item = obj->GetComponent<CommonRewardItem>();
    ASSERT_NE(item, nullptr);
    // Joins the names of the active views, each with a space after it, so one comparison proves
    // both that the right view is on and that the others are off.
    auto shown = [&] {
        std::string out;
        if (item->resItem->gameObject()->activeSelf()) out += "res ";
        if (item->equipItem->gameObject()->activeSelf()) out += "equip ";
        if (item->cardItem->gameObject()->activeSelf()) out += "card ";
        if (item->memberItem->gameObject()->activeSelf()) out += "member ";
        if (item->modifyItem->gameObject()->activeSelf()) out += "modify ";
        return out;
    };
    item->DrawToDo(std::make_shared<Base::CommonSingleReward>(Config::ItemKVP{1, 30}));
    EXPECT_EQ(shown(), "res ");
    EXPECT_EQ(driver.TextOf("CommonRewardItem/ResItem/Count"), "30");
    Base::CommonReward bundle;
    bundle.AddEquipByCount(1, 1);
    // The item is reused between draws, so each draw has to turn off the view that the last one
    // left on.
    item->DrawToDo(std::make_shared<Base::CommonSingleReward>(bundle.equipDatas[0]));
    EXPECT_EQ(shown(), "equip ");
    // A reward with nothing in it must hide them all, including the equipment view from the draw
    // before.
    item->DrawToDo(std::make_shared<Base::CommonSingleReward>());
    EXPECT_EQ(shown(), "");
}

TEST_F(BattleWidgets, TheUnplacedMarkersDrawWhatTheyAreGiven) {
    auto* obj = driver.engine().CreateObject("Markers", ui().canvasRoot);
    // No prefab is used for these markers, so the test creates the texts and sets the fields
    // itself before the first draw.
    auto* label = driver.engine().CreateObject("Name", obj)->AddComponent<Engine::Text>();
    auto* distance = driver.engine().CreateObject("Distance", obj)->AddComponent<Engine::Text>();
    auto* cell = obj->AddComponent<CellStateItem>();
    cell->nameText = label;
    cell->distanceText = distance;
    auto state = std::make_shared<Base::CellState>();
    auto role = std::make_shared<Base::SerializableRoleData>();
    role->profession = 1003;
    // A new CellState already owns its reinforceData, so it can be filled without creating one.
    // The label then names the profession of the unit listed there.
    state->reinforceData->roleLst.push_back(role);
    state->reinforceData->distance = 2;
    state->reinforceData->teamType = EBattleTeamType::Defender;
    cell->DrawToDo(state);
    EXPECT_EQ(label->text(), "团长");
    EXPECT_EQ(label->color, CellStateItem::defenderColor);
    EXPECT_EQ(distance->text(), "2");
    state->reinforceData->teamType = EBattleTeamType::Attacker;
    // A change in the state shows after the next DrawToDo. An attacker gets otherColor, as the
    // special colour belongs to the defender.
    cell->DrawToDo(state);
    EXPECT_EQ(label->color, CellStateItem::otherColor);

    auto* line = obj->AddComponent<FrontCellItem>();
    line->frontRoot = driver.engine().CreateObject("Front", obj);
    line->mobileRoot = driver.engine().CreateObject("Mobile", obj);
    // 0 stands for the front line and 1 for the mobile one; exactly one of the two roots is on
    // after each call.
    line->Init(1);
    EXPECT_FALSE(line->frontRoot->activeSelf());
    EXPECT_TRUE(line->mobileRoot->activeSelf());
    line->Init(0);
    EXPECT_TRUE(line->frontRoot->activeSelf());
    EXPECT_FALSE(line->mobileRoot->activeSelf());

    EXPECT_EQ(LPQueueInfo::GetText("圣光", "甲"), "技能:圣光\n持有者:甲");
}

TEST_F(BattleWidgets, AGroupMarkerShowsItsFirstUnitAndLineFadesWhileDraggedAndRelaysWithItsId) {
    auto& engine = driver.engine();
    auto* obj = engine.CreateObject("Group", ui().canvasRoot);
    auto* item = obj->AddComponent<LineGroupItem>();
    item->avatar = engine.CreateObject("Avatar", obj)->AddComponent<Engine::Image>();
    item->frontRoot = engine.CreateObject("Front", obj);
    item->mobileRoot = engine.CreateObject("Mobile", obj);

    auto empty = std::make_shared<Base::CellBattleGroup>(EBattleTeamType::Attacker, Base::EBattleAIType::Melee, 4);
    // A group without units has no portrait to draw, so the avatar hides, while the line mark
    // still follows the last argument, 1 for mobile.
    item->Init(empty, 4, 1);
    EXPECT_FALSE(item->avatar->gameObject()->activeSelf());
    EXPECT_FALSE(item->frontRoot->activeSelf());
    EXPECT_TRUE(item->mobileRoot->activeSelf());

    auto group = std::make_shared<Base::CellBattleGroup>(EBattleTeamType::Attacker, Base::EBattleAIType::Melee, 7);
    group->actorList = Field()->Attackers();
    item->Init(group, 7, 0);
    EXPECT_EQ(item->group, group);
    EXPECT_TRUE(item->avatar->gameObject()->activeSelf());
    EXPECT_TRUE(item->frontRoot->activeSelf());
    EXPECT_FALSE(item->mobileRoot->activeSelf());

    // The test never sets canvasGroup, so the item has to provide it itself. Dragging halves its
    // alpha, and dropping restores it in full.
    ASSERT_NE(item->canvasGroup, nullptr);
    EXPECT_FLOAT_EQ(item->canvasGroup->alpha, 1.0f);
    item->SetDragging(true);
    EXPECT_FLOAT_EQ(item->canvasGroup->alpha, 0.5f);
    item->SetDragging(false);
    EXPECT_FLOAT_EQ(item->canvasGroup->alpha, 1.0f);

    // Actions set after Init still hear the pointer.
    std::string heard;
    // Makes a handler that appends its own word and the id it receives; "down" with id 7 adds
    // "down7 ".
    auto hear = [&heard](const char* what) {
        return [&heard, what](int32_t id, Engine::PointerEventData&) { heard += what + std::to_string(id) + " "; };
    };
    item->onPointerDown = hear("down");
    item->onDrag = hear("drag");
    item->onPointerUp = hear("up");
    Engine::PointerEventData e;
    // The events go straight to the drag component. The id in the answers is the 7 given to Init,
    // which shows that the item adds it on the way through.
    item->drag->OnPointerDown(e);
    item->drag->OnDrag(e);
    item->drag->OnPointerUp(e);
    EXPECT_EQ(heard, "down7 drag7 up7 ");
}

TEST_F(BattleWidgets, TheLuckPointQueueShowsTheNextHolderLargeAndItsPointsOnTheBar) {
    auto& engine = driver.engine();
    auto* obj = engine.CreateObject("LPInfo", ui().canvasRoot);
    auto* info = obj->AddComponent<LPInfo>();
    auto* listRoot = engine.CreateObject("Queue", obj)->AddComponent<UIListRoot>();
    auto* prefab = engine.CreateObject("Holder", obj);
    prefab->AddComponent<LPCardQueueItem>()->portrait = engine.CreateObject("Portrait", prefab)->AddComponent<Engine::Image>();
    // The template is switched off so that it does not show as a holder of its own beside the ones
    // the list creates.
    prefab->SetActive(false);
    listRoot->itemTemplate = prefab;
    info->lpLstRoot = listRoot;
    info->bar = engine.CreateObject("Bar", obj)->AddComponent<UIProcess>();

    auto holders = Field()->Attackers();
    ASSERT_GE(holders.size(), 2u);
    // Cut to two holders, so the expected number of entries is fixed: one large and one small.
    holders.resize(2);
    // The bar shows the points of the first holder in the queue, so 20 must turn up there as its
    // current value.
    holders[0]->luckyPoint = 20;
    info->Init(holders);
    ASSERT_EQ(listRoot->gameObject()->children().size(), 2u);
    const auto* first = listRoot->gameObject()->children()[0]->GetComponent<LPCardQueueItem>();
    const auto* second = listRoot->gameObject()->children()[1]->GetComponent<LPCardQueueItem>();
    EXPECT_EQ(first->data, holders[0]);
    EXPECT_FLOAT_EQ(first->gameObject()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(second->gameObject()->localScale.x, LPCardQueueItem::otherScale);
    EXPECT_FLOAT_EQ(info->bar->curValue, 20);
    EXPECT_FLOAT_EQ(info->bar->maxValue, LPInfo::maxLuckyPoint);

    // With nobody in the queue the old entries are kept but switched off, so child 0 can still be
    // read here, and the bar falls back to 0.
    info->Init({});
    EXPECT_FALSE(listRoot->gameObject()->children()[0]->activeSelf());
    EXPECT_FLOAT_EQ(info->bar->curValue, 0);
}

}  // namespace
}  // namespace Varnok::Testing
