/*
 * Draws the battle's state above the units and around the field, and animates its short-lived
 * numbers and texts. A widget is handed an actor or a battle field by an Init call, keeps the
 * shared pointer and reads fresh values from it, either when a subscribed event fires or when its
 * owner calls a refresh method. The event handlers and several tween steps capture raw pointers to
 * the widget, its object or its label, so OnDestroy has to drop them before these pointers die.
 * Pop-up numbers keep a running sum that lasts until their object is disabled. The block at the
 * end registers the classes and their layout fields by name.
 */
#include "client/screens/battle/BattleHud.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleWeather.h"
#include "battle/CellBattleField.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/texts/GameHelperTexts.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/WeatherConfig.h"
#include "core/MsgManager.h"
#include "core/TweenManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

namespace {

float Clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }

// Where each letter of a UTF-8 text ends, so that a text typed out never shows half a letter.
std::vector<std::size_t> LetterEnds(const std::string& text) {
    // A byte of the form 10xxxxxx continues a letter, so a letter ends wherever the next byte is
    // not one. "a畏" has the bytes 61 E7 95 8F and gives the ends 1 and 4. The end of the text is
    // tested first, so the byte behind it is never examined; an empty text gives no ends.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    return ends;
}

// The god's balance-point card row; none without a god, a card or its row.
const Config::CardConfig* BPCard(const BattleActorPtr& actor) {
    // Callers take null as "no card to show", so past a row check they may use the actor without
    // testing it again.
    return actor && actor->creature ? Config::GetConfig<Config::CardConfig>(actor->GetBPSkill()) : nullptr;
}

void SetShown(Engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

// ---------------- buff row ----------------

BuffItem::Number BuffItem::GetNumber(const Base::BaseBuff& buff) {
    // The order of the cases counts: a buff whose icon shows layers keeps its layer number even if
    // its maximum is one layer. For other single-layer buffs the 0 is still written, but noneColor
    // has alpha 0 and makes it invisible. A buff without a config row falls through to its
    // duration.
    const Config::BuffConfig* row = buff.buffConfig;
    if (row && row->IconIsLayerBuff()) return {buff.GetLayer(), otherColor};
    if (row && row->maxLayer == Base::EBuffMaxLayer::One) return {0, noneColor};
    return {buff.duration, turnDrivenColor};
}

void BuffItem::Init() {
    // An image already set by the layout wins; the child is searched for only when the field is
    // empty.
    if (!buffImg) {
        if (auto* obj = GameHelper::FindEx(gameObject(), "Buff")) buffImg = obj->GetComponent<Engine::Image>();
    }
}

void BuffItem::DrawToDo(const BattleBuffPtr& buff) {
    if (!buff) return;
    // A buff without a row still gets its number and an emptied description, but the image keeps
    // whatever sprite it had.
    const Number number = GetNumber(*buff);
    const Config::BuffConfig* row = buff->buffConfig;
    if (buffImg && row) buffImg->SetSprite(ResourceManager::Instance().GetBuffImage(row->spritePath));
    if (durationText) {
        durationText->SetText(Common::ToText(number.value));
        durationText->color = number.color;
    }
    if (descText) descText->SetText(row ? GameHelper::GetBuffConfigDesc(*row) : std::string());
}

void BuffHUD::Awake() {
    // Redraw calls this too, since Init may run before the engine has called Awake; the check on
    // list makes the second call do nothing.
    if (buffRoot && !list) list = UIList<BattleBuffPtr, BuffItem>::Create(buffRoot, false);
}

void BuffHUD::OnDestroy() { Unsubscribe(); }

// Works on the actor still held in ba, so it must run before ba is replaced. An id of 0 stands for
// "not subscribed", which makes repeated calls harmless.
void BuffHUD::Unsubscribe() {
    if (ba) {
        if (changeId_) ba->BuffChangeEvent.Remove(changeId_);
        if (updateId_) ba->BuffUpdateEvent.Remove(updateId_);
    }
    changeId_ = updateId_ = 0;
}

void BuffHUD::Init(const BattleActorPtr& actor) {
    Unsubscribe();
    ba = actor;
    if (ba) {
        // What the events carry is ignored: either one rebuilds the whole row from the actor. Both
        // handlers capture this, so they must be gone before the component is.
        changeId_ = ba->BuffChangeEvent.Add([this](const BattleActorPtr&, bool, const BattleBuffPtr&) { Redraw(); });
        updateId_ = ba->BuffUpdateEvent.Add([this] { Redraw(); });
    }
    Redraw();
}

void BuffHUD::Redraw() {
    if (!list) Awake();
    // A null actor gives an empty row rather than leaving the last unit's buffs on screen.
    showBuffs = ba ? ba->GetAllShowBuffs() : std::vector<BattleBuffPtr>{};
    if (!list) return;
    // The click handler holds its own copy of the pointer, so a click names the unit this row was
    // drawn for. The buff that was clicked is not passed on.
    const BattleActorPtr actor = ba;
    list->Init(showBuffs, nullptr, [actor](const BattleBuffPtr&, BuffItem*) { Base::Raise(Base::EEvent::Client_BuffClick, actor); });
}

// ---------------- pop-up numbers ----------------

std::string HUDText::ValueStr(int32_t sum) {
    if (sum > 0) return "+" + Common::ToText(sum);
    if (sum < 0) return Common::ToText(sum);
    return {};
}

void HUDText::SetValue(int32_t value) {
    // Adds to the sum before showing it: -30 followed by -12 reads "-42". If +5 and -5 cancel out,
    // the text is empty, because ValueStr has no words for 0.
    changeValue += value;
    SetStr(ValueStr(changeValue));
}

void HUDText::SetStr(const std::string& text) {
    if (valueText) valueText->SetText(text);
    gameObject()->SetActive(true);
    // The text's own object is searched first, then the objects below this one. The result is
    // kept, so later pop-ups skip the search.
    if (!tween && valueText) tween = valueText->gameObject()->GetComponent<Engine::Tween>();
    if (!tween) tween = gameObject()->GetComponentInChildren<Engine::Tween>(true);
    if (tween) {
        // Restarting on each change gives the new sum a full showing. Hiding is then up to the
        // animation, for which PopDone is registered as a callback.
        tween->Restart();
        return;
    }
    // A layout without its pop-up animation still hides the number after a while.
    if (fallback_) fallback_->Clean();
    // The earlier wait is cleaned first, or it would hide the number before the newer change has
    // had its full showTime.
    fallback_ = ATween::Create(gameObject());
    fallback_->AWait(showTime).AFunc([this] { PopDone(); }).Play();
}

void HUDText::SetTextColor(Engine::Color colour) {
    if (valueText) valueText->color = colour;
}

void HUDText::PopDone() { gameObject()->SetActive(false); }

// The fallback wait calls PopDone through this and must not outlive the component.
void HUDText::OnDestroy() { Base::TweenManager::Instance().RemoveTween(gameObject()); }

// ---------------- unit HUD ----------------

void ActorProcess::UpdateValue() {
    if (curBar && curBar->fillRect) curBar->fillRect->SetActive(curValue > 0);
}

void ActorInfoHud::Init(const BattleActorPtr& unit) {
    actor = unit;
    // Passing a null unit on is intended to work: the buff row then drops its old subscriptions
    // and empties.
    if (buffHUD) buffHUD->Init(unit);
    // Only the attacking side is green; every other team value gives red.
    if (hpFill && unit) hpFill->color = unit->curTeam == Base::EBattleTeamType::Attacker ? greenColor : redColor;
    // Hiding a visible pop-up also zeroes its sum through OnDisable, so a former unit's damage
    // does not carry over to this one.
    for (HUDText* pop : {hpText, shieldText, bpText})
        if (pop) pop->gameObject()->SetActive(false);
    SetShown(criticalObj, false);
    // Has to be set before UpdateActor below, which returns at once while the flag is off. This is
    // what brings a HUD back to life after its former unit died.
    needUpdate = true;
    gameObject()->SetActive(true);
    SetShown(dialogRoot, false);
    if (unit) UpdateActor(unit);
}

void ActorInfoHud::UpdateActor(const BattleActorPtr& unit) {
    if (!unit || !needUpdate) return;
    if (hpBar) {
        hpBar->UpdateBar(static_cast<float>(unit->CurrentHp), static_cast<float>(unit->MaxHp));
        hpBar->UpdateValue();
    }
    if (bpBar) {
        bpBar->UpdateBar(static_cast<float>(unit->BalancePoint), static_cast<float>(unit->MaxBalancePoint));
        bpBar->UpdateValue();
    }
    if (attackText) attackText->SetText(Common::ToText(unit->Attack()));
    if (handCardText) handCardText->SetText(Common::ToText(unit->Mp));
    // Tested after drawing, so a dead unit's last values reach the bars once and the updates then
    // stop until the next Init.
    if (!unit->AliveFlag()) needUpdate = false;
}

void ActorInfoHud::HPChange(int32_t change, bool critical) {
    if (!hpText) return;
    // A zero change matters only when critical. With no sum yet it shows "0", since SetValue(0)
    // would give an empty text. With a sum of -20 it shows "-20" again and restarts the pop-up. A
    // zero change that is not critical leaves everything as it is.
    if (change != 0) {
        hpText->SetValue(change);
    } else if (critical) {
        if (hpText->changeValue == 0) hpText->SetStr("0");
        else hpText->SetValue(0);
    } else {
        return;
    }
    // Once lit, the mark stays lit through later hits that are not critical, so a pop-up adding up
    // several hits still tells that one of them was.
    if (criticalObj) criticalObj->SetActive(critical || criticalObj->activeSelf());
}

void ActorInfoHud::ShieldChange(int32_t change, bool critical) {
    if (!shieldText) return;
    // Follows the same rules as HPChange, but with the shield's own sum; the critical mark is
    // shared between the two.
    if (change != 0) {
        shieldText->SetValue(change);
    } else if (critical) {
        if (shieldText->changeValue == 0) shieldText->SetStr("0");
        else shieldText->SetValue(0);
    } else {
        return;
    }
    if (criticalObj) criticalObj->SetActive(critical || criticalObj->activeSelf());
}

void ActorInfoHud::BPChange(int32_t change, bool critical) {
    // A zero change is dropped here even when it is critical.
    if (!bpText || change == 0) return;
    bpText->SetValue(change);
    SetShown(criticalObj, critical);
}

void ActorInfoHud::ShowDialog(const std::string& text) {
    if (dialogText) dialogText->SetText(text);
    SetShown(dialogRoot, true);
    // Without this the wait of an earlier bubble would close the new text too soon.
    if (dialogTween) dialogTween->Clean();
    dialogTween = ATween::Create(gameObject());
    dialogTween->AWait(dialogTime)
        .AFunc([this] {
            SetShown(dialogRoot, false);
            dialogTween.reset();
        })
        .Play();
}

void ActorInfoHud::OnDestroy() {
    // The bubble's wait captures this, so the tweens on this object are removed along with the
    // member's reference.
    dialogTween.reset();
    Base::TweenManager::Instance().RemoveTween(gameObject());
}

// ---------------- flying text, god word, counts ----------------

void FlyingText::Init(const std::string& text) {
    Engine::GameObject* obj = gameObject();
    if (label) label->SetText(text);
    obj->localScale = {0, 0, 0};
    obj->localPosition = {0, 0, 0};
    // Each stop builds on the one before. With the default distances 1, 10 and 0.5 the text passes
    // the heights 1, 11 and 11.5, and the three phases last 0.5 + 1 + 1 = 2.5 together.
    const Engine::Vec3 p1{0, moveDistance, 0};
    const Engine::Vec3 p2 = p1 + Engine::Vec3{0, holdDistance, 0};
    const Engine::Vec3 p3 = p2 + Engine::Vec3{0, fadeOutDistance, 0};
    auto lerp = [](Engine::Vec3 a, Engine::Vec3 b, float f) { return a + (b - a) * f; };
    // The steps capture the label and the object instead of this, so they read no member once the
    // chain is running.
    Engine::Text* text_ = label;
    ATween::Create(obj)
        ->Per(moveTime,
              [obj, text_, p1, lerp](float f) {
                  // Scale and alpha both derive from the progress, so it is held within 0 to 1.
                  // The text grows from nothing while its alpha goes from 0.5 to 1.
                  f = Clamp01(f);
                  obj->localScale = {f, f, f};
                  obj->localPosition = lerp({0, 0, 0}, p1, f);
                  if (text_) text_->SetAlpha(0.5f + 0.5f * f);
              })
        .Per(holdTime, [obj, p1, p2, lerp](float f) { obj->localPosition = lerp(p1, p2, Clamp01(f)); })
        .Per(fadeOutTime,
             [obj, text_, p2, p3, lerp](float f) {
                 // The alpha runs down to 0 before the chain's last step destroys the object.
                 f = Clamp01(f);
                 obj->localPosition = lerp(p2, p3, f);
                 if (text_) text_->SetAlpha(1 - f);
             })
        .AFunc([obj] { Engine::Engine::Get().Destroy(obj); })
        .Play();
}

// Also covers a text that is destroyed in mid-flight, whose remaining steps would otherwise write
// to a dead object.
void FlyingText::OnDestroy() { Base::TweenManager::Instance().RemoveTween(gameObject()); }

void GodWord::Init(const std::string& /*text*/) {
    // Whatever the god's dialog says, it speaks this one line.
    const std::string word = kWord;
    // The parameter is left unnamed so that text means the label member here. It is emptied before
    // the object shows, so the former speech does not flash up.
    if (text) text->SetText({});
    gameObject()->SetActive(true);
    Engine::Tween::RestartById(gameObject(), "GodWord");
    // A former speech may have left the fade at its end, so it is put back to its start before the
    // line is typed.
    Engine::Tween::RewindById(gameObject(), "Fade");
    if (chain_) chain_->Clean();
    chain_ = ATween::Create(gameObject());
    Engine::Text* label = text;
    Engine::GameObject* obj = gameObject();
    // Computed once and copied into the typing step, which then only has to look up where to cut.
    const std::vector<std::size_t> ends = LetterEnds(word);
    chain_->Per(typeTime,
                [label, word, ends](float f) {
                    if (!label || ends.empty()) return;
                    // Progress becomes a whole number of letters, rounded down. The line has 6
                    // letters, so at f = 0.5 n is 3 and the cut is at ends[2] = 9 bytes, showing
                    // "畏惧我". n = 0 is handled apart because ends[n - 1] would not exist.
                    const auto n = static_cast<std::size_t>(Clamp01(f) * static_cast<float>(ends.size()));
                    label->SetText(n == 0 ? std::string() : word.substr(0, ends[std::min(n, ends.size()) - 1]));
                })
        .AFunc([label, word] {
            // Should the last typing step come in just under 1, rounding down would leave a letter
            // out, so the full line is written once more.
            if (label) label->SetText(word);
        })
        .AWait(holdTime)
        .AFunc([obj] { Engine::Tween::RestartById(obj, "Fade"); })
        .Play();
}

void GodWord::OnDestroy() { Base::TweenManager::Instance().RemoveTween(gameObject()); }

void CountDisplay::Awake() {
    // The marks are borrowed pointers to the children present at this moment, in child order,
    // which is the order in which they light up.
    marks.clear();
    for (const auto& child : gameObject()->children()) marks.push_back(child.get());
}

void CountDisplay::SetCurCount(int32_t count) {
    // A count may be set before the engine has called Awake, so the marks are gathered on demand.
    if (marks.empty()) Awake();
    // With 5 marks and a count of 3, marks 0 to 2 are lit. The index is made signed so that a
    // negative count turns every mark off; a count above the number of marks lights them all.
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(static_cast<int32_t>(i) < count);
}

// ---------------- the god's panel ----------------

void GodBPSkillItem::InitActor(const BattleActorPtr& actor) {
    // Comes first so that showing another god never leaves two listeners, and so that a god
    // without a card ends up with none.
    Unsubscribe();
    // Stored even when there is no card, since GodHUD compares against it to tell whether the god
    // has changed.
    godActor = actor;
    const Config::CardConfig* row = BPCard(actor);
    gameObject()->SetActive(row != nullptr);
    if (!row) return;
    Base::MsgManager::Instance().AddListener(
        this, Base::EEvent::Client_ActorAttrChange,
        [this](const Base::MsgParam& p) {
            // The message goes out for any actor, with the actor as its first parameter, so those
            // of other units are filtered out here.
            if (godActor && p.Get<BattleActorPtr>(0) == godActor) Redraw();
        },
        -1, false);
    Redraw();
}

void GodBPSkillItem::Redraw() {
    const Config::CardConfig* row = BPCard(godActor);
    if (!row) return;
    if (cardImg) cardImg->SetSprite(ResourceManager::Instance().GetSkillSprite(row->icon));
    if (cardName) cardName->SetText(row->Name);
    // godActor cannot be null at this point: without an actor BPCard gives no row.
    if (attack) attack->SetText(Common::ToText(godActor->Attack()));
}

void GodBPSkillItem::ClickCardDetail() {
    const Config::CardConfig* row = BPCard(godActor);
    if (!row) return;
    GameHelper::ShowMessageBox(row->Name + "\r\n" + GameHelper::GetCardConfigDesc(*row, godActor, nullptr));
}

void GodBPSkillItem::Unsubscribe() { Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::Client_ActorAttrChange); }

void GodBPSkillItem::OnDestroy() { Unsubscribe(); }

void GodHUD::Init() {
    // The field is fetched here and kept, so UpdateGod goes on reading the same battle until Init
    // runs again.
    renderBattleField = Base::BattleFieldManager::Instance().GetBattleField();
    UpdateGod();
}

void GodHUD::UpdateGod() {
    const auto& weather = renderBattleField ? renderBattleField->Weather() : nullptr;
    // A weather id of 0 counts as no weather. When the panel hides, the method returns before
    // touching the texts or the card.
    const bool shown = weather && weather->weatherId != 0 && weather->GetConfig() && !weather->GetStr().empty();
    gameObject()->SetActive(shown);
    if (!shown) return;
    if (weatherText) weatherText->SetText(weather->GetStr());
    if (lifeText) lifeText->SetText(weather->GetRoundStr());
    // The weather god is the field's first event actor; its card follows the god that came.
    const auto& gods = renderBattleField->EventActorLst();
    const BattleActorPtr god = gods.empty() ? nullptr : gods.front();
    // An unchanged god is skipped, which spares a new subscription on every update. A null god
    // goes through each time: at first both pointers are null and compare equal, and the card
    // would otherwise stay as the layout left it.
    if (godBpSkillItem && (god != godBpSkillItem->godActor || !god)) godBpSkillItem->InitActor(god);
}

// ---------------- element bar ----------------

std::string ElementBar::GetBalanceText(int32_t balance) {
    // Word and colour tell the side, so the number is shown without a sign: -3 reads "暗强度3".
    if (balance > 0) return Common::StrFormat("<color=yellow>光强度{0}</color>", balance);
    if (balance < 0) return Common::StrFormat("<color=#871F78>暗强度{0}</color>", -balance);
    return "光暗平衡";
}

void ElementBar::Init(const std::shared_ptr<Base::CellBattleField>& battleField) {
    field = battleField;
    for (Engine::Slider* slider : {lightSlider, darkSlider}) {
        if (!slider) continue;
        // The range is set before Refresh writes the values that are measured against it.
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(kMaxBalance);
    }
    Refresh();
}

void ElementBar::Refresh() {
    const int32_t balance = field ? field->elementBalance : 0;
    // The signed balance is split so that at most one side is above 0: -3 gives light 0 and dark
    // 3, and 0 leaves both sliders empty and both glows off.
    const int32_t light = balance > 0 ? balance : 0;
    const int32_t dark = balance < 0 ? -balance : 0;
    if (lightSlider) lightSlider->SetValue(static_cast<float>(light), false);
    if (darkSlider) darkSlider->SetValue(static_cast<float>(dark), false);
    SetShown(lightGlow, light != 0);
    SetShown(darkGlow, dark != 0);
    if (elementText) elementText->SetText(GetBalanceText(balance));
    if (weatherText) {
        const auto& weather = field ? field->Weather() : nullptr;
        // Without a weather or its config row the text is emptied, so an ended weather does not
        // stay on the bar.
        weatherText->SetText(weather && weather->weatherId != 0 && weather->GetConfig()
                                 ? GameHelper::GetWeatherDesc(weather->weatherId)
                                 : std::string());
    }
}

// Names in quotes are plain text to the compiler: renaming a member does not update them, and a
// new layout field needs its own entry here.
VARNOK_CLASSES(BattleHud) {
    using Engine::Registry;
    Registry::Register<BuffItem>("BuffItem", "BaseUIItem")
        .Field("durationText", &BuffItem::durationText)
        .Field("descText", &BuffItem::descText)
        .Field("buffImg", &BuffItem::buffImg);
    Registry::Register<BuffHUD>("BuffHUD").Field("buffRoot", &BuffHUD::buffRoot).Required();
    // PopDone is registered by name because the pop-up animation, not this file's code, calls it
    // when a layout provides one.
    Registry::Register<HUDText>("HUDText")
        .Field("valueText", &HUDText::valueText).Required()
        .Field("showTime", &HUDText::showTime)
        .Bind("PopDone", &HUDText::PopDone);
    Registry::Register<ActorProcess>("ActorProcess", "UIProcess");
    Registry::Register<ActorInfoHud>("ActorInfoHud")
        .Field("hpBar", &ActorInfoHud::hpBar).Required()
        .Field("bpBar", &ActorInfoHud::bpBar).Required()
        .Field("hpFill", &ActorInfoHud::hpFill)
        .Field("buffHUD", &ActorInfoHud::buffHUD).Required()
        .Field("shieldText", &ActorInfoHud::shieldText).Required()
        .Field("hpText", &ActorInfoHud::hpText).Required()
        .Field("bpText", &ActorInfoHud::bpText).Required()
        .Field("criticalObj", &ActorInfoHud::criticalObj)
        .Field("attackText", &ActorInfoHud::attackText)
        .Field("handCardText", &ActorInfoHud::handCardText)
        .Field("dialogRoot", &ActorInfoHud::dialogRoot)
        .Field("dialogText", &ActorInfoHud::dialogText)
        .Field("flyingTextRoot", &ActorInfoHud::flyingTextRoot).Required()
        .Field("dialogTime", &ActorInfoHud::dialogTime);
    // The distances and times are open to the layout; the values in the class are the defaults.
    Registry::Register<FlyingText>("FlyingText")
        .Field("label", &FlyingText::label).Required()
        .Field("moveDistance", &FlyingText::moveDistance)
        .Field("moveTime", &FlyingText::moveTime)
        .Field("holdDistance", &FlyingText::holdDistance)
        .Field("holdTime", &FlyingText::holdTime)
        .Field("fadeOutDistance", &FlyingText::fadeOutDistance)
        .Field("fadeOutTime", &FlyingText::fadeOutTime);
    Registry::Register<GodWord>("GodWord")
        .Field("text", &GodWord::text).Required()
        .Field("typeTime", &GodWord::typeTime)
        .Field("holdTime", &GodWord::holdTime);
    // Has no fields, as its marks are taken from the object's children.
    Registry::Register<CountDisplay>("CountDisplay");
    Registry::Register<GodBPSkillItem>("GodBPSkillItem")
        .Field("cardImg", &GodBPSkillItem::cardImg).Required()
        .Field("cardName", &GodBPSkillItem::cardName).Required()
        .Field("attack", &GodBPSkillItem::attack).Required()
        .Bind("ClickCardDetail", &GodBPSkillItem::ClickCardDetail);
    Registry::Register<GodHUD>("GodHUD")
        .Field("godBpSkillItem", &GodHUD::godBpSkillItem).Required()
        .Field("weatherText", &GodHUD::weatherText).Required()
        .Field("lifeText", &GodHUD::lifeText).Required()
        .Field("guideClickArea", &GodHUD::guideClickArea).Required();
    Registry::Register<ElementBar>("ElementBar")
        .Field("lightSlider", &ElementBar::lightSlider).Required()
        .Field("darkSlider", &ElementBar::darkSlider).Required()
        .Field("lightGlow", &ElementBar::lightGlow)
        .Field("darkGlow", &ElementBar::darkGlow)
        .Field("elementText", &ElementBar::elementText).Required()
        .Field("weatherText", &ElementBar::weatherText);
}

}  // namespace Varnok::Client
